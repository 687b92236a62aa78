/*
 * Checks what the program shows and holds once it has started, before a drawing command has run.
 * Some tests pass a key script to run and read the screen that comes back; others prepare
 * VELDRIS.PAT and then build a TestMachine, whose state already holds the pattern table once it is
 * constructed. The order is therefore fixed: the folder and its files first, the program or
 * machine next, the checks last.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/DefaultTiles.h"
#include "core/PenMode.h"
#include "program/Startup.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

// Row 1 of the graphics screen on page 1 with the pen in Move mode. Finding it shows that the
// title is over and that no key has changed the mode or the page.
const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

class StartupTest : public ProgramTest {};

// The tail must be the one character 255 to skip the title: no tail, another word, or the
// character given twice still shows it. Blanks before it do not count, as the second loop shows.
TEST_F(StartupTest, TheTitleShowsUnlessTheTailIsCharacter255) {
    for (const std::vector<std::string>& tail :
         {std::vector<std::string>{}, std::vector<std::string>{"x"}, std::vector<std::string>{"\xff", "\xff"}}) {
        // With no key in the script the title is still up when the run ends, hence text mode 0
        // with 40 columns.
        const auto result = run("", tail);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.screen.screenMode(), 0);
        EXPECT_EQ(result.screen.textWidth(), 40);
        EXPECT_EQ(rowText(result.screen, 8), "        \xba       VELDRIS       \xba");
        EXPECT_EQ(rowText(result.screen, 9), "        \xba     Version 4.2     \xba");
        EXPECT_EQ(rowText(result.screen, 12), "          Graph/Draw Program");
        EXPECT_EQ(rowText(result.screen, 21), "     Strike any key to continue...");
    }
    for (const std::vector<std::string>& tail :
         {std::vector<std::string>{"\xff"}, std::vector<std::string>{"  \xff"}}) {
        const auto result = run("", tail);
        EXPECT_EQ(result.screen.screenMode(), 2);
        EXPECT_EQ(rowText(result.screen, 1), kStatusLine);
    }
}

TEST_F(StartupTest, TemporaryFilesOfSavesKilledHalfWayAreRemoved) {
    writeFile(".veldris-Ab3xY9", std::string("half a picture"));
    // Both temporary names have the same prefix and six more characters, so the age has to tell
    // them apart. An hour back makes this one a leftover, while the other is as fresh as a save
    // still under way.
    std::filesystem::last_write_time(folder() / ".veldris-Ab3xY9",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    writeFile(".veldris-notyet", std::string("a save of another program just now"));
    writeFile("HOUSE.PIK", std::string("kept"));
    run("");
    EXPECT_FALSE(fileExists(".veldris-Ab3xY9"));
    EXPECT_TRUE(fileExists(".veldris-notyet"));
    EXPECT_TRUE(fileExists("HOUSE.PIK"));
}

TEST_F(StartupTest, TheKeyThatEndsTheTitleIsNotACommand) {
    // The tail is empty so that the title appears and takes the d. Read as a command, d would
    // start drawing and the status line would no longer end in Move.
    const auto result = run("d", {});
    EXPECT_EQ(result.screen.screenMode(), 2);
    EXPECT_EQ(rowText(result.screen, 1), kStatusLine);
}

TEST_F(StartupTest, TheScreenStartsEmptyWithTheMarkerInTheMiddle) {
    const auto result = run("");
    // The X of the marker at (318, 97): its centre is the pen point (320, 99).
    EXPECT_EQ(result.screen.getPixel(320, 99), 1);
    // Opposite corners of a 5 x 5 marker: 318 + 2 = 320 and 97 + 2 = 99 give the centre. The next
    // check, at (319, 97), falls between the two arms and must be dark.
    EXPECT_EQ(result.screen.getPixel(318, 97), 1);
    EXPECT_EQ(result.screen.getPixel(322, 101), 1);
    EXPECT_EQ(result.screen.getPixel(319, 97), 0);
    // Two diagonals of five pixels share the centre, so 5 + 5 - 1 = 9 are lit. Counting from y 8
    // leaves out the status line.
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 9);
}

class PatternFileAtStart : public ::testing::Test {
protected:
    // The tests open VELDRIS.PAT by its bare name, so they rely on this folder being the current
    // one before their bodies run.
    TempFolder folder;
};

TEST_F(PatternFileAtStart, TheFrameDigitComesFromTheEighthCharacter) {
    struct Case {
        std::string settings;
        int graphBorder;
    };
    // Only the digit 1 turns the border on; 0, a letter and a zero byte all give 0. The last case
    // passes its length because a plain literal would end at the zero byte, with seven characters.
    for (const Case& c :
         {Case{"9 PIN  1", 1}, Case{"24 PIN 0", 0}, Case{"9 PIN  Y", 0}, Case{std::string("9 PIN  \0", 8), 0}}) {
        std::FILE* file = std::fopen("VELDRIS.PAT", "wb");
        std::fwrite(c.settings.data(), 1, c.settings.size(), file);
        // Closing the file writes out the buffered bytes, so it must come before the machine is
        // built and reads them.
        std::fclose(file);
        TestMachine machine;
        EXPECT_EQ(machine.state().graphBorder, c.graphBorder) << c.settings;
        EXPECT_EQ(machine.state().patternTable[0], c.settings);
    }
}

TEST_F(PatternFileAtStart, AMissingFileIsCreatedWithTheBuiltInTiles) {
    TestMachine machine;
    EXPECT_EQ(machine.state().patternTable, core::defaultPatternTable());
    EXPECT_EQ(machine.state().patternTable[0], "24 PIN 0");
    EXPECT_EQ(machine.state().graphBorder, 0);
    // The machine is still alive here, so the file must be complete after the start and not only
    // at shutdown.
    std::ifstream file("VELDRIS.PAT", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes, formats::encodePatternFile(core::defaultPatternTable()));
    // 21 records of eight bytes, indices 0 to 20 of the table.
    ASSERT_EQ(bytes.size(), 168u);
}

class PatternFileInAReadOnlyFolder : public ProgramTest {};

TEST_F(PatternFileInAReadOnlyFolder, StartsWithTheBuiltInTilesAndWritesNothing) {
    // Permission bits do not stop the superuser from writing, so the read-only run would prove
    // nothing without an unprivileged process.
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    // The tile bar shows the tiles the program started with.
    const auto inAWritableFolder = run("z");
    // The first run created the file. Left in place, it would be read by the second run and would
    // also fail the check for an empty folder.
    std::filesystem::remove(folder() / "VELDRIS.PAT");
    ::chmod(folder().c_str(), 0555);
    // The folder is made writable again directly after this run, ahead of the ASSERT below, which
    // leaves the test when it fails.
    const auto result = runUnprivileged(optionsFor("z"), folder());
    ::chmod(folder().c_str(), 0755);
    ASSERT_FALSE(result.screenRows.empty()) << "the program started";
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(result.videoMemory.begin(), result.videoMemory.begin() + 8000),
              std::vector<std::uint8_t>(inAWritableFolder.screen.videoMemory().begin(),
                                        inAWritableFolder.screen.videoMemory().begin() + 8000));
    EXPECT_TRUE(std::filesystem::is_empty(folder())) << "no file written";
}

TEST_F(PatternFileAtStart, MissingRecordsOfAShortFileReadAsZeroBytes) {
    // An empty file, and one of 16 bytes that holds records 0 and 1 only. Unlike a missing file,
    // neither is replaced by the built-in tiles.
    for (const std::string& contents : {std::string(), std::string("9 PIN  1\x55\x55\x55\x55\x55\x55\x55\x55")}) {
        std::FILE* file = std::fopen("VELDRIS.PAT", "wb");
        std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
        TestMachine machine;
        const auto& table = machine.state().patternTable;
        EXPECT_EQ(table[1], contents.empty() ? std::string(8, '\0') : std::string(8, '\x55'));
        EXPECT_EQ(table[2], std::string(8, '\0')) << "an existing file is never filled up with the built-in tiles";
        EXPECT_EQ(table[20], std::string(8, '\0'));
        EXPECT_EQ(std::filesystem::file_size("VELDRIS.PAT"), contents.size()) << "reading writes nothing";
    }
}

TEST_F(PatternFileAtStart, BytesAfterTheLastRecordAreNotRead) {
    // 200 bytes are 32 more than the 168 of a full table, so the file runs four records past the
    // end.
    std::vector<std::uint8_t> bytes(200, 0x33);
    std::FILE* file = std::fopen("VELDRIS.PAT", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    TestMachine machine;
    for (const auto& record : machine.state().patternTable) EXPECT_EQ(record, std::string(8, '\x33'));
}

TEST_F(PatternFileAtStart, ThePenStartsInTheMiddleInMoveModeOnPageOne) {
    TestMachine machine;
    // No key has been sent, so these are the starting values; the pen point is the marker's centre
    // on the screen.
    const auto& state = machine.state();
    EXPECT_EQ(core::penPoint(state.pen), (core::Point{320, 99}));
    EXPECT_EQ(state.pen.mode, core::PenMode::Move);
    EXPECT_EQ(core::penModeLabel(state.pen), "Move");
    EXPECT_EQ(state.pen.halfWidth, 0);
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(state.clipboardSpanX, 1000);
    EXPECT_FALSE(state.clipboardFull);
}

}  // namespace
}  // namespace veldris::testing
