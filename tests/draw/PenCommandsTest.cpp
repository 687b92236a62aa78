/*
 * Most tests here type a string of keys through the whole program with run and judge only the
 * screen it leaves, by text rows, lit pixel counts or a comparison of the whole video memory. The
 * two timed tests instead call the blanking command directly on a TestMachine, with the keys
 * queued beforehand, so that they can read its clock and count the keys left over.
 */
#include "draw/PenCommands.h"

#include <gtest/gtest.h>

#include "draw/HelpPage.h"
#include "platform/CodePage437.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

class PenCommandsTest : public ProgramTest {};

TEST_F(PenCommandsTest, TheHelpPageShowsEveryRowAndComesBackToTheSamePicture) {
    const auto help = run("d666h");
    const auto& rows = draw::helpPageRows();
    for (int row : {1, 2, 3, 13, 14, 22, 23, 24}) {
        std::string expected = platform::toCp437(
            reinterpret_cast<const char*>(rows[static_cast<std::size_t>(row - 1)]));
        // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased and an empty row is expected.
        expected.erase(expected.find_last_not_of(' ') + 1);
        EXPECT_EQ(rowText(help.screen, row), expected) << row;
    }
    // The straight arrows are characters in the keypad cells.
    EXPECT_EQ(help.screen.charAt(4, 41), 24);
    EXPECT_EQ(help.screen.charAt(7, 35), 27);
    EXPECT_EQ(help.screen.charAt(7, 47), 26);
    EXPECT_EQ(help.screen.charAt(10, 41), 25);
    EXPECT_EQ(help.screen.getPixel(271, 24), 1);
    EXPECT_EQ(help.screen.getPixel(283, 30), 1);

    const auto before = run("d666");
    const auto after = run("d666hq");
    EXPECT_EQ(after.screen.dumpVideoMemory(), before.screen.dumpVideoMemory());
}

TEST_F(PenCommandsTest, ThePenWidthMenuSetsTheSquareDrawn) {
    struct Case {
        const char* keys;
        int side;
    };
    for (const Case& c : {Case{"r3", 3}, Case{"r5", 5}, Case{"r{Esc}", 5}, Case{"r5r1", 1}, Case{"r{Right}{Enter}", 3},
                          Case{"r5r{Left}{Left}{Enter}", 3}}) {
        // Draw one step right, then jump away so the marker hides nothing.
        const auto result = run(std::string(c.keys) + "d{Right}&");
        // The marker's own 9 lit pixels are taken off the count. One step right puts the pen point
        // at x 321, y 99; with side 5 the square spans 319 to 323 and 97 to 101, 25 pixels.
        EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199) - 9, c.side * c.side) << c.keys;
        EXPECT_EQ(litPixels(result.screen, 321 - c.side / 2, 99 - c.side / 2, 321 + c.side / 2, 99 + c.side / 2),
                  c.side * c.side)
            << c.keys;
    }
}

TEST_F(PenCommandsTest, BlankPenHidesThePenAndTheStatusLineUntilEscape) {
    // The x shows that a key other than Escape leaves the screen blank.
    const auto hidden = run("jx");
    EXPECT_EQ(litPixels(hidden.screen, 0, 0, 639, 199), 0) << "no marker, no status line";
    const auto back = run("j{Esc}");
    EXPECT_EQ(back.screen.dumpVideoMemory(), run("").screen.dumpVideoMemory());
}

TEST_F(PenCommandsTest, AfterReverseVideoTheHiddenStatusRowIsWhite) {
    const auto result = run("fyjx");
    EXPECT_EQ(litPixels(result.screen, 0, 0, 639, 7), 640 * 8);
}

class BlankPenWait : public ::testing::Test {
protected:
    // Declared before the machine so that the folder exists when start-up writes its files and
    // outlives the machine.
    TempFolder folder;
    TestMachine machine;
};

TEST_F(BlankPenWait, WaitsFiveSecondsAndReadsTheKeysTypedMeanwhileAfterwards) {
    const double start = machine.clock().secondsSinceMidnight();
    machine.type({"a", "\x1b", "b"});
    draw::blankPenCommand(machine.state());
    EXPECT_GE(machine.clock().secondsSinceMidnight() - start, 5.0);
    EXPECT_LT(machine.clock().secondsSinceMidnight() - start, 5.5);
    EXPECT_EQ(machine.host().keysLeft(), 1u) << "the Escape typed during the wait ended it; b is still waiting";
}

TEST_F(BlankPenWait, AWaitAcrossMidnightStillEndsAfterFiveSeconds) {
    // This sets the clock to 86398, so five seconds later it reads 3; a plain difference from the
    // start would be negative and the wait would not end.
    machine.clock().advance(86400.0 - 2.0 - machine.clock().secondsSinceMidnight());
    machine.type({"\x1b"});
    draw::blankPenCommand(machine.state());
    EXPECT_GE(machine.clock().secondsSinceMidnight(), 3.0);
    EXPECT_LT(machine.clock().secondsSinceMidnight(), 3.5);
}

}  // namespace
}  // namespace veldris::testing
