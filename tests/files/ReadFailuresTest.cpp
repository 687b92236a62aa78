// Files that are only read never need write access, and a picture that cannot be read is a
// refused load, never the end of the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

namespace fs = std::filesystem;

const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Draw";

class ReadFailuresTest : public ProgramTest {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running. The folder is opened to
    // everyone because the program runs there as an unprivileged user, for whom file modes really
    // count.
    void SetUp() override {
        if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
        fs::permissions(folder(), fs::perms::all);
    }
    // Gives the expected screen for a key string by running it in the ordinary way, without the
    // dropped privileges. The bytes are copied into a new vector, since the run's result ends with
    // this function.
    std::vector<std::uint8_t> drawnMemory(const std::string& keys) {
        const auto drawn = run(keys);
        return {drawn.screen.videoMemory().begin(), drawn.screen.videoMemory().end()};
    }
};

TEST_F(ReadFailuresTest, AnUnreadablePictureIsRefusedAndTheOldOneComesBack) {
    // The file has the full length of a picture, so its mode is the one thing that can make the
    // load fail.
    writeFile("HOUSE.PIK", std::vector<std::uint8_t>(16391, 0xFF));
    ::chmod((folder() / "HOUSE.PIK").c_str(), 0);
    const auto refused = runUnprivileged(optionsFor("d66l{Enter}"), folder());
    ASSERT_FALSE(refused.screenRows.empty());
    EXPECT_EQ(refused.exitStatus, 0);
    EXPECT_EQ(refused.screenRows[0], "This is not a valid picture file.  Strike any key to return to program.");
    EXPECT_EQ(refused.screenRows[1], "The file cannot be read: permission denied.");
    // This run starts over and meets the same refusal; the added x dismisses the message before
    // the screen is compared.
    const auto after = runUnprivileged(optionsFor("d66l{Enter}x"), folder());
    EXPECT_EQ(after.videoMemory, drawnMemory("d66")) << "the drawing, the marker and the status line as before";
}

TEST_F(ReadFailuresTest, AReadOnlyPatternFileOrFolderStillStartsTheProgram) {
    struct Case {
        const char* what;
        bool patternFile;
        mode_t folderMode;
    };
    // The third case has neither a pattern file nor a folder in which one could be created, and
    // the program must still start.
    for (const Case& c : {Case{"read-only file", true, 0777}, Case{"read-only folder with the file", true, 0555},
                          Case{"read-only folder without the file", false, 0555}}) {
        // Each case begins from an open folder without a pattern file. The file has to be written
        // before the folder mode is set, as the mode is part of what is tested.
        fs::permissions(folder(), fs::perms::all);
        fs::remove(folder() / "VELDRIS.PAT");
        if (c.patternFile) {
            writeFile("VELDRIS.PAT", std::vector<std::uint8_t>(168, 0x11));
            ::chmod((folder() / "VELDRIS.PAT").c_str(), 0444);
        }
        ::chmod(folder().c_str(), c.folderMode);
        const auto result = runUnprivileged(optionsFor("d66"), folder());
        ASSERT_FALSE(result.screenRows.empty()) << c.what;
        EXPECT_EQ(result.exitStatus, 0) << c.what;
        EXPECT_EQ(result.screenRows[0], kStatusLine) << c.what;
        // The folder is opened again before drawnMemory, which runs the program in it to get the
        // screen to compare with.
        fs::permissions(folder(), fs::perms::all);
        EXPECT_EQ(result.videoMemory, drawnMemory("d66")) << c.what;
        if (c.patternFile) {
            EXPECT_EQ(readFile("VELDRIS.PAT"), std::vector<std::uint8_t>(168, 0x11)) << c.what;
        }
    }
}

// Were the unreadable file taken for a missing one, fresh tiles could replace the user's. The keys
// therefore go on to leave the program, so that writes at start-up and at exit would both show up
// in the final comparison.
TEST_F(ReadFailuresTest, AnUnreadablePatternFileIsNeverWrittenOver) {
    const std::vector<std::uint8_t> tiles(168, 0x22);
    writeFile("VELDRIS.PAT", tiles);
    ::chmod((folder() / "VELDRIS.PAT").c_str(), 0200);  // the owner may write but not read
    const auto quit = runUnprivileged(optionsFor("d66xny"), folder());
    EXPECT_EQ(quit.exitStatus, 0);
    ::chmod((folder() / "VELDRIS.PAT").c_str(), 0644);
    EXPECT_EQ(readFile("VELDRIS.PAT"), tiles) << "the user's tiles are still there";
}

}  // namespace
}  // namespace veldris::testing
