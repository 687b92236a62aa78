/*
 * Runs real shell commands and checks what they leave on an 80-column text screen. The fixture
 * supplies a scratch folder, the screen and a fake host; runShell prints at the screen's cursor
 * and returns the exit status. Because the cursor carries over between calls, a test that runs
 * several commands clears the screen first. One test feeds ShellOutput directly, to choose exactly
 * where the output is cut.
 */
#include "platform/Shell.h"

#include <string>

#include "platform/ScreenDevice.h"
#include "platform/ShellOutput.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScreenRows.h"

namespace veldris::platform {
namespace {

class ShellTest : public testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        screen.setScreenMode(0);
        screen.setTextWidth(80);
    }

    std::string row(int r) const { return veldris::testing::rowText(screen, r); }

    ScreenDevice screen;
    veldris::testing::FakeHost host;
};

TEST_F(ShellTest, OutputAppearsOnTheScreenLineByLine) {
    EXPECT_EQ(runShell("echo hello; echo world", screen, host), 0);
    EXPECT_EQ(row(1), "hello");
    EXPECT_EQ(row(2), "world");
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_GT(host.presents, 0);
}

TEST_F(ShellTest, OutputStartsAtTheTextCursor) {
    screen.printText("Path = ");
    runShell("printf here", screen, host);
    EXPECT_EQ(row(1), "Path = here");
}

TEST_F(ShellTest, ErrorOutputAndTheExitStatusComeBack) {
    EXPECT_EQ(runShell("echo oops >&2; exit 3", screen, host), 3);
    EXPECT_EQ(row(1), "oops");
}

TEST_F(ShellTest, TheCommandHasNothingToReadSoItCannotWaitForInput) {
    // With no input to read, cat ends at once and read fails, yet echo still runs and its status 0
    // is the one returned.
    EXPECT_EQ(runShell("cat; read line; echo done", screen, host), 0);
    EXPECT_EQ(row(1), "done");
}

TEST_F(ShellTest, TabsReachTheNextEighthColumnAndCarriageReturnsVanish) {
    // The a fills column 1 and the tab moves on to column 9; after seven digits the same stop is
    // one blank away.
    runShell("printf 'a\\tb\\r\\n1234567\\tc\\n'", screen, host);
    EXPECT_EQ(row(1), "a       b");
    EXPECT_EQ(row(2), "1234567 c");
}

TEST_F(ShellTest, TextBeyondAsciiIsShownInTheScreensCodePage) {
    // U+00E9 is code 130 in code page 437; U+4E2D has no place there.
    runShell("printf 'caf\\303\\251 \\344\\270\\255\\n'", screen, host);
    // The accented letter takes two bytes and the next character three, yet each fills one cell,
    // at columns 4 and 6.
    EXPECT_EQ(screen.charAt(1, 4), 130);
    EXPECT_EQ(screen.charAt(1, 6), '?');
    EXPECT_EQ(screen.charAt(1, 7), ' ');
}

TEST_F(ShellTest, ACharacterSplitBetweenTwoPiecesOfOutputIsStillOneCharacter) {
    ShellOutput output(screen);
    // C3 and A9 together form U+00E9, and E2 94 80 form U+2500. Each is cut at a different point.
    output.feed("x\xC3");
    EXPECT_EQ(screen.cursorColumn(), 2) << "the lead byte waits";
    output.feed("\xA9y\xE2\x94");
    output.feed("\x80");
    output.feed("\xC3");
    output.finish();  // an unfinished character at the very end still shows as something
    EXPECT_EQ(screen.charAt(1, 1), 'x');
    EXPECT_EQ(screen.charAt(1, 2), 130);
    EXPECT_EQ(screen.charAt(1, 3), 'y');
    EXPECT_EQ(screen.charAt(1, 4), 0xC4);  // the box-drawing horizontal line
    EXPECT_NE(screen.charAt(1, 5), ' ');
    EXPECT_EQ(screen.cursorColumn(), 6);
}

TEST_F(ShellTest, CdAloneShowsTheCurrentFolderAndALineEnd) {
    for (const char* command : {"CD", "cd", "  Cd  "}) {
        screen.clearScreen();
        EXPECT_EQ(runShell(command, screen, host), 0);
        // A longer path wraps, so only its first 80 characters can stand in row 1.
        EXPECT_EQ(row(1), std::filesystem::current_path().string().substr(0, 80)) << command;
        EXPECT_EQ(screen.cursorColumn(), 1);
    }
}

TEST_F(ShellTest, CommandsRunInTheCurrentFolder) {
    put("house.pik", "x");
    runShell("ls", screen, host);
    EXPECT_EQ(row(1), "house.pik");
}

TEST_F(ShellTest, ABackgroundCommandDoesNotKeepTheShellWaiting) {
    // The sleep inherits the command's output, so reading until every writer has closed it would
    // take 20 seconds.
    EXPECT_EQ(runShell("sleep 20 & echo started", screen, host), 0);
    EXPECT_EQ(row(1), "started");
}

}  // namespace
}  // namespace veldris::platform
