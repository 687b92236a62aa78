// A wait on the clock that one key may end early, and taking that key out of the buffer.
#include <gtest/gtest.h>

#include "platform/Machine.h"
#include "tests/support/FakeHost.h"

namespace veldris::platform {
namespace {

using veldris::testing::FakeHost;

// Exercises the keyboard buffer and the timed wait that watches it for one key. The host feeds
// keys in when it is pumped, takeWaiting removes one chosen key from anywhere in the buffer, and
// the wait alternates such looks with idling until the key is found or the time is up. Host, clock
// and keyboard are shared through one Machine, so a test can count how often the wait looked or
// idled.
TEST(Keyboard, TakingAWaitingKeyLeavesTheOthersInOrder) {
    FakeHost host;
    Keyboard keyboard(host);
    keyboard.push("a");
    keyboard.push("\x1b");
    keyboard.push("b");
    keyboard.push("\x1b");
    EXPECT_TRUE(keyboard.takeWaiting("\x1b"));
    EXPECT_FALSE(keyboard.takeWaiting("c"));
    EXPECT_EQ(keyboard.pollKey(), "a");
    EXPECT_EQ(keyboard.pollKey(), "b");
    EXPECT_EQ(keyboard.pollKey(), "\x1b");
    // Two attempts to take a key and three polls make five, the failed attempt included.
    EXPECT_EQ(host.pumps, 5) << "the host is asked every time";
}

// Members are built in the order they are declared, so host, clock and tone must stay above the
// machine that is constructed from them. SetUp then hands the host the same clock the machine
// uses.
class WaitUnlessKeyTest : public ::testing::Test {
protected:
    FakeHost host;
    VirtualClock clock{0};
    SilentTone tone;
    Machine machine{host, clock, tone, "LPT1.PRN"};
    void SetUp() override { host.clock = &clock; }
};

TEST_F(WaitUnlessKeyTest, RunsItsTimeWhenTheKeyDoesNotCome) {
    host.type("x");
    EXPECT_FALSE(machine.waitSecondsUnlessKey(2.0, "\x1b"));
    // Two seconds pass in four idles, half a second each.
    EXPECT_EQ(host.timeIdles, 4);
    EXPECT_EQ(machine.keyboard.pollKey(), "x") << "other keys wait their turn";
}

TEST_F(WaitUnlessKeyTest, EndsWhenTheKeyIsTyped) {
    host.idlesBeforeKeys = 0;
    int pumps = 0;
    host.onPump = [&] {
        // The first two looks find nothing and are each followed by an idle; the key arrives with
        // the third pump, hence two idles.
        if (++pumps == 3) host.press("\x1b");
    };
    EXPECT_TRUE(machine.waitSecondsUnlessKey(100.0, "\x1b"));
    EXPECT_EQ(host.timeIdles, 2) << "seen at the first look after it was typed";
    EXPECT_FALSE(machine.keyboard.hasInput()) << "the key is taken";
}

TEST_F(WaitUnlessKeyTest, AZeroOrNegativeWaitStillLooksAtTheKeyboardOnce) {
    EXPECT_FALSE(machine.waitSecondsUnlessKey(0, "\x1b"));
    EXPECT_FALSE(machine.waitSecondsUnlessKey(-5, "\x1b"));
    // Neither call idled, so a wait without time costs one look and returns.
    EXPECT_EQ(host.timeIdles, 0);
    host.press("\x1b");
    EXPECT_TRUE(machine.waitSecondsUnlessKey(0, "\x1b"));
}

TEST_F(WaitUnlessKeyTest, CountsAcrossMidnight) {
    // Assigning replaces the value inside the same clock object, so the pointer the host holds
    // stays good.
    clock = VirtualClock(86399.0);
    EXPECT_FALSE(machine.waitSecondsUnlessKey(2.0, "\x1b"));
    EXPECT_EQ(host.timeIdles, 4);
    // 86399 + 2 passes the 86400 seconds of a day and leaves 1. An end time compared without
    // wrapping would not be reached.
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 1.0);
}

}  // namespace
}  // namespace veldris::platform
