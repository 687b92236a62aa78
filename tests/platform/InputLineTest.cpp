/*
 * Checks how inputLine edits a line on an 80-column text screen and how waitSeconds passes time.
 * Each script of keys ends in Enter and is queued before the call, so that inputLine can return;
 * the test then compares the returned text with the screen rows and the cursor. The last test
 * builds its own machine, as it needs a clock set just before midnight.
 */
#include <gtest/gtest.h>

#include "platform/Machine.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScreenRows.h"

namespace veldris::platform {
namespace {

class InputLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.screen.setScreenMode(0);
        machine.screen.setTextWidth(80);
    }

    std::string row(int r) const { return veldris::testing::rowText(machine.screen, r); }

    veldris::testing::FakeHost host;
    VirtualClock clock;
    SilentTone tone;
    // Declared last, because members are constructed in order and the machine is built from the
    // three above.
    Machine machine{host, clock, tone, "/nonexistent/LPT1.PRN"};
};

TEST_F(InputLineTest, ShowsThePromptUnchangedAndReturnsTheTypedText) {
    host.type("house\r");
    EXPECT_EQ(machine.inputLine("File name:"), "house");
    EXPECT_EQ(row(1), "File name:house");
    EXPECT_EQ(machine.screen.cursorRow(), 2);
    EXPECT_EQ(machine.screen.cursorColumn(), 1);
}

TEST_F(InputLineTest, BackspaceDeletesTheLastCharacterButNeverThePrompt) {
    // The line goes ab, a, ac, a, then empty; the last two backspaces find nothing to delete and
    // leave the prompt alone.
    host.type("ab\bc\b\b\b\bxy\r");
    EXPECT_EQ(machine.inputLine("> "), "xy");
    EXPECT_EQ(row(1), "> xy");
}

TEST_F(InputLineTest, ExtendedAndControlKeysAreIgnored) {
    host.type("1");
    host.press(extendedKey(scan::Left));
    host.press(extendedKey(scan::F1));
    host.type("\x1b\t2\r");
    EXPECT_EQ(machine.inputLine(""), "12");
    EXPECT_EQ(row(1), "12");
}

TEST_F(InputLineTest, StartsBehindTextAlreadyOnTheRow) {
    machine.screen.locate(5, 10);
    host.type("9\r");
    EXPECT_EQ(machine.inputLine("N="), "9");
    EXPECT_EQ(row(5), "         N=9");
    EXPECT_EQ(machine.screen.cursorRow(), 6);
}

TEST_F(InputLineTest, BackspaceFollowsTheLineBackOverARowEnd) {
    // The prompt takes column 78, a and b fill 79 and 80, and cde wraps to row 4, which the three
    // backspaces empty again.
    machine.screen.locate(3, 78);
    host.type("abcde\b\b\b\r");
    EXPECT_EQ(machine.inputLine(">"), "ab");
    EXPECT_EQ(row(3).substr(77), ">ab");
    EXPECT_EQ(row(4), "");
}

TEST_F(InputLineTest, APromptEndingInTheLastColumnStartsTheTextOnTheNextRow) {
    machine.screen.locate(2, 80);
    host.type("ab\b\r");
    EXPECT_EQ(machine.inputLine("?"), "a");
    EXPECT_EQ(machine.screen.charAt(2, 80), '?');
    EXPECT_EQ(row(3), "a");
    EXPECT_EQ(machine.screen.cursorRow(), 4);
}

TEST_F(InputLineTest, BackspaceFindsCharactersTheScreenScrolledUp) {
    // Text reaching past column 80 of the bottom row scrolls the prompt and a up to row 24, so the
    // second backspace must look there.
    machine.screen.locate(25, 79);
    host.type("ab\b\bz\r");
    EXPECT_EQ(machine.inputLine(">"), "z");
    EXPECT_EQ(row(24).substr(78), ">z");
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(machine.screen.cursorRow(), 25);
    EXPECT_EQ(machine.screen.cursorColumn(), 1);
}

TEST_F(InputLineTest, TheCursorShowsWhileTypingOnly) {
    std::vector<bool> visible;
    host.onPump = [&] { visible.push_back(machine.screen.cursor().visible); };
    host.type("a\r");
    machine.inputLine("?");
    // Without a sample the loop below would pass while checking nothing.
    ASSERT_FALSE(visible.empty());
    for (bool shown : visible) EXPECT_TRUE(shown);
    EXPECT_FALSE(machine.screen.cursor().visible);
}

TEST_F(InputLineTest, ReadsTheKeyboardBufferBeforeNewKeys) {
    machine.keyboard.push("o");
    host.type("k\r");
    EXPECT_EQ(machine.inputLine(""), "ok");
}

TEST(WaitSeconds, EndsOnTimeEvenAcrossMidnightAndKeepsTypedKeys) {
    veldris::testing::FakeHost host;
    VirtualClock clock(86399.0);
    host.clock = &clock;
    host.secondsPerTimeWait = 0.5;
    SilentTone tone;
    Machine machine(host, clock, tone, "LPT1.PRN");
    machine.keyboard.push("x");

    machine.waitSeconds(2.0);
    // Four idles of 0.5 seconds take the clock from 86399 past 86400, where it wraps to 0, and on
    // to 1.
    EXPECT_EQ(host.timeIdles, 4);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 1.0);
    EXPECT_EQ(machine.keyboard.pollKey(), "x");

    machine.waitSeconds(0);
    EXPECT_EQ(host.timeIdles, 4);
}

}  // namespace
}  // namespace veldris::platform
