// The tile editor: what it shows, how the cursor and Space change the tile, and the file it
// writes when the user goes back to the picture.
#include "draw/PatternEditor.h"
#include "draw/PatternFillCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/DefaultTiles.h"
#include "formats/PatternFormat.h"
#include "platform/Keyboard.h"
#include "tests/draw/DrawingArea.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

using platform::extendedKey;
namespace scan = platform::scan;
const std::string kUp = extendedKey(scan::Up), kDown = extendedKey(scan::Down), kLeft = extendedKey(scan::Left),
                  kRight = extendedKey(scan::Right);

// Here r is the column and s the row. A tile holds one byte per row with the leftmost pixel in the
// highest bit, so (3, 2) is bit 4 of byte 2.
int bitOf(const std::string& tile, int r, int s) {
    return (static_cast<unsigned char>(tile[static_cast<std::size_t>(s)]) >> (7 - r)) & 1;
}

// The tile with the pixels at (column, row) turned over.
std::string turned(std::string tile, std::initializer_list<std::pair<int, int>> pixels) {
    // For (3, 2) the mask is 0x80 >> 3 = 0x10, applied to byte 2. A pixel listed twice would be
    // turned back.
    for (auto [r, s] : pixels)
        tile[static_cast<std::size_t>(s)] = static_cast<char>(tile[static_cast<std::size_t>(s)] ^ (0x80 >> r));
    return tile;
}

class PatternEditorTest : public MachineTest {
protected:
    // Escape is added here because it is what ends the editor; the scripts passed in leave it out.
    // The lambda binds the tile number, as run hands a command nothing but the state.
    void edit(int tile, std::vector<std::string> keys) {
        keys.push_back("\x1b");
        run([tile](core::ProgramState& s) { draw::patternEditor(s, tile); }, keys);
    }
};

TEST_F(PatternEditorTest, EscapeAtOnceGivesTheTileBackAndLeavesTheScreenCleared) {
    for (int tile = 1; tile <= 20; ++tile) {
        const std::string before = state.patternTable[static_cast<std::size_t>(tile)];
        edit(tile, {});
        EXPECT_EQ(state.patternTable[static_cast<std::size_t>(tile)], before) << tile;
        // The editor clears everything, status row and marker included. Drawing the picture again
        // is left to its caller, and none is involved here.
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 199), 0);
    }
}

TEST_F(PatternEditorTest, SpaceTurnsOverThePixelUnderTheCursor) {
    const std::string tile = core::defaultPatternTable()[13];
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::string expected;
    };
    // The cursor starts at column 0, row 0. Nine Rights and eight Downs are more than the seven
    // each that reach (7, 7), so the surplus has to be ignored. In "twice is once undone" the last
    // two Spaces cancel each other at (1, 0), and only the first pixel stays turned.
    const Case cases[] = {
        {"at the start", {" "}, turned(tile, {{0, 0}})},
        {"three right, two down", {kRight, kRight, kRight, kDown, kDown, " "}, turned(tile, {{3, 2}})},
        {"left and up stop at the first cell", {kLeft, kUp, " "}, turned(tile, {{0, 0}})},
        {"right and down stop at the last cell",
         {kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kDown, kDown, kDown, kDown, kDown,
          kDown, kDown, kDown, " "},
         turned(tile, {{7, 7}})},
        {"two cells", {" ", kDown, kRight, " "}, turned(tile, {{0, 0}, {1, 1}})},
        {"twice is once undone", {" ", kRight, " ", " "}, turned(tile, {{0, 0}})},
        {"other keys do nothing", {"a", "\r", "6", extendedKey(scan::F1), extendedKey(scan::Home), "2"}, tile},
    };
    for (const Case& c : cases) {
        // Edits stay in the table, so each case has to start from the built-in tile again.
        state.patternTable[13] = tile;
        edit(13, c.keys);
        EXPECT_EQ(state.patternTable[13], c.expected) << c.name;
    }
}

TEST_F(PatternEditorTest, EveryPixelTurnedTwiceGivesTheTileBackAndOnceInvertsIt) {
    for (int times : {1, 2}) {
        std::vector<std::string> keys;
        // The path runs like a snake: right along even rows, left along odd ones, with seven steps
        // for eight pixels. No row needs a walk back to its start, and the Down after the last row
        // is stopped at the edge.
        for (int s = 0; s < 8; ++s) {
            for (int r = 0; r < 8; ++r) {
                for (int t = 0; t < times; ++t) keys.push_back(" ");
                if (r < 7) keys.push_back(s % 2 == 0 ? kRight : kLeft);
            }
            keys.push_back(kDown);
        }
        for (int tile : {1, 12, 19}) {
            const std::string before = core::defaultPatternTable()[static_cast<std::size_t>(tile)];
            state.patternTable[static_cast<std::size_t>(tile)] = before;
            edit(tile, keys);
            std::string inverted = before;
            // Turning all 64 pixels once equals inverting each of the eight bytes.
            for (char& byte : inverted) byte = static_cast<char>(~byte);
            EXPECT_EQ(state.patternTable[static_cast<std::size_t>(tile)], times == 2 ? before : inverted) << tile;
        }
    }
}

TEST_F(PatternEditorTest, AFillAfterTheEditUsesTheEditedTile) {
    // Tile 6, lines on rows 0 and 4, with its whole first row cleared: only row 4 is left.
    core::toggleMarker(state);
    screen.drawBox(100, 50, 180, 90, 1);
    core::toggleMarker(state);
    placePen(state, 120, 60);
    // Six steps from "Esc" reach tile 6 in the bar, and e opens the editor on it.
    std::vector<std::string> keys{"6", "6", "6", "6", "6", "6", "e"};
    // Row 0 is all lit, so a Space on each of its eight pixels clears it. The eighth Right stops
    // at the edge.
    for (int r = 0; r < 8; ++r) keys.insert(keys.end(), {" ", kRight});
    // After the editor the selection is back on "Esc", so the six steps are needed again before
    // Enter fills with the tile.
    keys.insert(keys.end(), {"\x1b", "6", "6", "6", "6", "6", "6", "\r"});
    run(draw::tileAreaCommand, keys);
    // The length 8 is given because the text holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(state.patternTable[6], std::string("\0\0\0\0\xff\0\0\0", 8));
    // The tile repeats every 8 screen rows, so its row 4 falls on 52 (6 * 8 + 4) and every eighth
    // row after it. The inside of the box is 79 pixels wide, 101 to 179.
    EXPECT_EQ(litInPicture(state, 101, 51, 179, 89), 5 * 79) << "rows 52, 60, 68, 76 and 84";
    EXPECT_EQ(litInPicture(state, 101, 52, 179, 52), 79);
    // 56 is a multiple of 8, so this is the tile's row 0, which was cleared.
    EXPECT_EQ(litInPicture(state, 101, 56, 179, 56), 0);
}

class PatternEditorProgramTest : public ProgramTest {
protected:
    // The file has no header: tile n begins at byte 8 * n, and entry 0 comes first. It must exist
    // and be at least 8 * tile + 8 bytes long.
    std::string tileInFile(int tile) {
        const auto bytes = readFile("VELDRIS.PAT");
        return std::string(bytes.begin() + 8 * tile, bytes.begin() + 8 * tile + 8);
    }
};

TEST_F(PatternEditorProgramTest, ShowsTheTileOnceAndEachPixelInItsCell) {
    const auto result = run("z666e");
    const auto& screen = result.screen;
    const std::string tile = core::defaultPatternTable()[3];
    EXPECT_EQ(rowText(screen, 20), "                Use cursor keys to choose the pixel to change.");
    EXPECT_EQ(rowText(screen, 21), "                          [SPACEBAR] changes color.");
    EXPECT_EQ(rowText(screen, 22), "                   Strike [Escape] to return to drawing mode.");
    for (int s = 0; s < 8; ++s)
        for (int r = 0; r < 8; ++r) {
            // The sample stands at its real size in the top left corner, so tile and screen
            // coordinates agree.
            EXPECT_EQ(screen.getPixel(r, s), bitOf(tile, r, s)) << "sample " << r << "," << s;
            // The cells are 25 by 15 and start at x 220; the pixel read is near the middle. Column
            // 3, row 2 gives (307, 38), clear of outlines and cursor.
            EXPECT_EQ(screen.getPixel(220 + 25 * r + 12, 15 * s + 8), bitOf(tile, r, s)) << "cell " << r << "," << s;
        }
    EXPECT_EQ(screen.getPixel(8, 8), 1);
    EXPECT_EQ(screen.getPixel(245, 30), 1) << "the cells' outlines";
    EXPECT_EQ(screen.getPixel(220, 0), 0) << "the cursor's frame over the first cell's outline";
    // The cursor turns over what it covers: the lit outline goes dark, and inside the cell the
    // opposite of the tile's pixel shows.
    EXPECT_EQ(screen.getPixel(221, 1), 1 - bitOf(tile, 0, 0));
    EXPECT_EQ(screen.getPixel(420, 120), 1) << "the grid's far corner";
}

TEST_F(PatternEditorProgramTest, TheEditedTileIsKeptShownInTheBarAndWrittenToTheFile) {
    const std::string edited = turned(core::defaultPatternTable()[1], {{0, 0}});
    const auto drawn = run("d666m4");
    const auto back = run("d666m4z6e {Esc}");
    EXPECT_EQ(tileInFile(1), edited) << "written as soon as the editor is left";
    EXPECT_EQ(rowText(back.screen, 1).substr(0, 3), "Esc") << "the bar is drawn anew";
    // The mark under the selected box lies in rows 8-15. One step to the right, under tile 1, it
    // would be at x 38-45.
    EXPECT_GT(litPixels(back.screen, 8, 8, 15, 15), 0) << "with the selection back on \"Esc\"";
    EXPECT_EQ(litPixels(back.screen, 38, 8, 45, 15), 0);
    EXPECT_EQ(back.screen.getPixel(60, 0), 1) << "box 2's frame";
    EXPECT_EQ(litPixels(back.screen, 31, 1, 57, 6), 3) << "tile 1 has lost its first pixel: row 4 alone shows";
    // The bar and its selection mark take up rows 0-15, so the picture is compared from row 16
    // down. The next check leaves the bar and can compare the whole screen.
    EXPECT_EQ(back.screen.getBlock(0, 16, 639, 199), drawn.screen.getBlock(0, 16, 639, 199)) << "the picture is back";
    EXPECT_EQ(run("d666m4z6e {Esc}{Esc}").screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
    // Quitting writes it again, the same.
    run("z6e {Esc}{Esc}xny");
    EXPECT_EQ(tileInFile(1), edited);
    // 21 entries of 8 bytes: entry 0 and tiles 1 to 20.
    EXPECT_EQ(readFile("VELDRIS.PAT").size(), 168u);
}

TEST_F(PatternEditorProgramTest, ClosingInTheEditorOrAtTheTileBarRescuesThePictureAlone) {
    for (const char* keys : {"d666m4z6e {close}{close}", "d666m4z66{close}{close}"}) {
        const auto result = run(keys);
        EXPECT_NE(result.exitStatus, 0) << keys;
        EXPECT_EQ(readFile("RESCUE1.PIK"), drawnPicture("d666m4")) << keys << ": no editor, no arrow, no marker";
        // The second script must produce a rescue file of its own; one left from the first would
        // satisfy the comparison.
        std::filesystem::remove(folder() / "RESCUE1.PIK");
    }
}

TEST_F(PatternEditorProgramTest, AFailedWriteIsReportedAndTheEditKept) {
    // A folder where the file should be: start-up gives the built-in tiles and cannot write them.
    std::filesystem::create_directory(folder() / "VELDRIS.PAT");
    const auto reported = run("z6e {Esc}");
    // The message waits for a key. This script ends before one is given, the next one adds an x
    // for it.
    EXPECT_EQ(rowText(reported.screen, 1), "Cannot write VELDRIS.PAT: a folder is in the way.  Strike a key...");
    const auto after = run("z6e {Esc}x");
    EXPECT_EQ(rowText(after.screen, 1).substr(0, 3), "Esc") << "the bar comes back after the key";
    EXPECT_EQ(litPixels(after.screen, 31, 1, 57, 6), 3) << "the edited tile is shown";
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "VELDRIS.PAT"));
}

TEST_F(PatternEditorProgramTest, AFailedWriteInAReadOnlyFolderLeavesTheOldFile) {
    // The test needs a user bound by permission bits, which root is not. A non-empty text is the
    // reason why that cannot be had.
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    const auto old = formats::encodePatternFile(core::defaultPatternTable());
    writeFile("VELDRIS.PAT", old);
    // The file itself is open to everybody, so a refusal can only come from the folder.
    // Overwriting the file in place would still be possible; creating or renaming one beside it is
    // not.
    std::filesystem::permissions(folder() / "VELDRIS.PAT", std::filesystem::perms::all);
    ::chmod(folder().c_str(), 0555);
    const auto result = runUnprivileged(optionsFor("z6e {Esc}"), folder());
    ::chmod(folder().c_str(), 0755);
    // The folder is writable again by now. A failed ASSERT leaves the test at once, and files
    // cannot be deleted from a read-only folder.
    ASSERT_FALSE(result.screenRows.empty()) << "the program ran";
    EXPECT_EQ(result.screenRows[0], "Cannot write VELDRIS.PAT: permission denied.  Strike a key...");
    EXPECT_EQ(readFile("VELDRIS.PAT"), old);
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(entry.path().filename(), "VELDRIS.PAT") << "no stray file";
}

}  // namespace
}  // namespace veldris::testing
