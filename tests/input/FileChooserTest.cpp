/*
 * Drives the file chooser that the key l opens and judges it by the screen: the names in the top
 * text row, the highlight bar as lit pixels, and the picture that was loaded. Picture n is written
 * with n lit pixels and recognised by counting them, so one number follows a file from the disk to
 * the screen. Longer walks through the list are replayed from their first key in each run, so a
 * step never builds on the state of an earlier run.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

const std::string kNoFiles = "No files are available.  Strike any key to continue program.";
const std::string kMissing = "The file you specified does not exist.  Strike any key to continue.";

class FileChooserTest : public ProgramTest {
protected:
    // Picture n shows a box n pixels wide, so the loaded one can be told apart.
    void writePicture(const std::string& name, int n) {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        // Both corners belong to the box, hence the minus one: n = 3 lights x = 10, 11 and 12.
        screen.fillBox(10, 20, 10 + n - 1, 20, 1);
        writeFile(name, formats::encodePictureFile(screen.dumpVideoMemory()));
    }
    // Counts along the whole of pixel row 20, which lies below the top text row, so the chooser's
    // names cannot add to the number.
    static int loadedPicture(const platform::ScreenDevice& screen) { return litPixels(screen, 0, 20, 639, 20); }
    // The text column where the highlight bar stands: its cells read as no character.
    static int barColumn(const platform::ScreenDevice& screen) {
        // The window has five places of 15 columns, starting at 1, 16, 31, 46 and 61. The pixel
        // probed is on the bottom line of a place's first cell, for column 16 at x = 124. A name
        // whose first character lights that pixel would be taken for the bar.
        for (int column = 1; column <= 61; column += 15)
            if (screen.getPixel(8 * (column - 1) + 4, 7) == 1) return column;
        return 0;
    }
    static std::string window(const platform::ScreenDevice& screen) {
        std::string text;
        // One character is added for each cell, even under the bar, so place p counted from 0
        // begins at offset 15 * p.
        for (int column = 1; column <= 75; ++column) text += static_cast<char>(screen.charAt(1, column));
        return text;
    }
};

TEST_F(FileChooserTest, ThreeFilesTheBarStaysOnThem) {
    writePicture("A.PIK", 1);
    writePicture("b.pik", 2);
    writePicture("CAT.PIK", 3);
    writeFile("NOTES.TXT", std::string("not listed"));
    const auto listed = run("l");
    // Starts at the second place because the bar covers the first. An entry is eight columns of
    // name, four of extension and three spaces; the fourth place is blank with three files.
    EXPECT_EQ(window(listed.screen).substr(15, 45), "B       .PIK   CAT     .PIK   " + std::string(15, ' '));
    EXPECT_EQ(barColumn(listed.screen), 1);
    EXPECT_EQ(barColumn(run("l{Right}").screen), 16);
    EXPECT_EQ(barColumn(run("l{Right}{Right}{Right}{Right}").screen), 31);
    EXPECT_EQ(barColumn(run("l{Left}").screen), 1);
    EXPECT_EQ(loadedPicture(run("l{Right}{Right}{Enter}").screen), 3);
    EXPECT_EQ(loadedPicture(run("l{Right}{Enter}").screen), 2) << "the entry of a lower-case file opens it";
    EXPECT_EQ(loadedPicture(run("l{Enter}").screen), 1);
}

TEST_F(FileChooserTest, TwelveFilesScrollOneEntryAtATime) {
    for (int n = 1; n <= 12; ++n) {
        char name[16];
        // The leading zero makes the order of the names the order of the numbers.
        std::snprintf(name, sizeof name, "P%02d.PIK", n);
        writePicture(name, n);
    }
    const auto fifth = run("l{Right}{Right}{Right}{Right}");
    EXPECT_EQ(barColumn(fifth.screen), 61);
    EXPECT_EQ(window(fifth.screen).substr(0, 12), "P01     .PIK");
    std::string rights = "l";
    for (int i = 0; i < 11; ++i) rights += "{Right}";
    const auto last = run(rights);
    // Of the eleven steps four move the bar to the fifth place and seven scroll, so the window
    // starts at 1 + 7 = 8. P12 is under the bar and is not read.
    EXPECT_EQ(window(last.screen).substr(0, 57), "P08     .PIK   P09     .PIK   P10     .PIK   P11     .PIK");
    EXPECT_EQ(barColumn(last.screen), 61);
    EXPECT_EQ(loadedPicture(run(rights + "{Right}{Enter}").screen), 12);
    std::string back = rights;
    for (int i = 0; i < 4; ++i) back += "{Left}";
    EXPECT_EQ(window(run(back).screen).substr(15, 12), "P09     .PIK") << "moving left inside the window";
    // The four steps before brought the bar to the first place, on P08. Seven more scroll the
    // window down to P01, which the bar hides, so the second place is read.
    for (int i = 0; i < 7; ++i) back += "{Left}";
    const auto first = run(back);
    EXPECT_EQ(window(first.screen).substr(15, 12), "P02     .PIK");
    EXPECT_EQ(barColumn(first.screen), 1);
    EXPECT_EQ(loadedPicture(run(back + "{Enter}").screen), 1);
}

TEST_F(FileChooserTest, EachStepOfLeftAndRightWithEightFiles) {
    for (int n = 1; n <= 8; ++n) writePicture("P0" + std::to_string(n) + ".PIK", n);
    struct Step {
        const char* key;
        int firstShown;  // the entry in the window's first place
        int barColumn;
    };
    // Right walks the bar to the fifth place, then scrolls one entry a step up to the last;
    // Left walks back to the first place, then scrolls down to entry 1.
    const Step steps[] = {{"{Right}", 1, 16}, {"{Right}", 1, 31}, {"{Right}", 1, 46}, {"{Right}", 1, 61},
                          {"{Right}", 2, 61}, {"{Right}", 3, 61}, {"{Right}", 4, 61}, {"{Right}", 4, 61},
                          {"{Left}", 4, 46},  {"{Left}", 4, 31},  {"{Left}", 4, 16},  {"{Left}", 4, 1},
                          {"{Left}", 3, 1},   {"{Left}", 2, 1},   {"{Left}", 1, 1},   {"{Left}", 1, 1}};
    std::string keys = "l";
    for (const Step& step : steps) {
        keys += step.key;
        const auto shown = run(keys);
        // Read the window where the bar is not: its own cells show no characters.
        const int place = step.barColumn == 1 ? 1 : 0;
        EXPECT_EQ(window(shown.screen).substr(static_cast<std::size_t>(15 * place), 12),
                  "P0" + std::to_string(step.firstShown + place) + "     .PIK")
            << keys;
        EXPECT_EQ(barColumn(shown.screen), step.barColumn) << keys;
        // For example, a window that starts at entry 4 with the bar at column 61 highlights 4 + 60
        // / 15 = 8.
        const int highlighted = step.firstShown + (step.barColumn - 1) / 15;
        EXPECT_EQ(loadedPicture(run(keys + "{Enter}").screen), highlighted) << keys;
    }
}

// The chosen name is read back from the screen: a byte without a glyph of its own could never
// find its file again, so such names are listed by aliases of printable characters.
TEST_F(FileChooserTest, NamesThatCannotBeShownAreListedByAliasesThatOpenTheirFiles) {
    writePicture("GOOD.PIK", 3);
    // The literal is split because a \x escape takes in each hexadecimal digit that follows, and D
    // is one.
    writePicture(
        "B\xe9"
        "D.PIK",
        5);
    writePicture("T\tB.PIK", 6);
    writePicture(".HIDDEN.PIK", 7);
    const auto shown = run("l{Right}");  // the bar off the first entry
    EXPECT_EQ(window(shown.screen).substr(0, 12), "B_D~1   .PIK");
    EXPECT_EQ(window(shown.screen).substr(30, 30), "T_B~1   .PIK   " + std::string(15, ' '))
        << "a hidden file is not listed";
    EXPECT_EQ(loadedPicture(run("l{Enter}").screen), 5);
    EXPECT_EQ(loadedPicture(run("l{Right}{Right}{Enter}").screen), 6);
    EXPECT_EQ(loadedPicture(run("l{Right}{Right}{Right}{Enter}").screen), 6) << "the bar stays on the last name";
}

TEST_F(FileChooserTest, OnlyTheFirstTwoHundredFilesCanBeChosen) {
    for (int n = 1; n <= 205; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "F%03d.PIK", n);
        // One byte is enough, as the test only walks the list and loads none of these files.
        writeFile(name, std::string("x"));
    }
    std::string keys = "l";
    for (int i = 0; i < 210; ++i) keys += "{Right}";
    const auto result = run(keys);
    // The walk ends on F200 in the fifth place, so F196 comes first. The bar hides F200 itself,
    // which leaves F199 in the fourth place as the last readable name.
    EXPECT_EQ(window(result.screen).substr(0, 12), "F196    .PIK");
    EXPECT_EQ(window(result.screen).substr(45, 12), "F199    .PIK");
    EXPECT_EQ(barColumn(result.screen), 61);
}

TEST_F(FileChooserTest, EscapeGivesUpAndBringsThePictureBack) {
    writePicture("A.PIK", 5);
    const auto drawn = run("d666");
    const auto result = run("d666l{Esc}");
    EXPECT_EQ(result.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
}

TEST_F(FileChooserTest, ATypedNameIsFoundInAnyCase) {
    writePicture("HOUSE.PIK", 7);
    const auto typed = run("l{Tab}");
    EXPECT_EQ(typed.screen.screenMode(), 0);
    EXPECT_EQ(rowText(typed.screen, 1), "Type in file name:");
    EXPECT_EQ(loadedPicture(run("l{Tab}house.pik{Enter}").screen), 7);
    // In the typed name Escape ends the entry and keeps the text, just as Enter does; in the list
    // it gives up.
    EXPECT_EQ(loadedPicture(run("l{Tab}ho{Backspace}{Backspace}HOUSE.PIK{Esc}").screen), 7);
}

TEST_F(FileChooserTest, NothingTypedOrAMissingFileLoadsNothing) {
    writePicture("HOUSE.PIK", 7);
    const auto drawn = run("d666");
    // An empty name goes straight back to the picture, with no message and no key to strike.
    EXPECT_EQ(run("d666l{Tab}{Enter}").screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
    const auto missing = run("d666l{Tab}nothere.pik{Enter}");
    EXPECT_EQ(rowText(missing.screen, 1), kMissing);
    EXPECT_EQ(run("d666l{Tab}nothere.pik{Enter}x").screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
    EXPECT_FALSE(fileExists("NOTHERE.PIK"));
    // A path, or a name of more than eight letters before the dot, gets the same answer as a
    // missing file.
    for (const char* name : {"../house.pik", "a/b.pik", "toolongname.pik"}) {
        const auto refused = run(std::string("d666l{Tab}") + name + "{Enter}");
        EXPECT_EQ(rowText(refused.screen, 1), kMissing) << name;
    }
}

TEST_F(FileChooserTest, NoMatchingFileSaysSo) {
    writeFile("NOTES.TXT", std::string("x"));
    const auto result = run("l");
    EXPECT_EQ(rowText(result.screen, 1), kNoFiles);
    const auto back = run("d666lx");
    EXPECT_EQ(back.screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory());
}

TEST_F(FileChooserTest, EmptyFilesDoNotCount) {
    writeFile("EMPTY.PIK", std::string());
    // The message shows that the empty file was listed: with no entry at all kNoFiles would stand
    // here. It is refused only when chosen.
    EXPECT_EQ(rowText(run("l{Enter}").screen, 1), kMissing);
}

TEST_F(FileChooserTest, LeavesNoListingFileBehind) {
    writePicture("A.PIK", 1);
    // Both ways out are tried, a choice and giving up, before looking for the file under either
    // spelling.
    run("l{Enter}");
    run("l{Esc}");
    EXPECT_FALSE(fileExists("temp$$$.dir"));
    EXPECT_FALSE(fileExists("TEMP$$$.DIR"));
}

}  // namespace
}  // namespace veldris::testing
