#include "platform/Keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/FakeHost.h"

namespace veldris::platform {
namespace {

using veldris::testing::FakeHost;

TEST(Keyboard, PollAsksTheHostFirstAndNeverBlocks) {
    FakeHost host;
    Keyboard keyboard(host);
    EXPECT_EQ(keyboard.pollKey(), "");
    EXPECT_EQ(host.pumps, 1);
    host.press(extendedKey(scan::F3));
    EXPECT_EQ(keyboard.pollKey(), std::string("\0\x3d", 2));
    EXPECT_EQ(host.keyIdles, 0);
}

TEST(Keyboard, KeysComeOutInTheOrderTheyWereTyped) {
    FakeHost host;
    Keyboard keyboard(host);
    keyboard.push("a");
    keyboard.push(extendedKey(scan::Up));
    host.type("b");
    EXPECT_EQ(keyboard.pollKey(), "a");
    EXPECT_EQ(keyboard.pollKey(), extendedKey(scan::Up));
    EXPECT_EQ(keyboard.pollKey(), "b");
    EXPECT_FALSE(keyboard.hasKey());
}

TEST(Keyboard, AWaitCanBeCutShortButNotBeforeTheWaitingKeys) {
    FakeHost host;
    Keyboard keyboard(host);
    host.type("ab");
    bool stop = true;
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "a") << "a key already typed comes first";
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "b");
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "");
    EXPECT_EQ(host.keyIdles, 0);
}

TEST(Keyboard, WaitKeyIdlesUntilAKeyArrives) {
    FakeHost host;
    host.idlesBeforeKeys = 3;
    host.type("x");
    Keyboard keyboard(host);
    EXPECT_EQ(keyboard.waitKey(), "x");
    EXPECT_EQ(host.keyIdles, 3);
    EXPECT_EQ(host.timeIdles, 0);
}

}  // namespace
}  // namespace veldris::platform
