/*
 * Plays scripts of keys through the whole program and checks what they leave on the screen, in the
 * folder and in video memory. The key k opens the command prompt, the text up to {Enter} is one
 * command, and exit goes back to the picture. To prove that a picture came back unharmed, a second
 * run with the same drawing keys but no k supplies the memory to compare with.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

class DosShellTest : public ProgramTest {
protected:
    // The row on which a text starts, 0 when none does.
    static int rowStartingWith(const platform::ScreenDevice& screen, const std::string& text) {
        // Searching backwards from position 0 can match only at the row's first column, so "done"
        // is found as a command's output but not in the prompt line "DOS Command:>echo done".
        for (int row = 1; row <= 25; ++row)
            if (rowText(screen, row).rfind(text, 0) == 0) return row;
        return 0;
    }
};

TEST_F(DosShellTest, ShowsTheFolderAndRunsTypedCommands) {
    const auto result = run("kecho hello there{Enter}");
    EXPECT_EQ(result.screen.screenMode(), 0);
    EXPECT_EQ(rowText(result.screen, 1), "Type EXIT to return to program... Path = " + folder().string());
    EXPECT_EQ(rowText(result.screen, 2), "DOS Command:>echo hello there");
    EXPECT_EQ(rowText(result.screen, 3), "hello there");
    EXPECT_EQ(rowStartingWith(result.screen, "Type EXIT to return to program... Path = "), 1);
    EXPECT_EQ(rowText(result.screen, 5).rfind("Type EXIT", 0), 0u) << "an empty line, then the path line again";
}

TEST_F(DosShellTest, ExitInAnyCaseReturnsToTheSamePicture) {
    const auto before = run("d666");
    for (const char* exitWord : {"exit", "EXIT", "Exit", "eXiT"}) {
        const auto result = run(std::string("d666k") + exitWord + "{Enter}");
        EXPECT_EQ(result.screen.screenMode(), 2) << exitWord;
        EXPECT_EQ(result.screen.dumpVideoMemory(), before.screen.dumpVideoMemory()) << exitWord;
    }
}

// Without a file name cat reads its input until the end. It has to meet that end at once:
// otherwise it would wait for ever or swallow the keys of the second command.
TEST_F(DosShellTest, CommandsHaveNoKeyboardAndCannotHang) {
    const auto result = run("kcat{Enter}echo done{Enter}");
    EXPECT_NE(rowStartingWith(result.screen, "done"), 0);
}

// A folder changed inside a child process would be lost when that process ends, so the picture
// saved after exit shows whose folder moved.
TEST_F(DosShellTest, CdChangesTheProgramsOwnFolder) {
    std::filesystem::create_directory(folder() / "work");
    const auto result = run("kcd work{Enter}exit{Enter}shouse{Enter}");
    EXPECT_TRUE(std::filesystem::exists(folder() / "work" / "HOUSE.PIK"));
    EXPECT_FALSE(fileExists("HOUSE.PIK"));
    const auto missing = run("kcd nowhere{Enter}");
    EXPECT_NE(rowStartingWith(missing.screen, "Invalid directory"), 0);
}

TEST_F(DosShellTest, AnEmptyLineStartsTheInterpreterUntilItsExit) {
    const auto inside = run("k{Enter}echo one{Enter}");
    EXPECT_NE(rowStartingWith(inside.screen, "one"), 0);
    EXPECT_NE(rowStartingWith(inside.screen, folder().string() + ">echo one"), 0);
    // The exit typed here ends only the interpreter. One path line stands above the empty command
    // and one follows the interpreter, which makes two, and the screen stays in text mode 0.
    const auto left = run("k{Enter}echo one{Enter}exit{Enter}");
    const int pathLines = [&] {
        int count = 0;
        for (int row = 1; row <= 25; ++row) count += rowText(left.screen, row).rfind("Type EXIT", 0) == 0;
        return count;
    }();
    EXPECT_EQ(pathLines, 2) << "the path line comes back after the interpreter";
    EXPECT_EQ(left.screen.screenMode(), 0);
}

TEST_F(DosShellTest, AShellThatCannotStartBringsThePictureBackAndSaysSo) {
    // The process limit set below does not bind a privileged user, so the shell would start after
    // all if this ran as root.
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    // No new process may start: the command's shell cannot be spawned.
    auto noProcesses = [] {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_NPROC, &none);
    };
    const auto failed = runUnprivileged(optionsFor("d666kecho hello{Enter}"), folder(), noProcesses);
    ASSERT_EQ(failed.screenRows.size(), 25u);
    EXPECT_EQ(failed.screenRows[0].rfind("The command shell failed: ", 0), 0u) << failed.screenRows[0];

    const auto after = runUnprivileged(optionsFor("d666kecho hello{Enter}x"), folder(), noProcesses);
    const auto drawn = run("d666");
    EXPECT_EQ(after.videoMemory,
              std::vector<std::uint8_t>(drawn.screen.videoMemory().begin(), drawn.screen.videoMemory().end()))
        << "back in the graphics mode with the picture, the marker and the status line as they were";
}

TEST_F(DosShellTest, WithoutACommandShellItSaysSoAtOnceAndKeepsThePicture) {
    auto options = optionsFor("d666k");
    options.commandShell = false;
    const auto told = host::runHeadless(options);
    EXPECT_EQ(told.screen.screenMode(), 2) << "no text screen, no prompt for a command";
    EXPECT_EQ(rowText(told.screen, 1), "There is no command shell here.  Strike a key...");

    options.script = "d666kx";
    const auto after = host::runHeadless(options);
    EXPECT_EQ(after.screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory())
        << "the key goes back to the picture, the marker and the status line as they were";
    // The x only answers the message, while the 6 after it draws again: three steps before the k
    // and one after make the four of d6666.
    options.script = "d666kx6";
    EXPECT_EQ(host::runHeadless(options).screen.dumpVideoMemory(), run("d6666").screen.dumpVideoMemory())
        << "the key that dismissed the message is not a command";
}

}  // namespace
}  // namespace veldris::testing
