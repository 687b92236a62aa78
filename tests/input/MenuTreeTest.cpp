/*
 * Runs the whole program on scripts of keys and reads the menus from the screen each run ends
 * with. Braces in a script name special keys, and other characters stand for themselves. Screens
 * are compared by the text of a row, by single pixels or by the whole video memory, depending on
 * whether wording, highlight or the absence of change is at stake.
 */
#include <gtest/gtest.h>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// Each item fills a cell of 11 characters, so the second starts at place 11 and the seventh at
// place 66. The substr calls below cut at these places to leave out the item under the highlight.
const std::string kMainItems = "   Pen       Shapes    Disk/print    Edit     Graph       Quit       eXit";
const std::string kStatus = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

class MenuTreeTest : public ProgramTest {
protected:
    // The item whose cell the highlight inverts: the bottom pixel row of a text cell is blank in
    // every letter, so it is lit only under the highlight.
    static int highlightedItem(const platform::ScreenDevice& screen) {
        // 0 means that no item is lit, and -1 that more than one is, so either fails a comparison
        // with an item from 1 to 7.
        int found = 0;
        // A cell of 11 characters is 88 pixels wide, and the probe sits in its middle: item 3 is
        // read at 88 * 2 + 44 = 220.
        for (int item = 1; item <= 7; ++item)
            if (screen.getPixel(88 * (item - 1) + 44, 7) == 1) found = found ? -1 : item;
        return found;
    }
};

TEST_F(MenuTreeTest, EscapeOrSlashOpensTheMainMenuWithTheFirstItemHighlighted) {
    for (const char* keys : {"{Esc}", "/"}) {
        const auto result = run(keys);
        EXPECT_EQ(rowText(result.screen, 1).substr(11), kMainItems.substr(11)) << keys;
        EXPECT_EQ(highlightedItem(result.screen), 1) << keys;
    }
    const auto result = run("{Esc}{Right}{Right}");
    EXPECT_EQ(highlightedItem(result.screen), 3);
}

TEST_F(MenuTreeTest, TheMenuTextIsWrittenExactly) {
    // With the highlight moved onto eXit, the first six items read as plain text.
    const auto result = run("{Esc}{Left}");
    EXPECT_EQ(highlightedItem(result.screen), 7);
    EXPECT_EQ(rowText(result.screen, 1).substr(0, 66), kMainItems.substr(0, 66));
}

TEST_F(MenuTreeTest, TheHighlightWrapsAndIgnoresOtherKeys) {
    EXPECT_EQ(highlightedItem(run("{Esc}{Left}").screen), 7);
    EXPECT_EQ(highlightedItem(run("{Esc}{Left}{Right}").screen), 1);
    EXPECT_EQ(highlightedItem(run("{Esc}{Up}{Down}{Home}{F1}9").screen), 1);
}

TEST_F(MenuTreeTest, EscapeAndExitLeaveEveryMenuWithoutACommand) {
    // The d66 gives the screen a drawing and a mode to lose. Equal video memory then shows that
    // the menu put back what it covered and that no command ran.
    const auto before = run("d66");
    for (const char* keys : {"{Esc}{Esc}", "{Esc}x", "{Esc}X", "{Esc}{Left}{Enter}", "/P{Esc}", "/PX", "/S{Esc}", "/SX",
                             "/D{Esc}", "/DX", "/E{Esc}", "/EX", "/p{Esc}"}) {
        const auto result = run(std::string("d66") + keys);
        EXPECT_EQ(result.screen.dumpVideoMemory(), before.screen.dumpVideoMemory()) << keys;
    }
}

TEST_F(MenuTreeTest, ThePenMenuChangesTheModeAtOnce) {
    struct Case {
        const char* keys;
        const char* label;
    };
    // Move is also the mode of a new run, so the Move case first goes to Draw; otherwise it would
    // pass without the menu doing anything.
    for (const Case& c :
         {Case{"/PD", "Draw"}, Case{"/PE", "Erase"}, Case{"d/PM", "Move"}, Case{"/{Enter}{Right}{Enter}", "Draw"}}) {
        const auto result = run(c.keys);
        // The last four characters of kStatus are the word Move, cut off to make room for the
        // label of the case.
        EXPECT_EQ(rowText(result.screen, 1), kStatus.substr(0, kStatus.size() - 4) + c.label) << c.keys;
    }
}

TEST_F(MenuTreeTest, AChosenCommandRunsInTheSamePass) {
    struct Case {
        const char* keys;
        int row;
        std::string text;
    };
    // No key follows the menu letters, so the expected text can be there only if the command began
    // without waiting for another key.
    for (const Case& c : {
             Case{"/Q", 1, "Do you want to save the picture(s) before quitting?"},
             Case{"/PP", 1, "  1 pixel   3 pixels   5 pixels"},
             Case{"/DS", 1, "Screen Page  1  File Name:"},
             Case{"/DL", 1, "No files are available.  Strike any key to continue program."},
             Case{"/ER", 1, "Reverse screen colors? [ Y / N ]"},
             Case{"/EB", 1, "Blank the screen?  [Y / N ]"},
             Case{"/EP", 1, "  page 1     page 2     page 3"},
         }) {
        const auto result = run(c.keys);
        // Menus show their first item inverted: compare from the second item on.
        EXPECT_EQ(rowText(result.screen, c.row).substr(11), c.text.substr(11)) << c.keys;
    }
    const auto blankPen = run("/PBx");
    EXPECT_EQ(litPixels(blankPen.screen, 0, 0, 639, 199), 0) << "pen and status line hidden";
    const auto shell = run("/DD");
    EXPECT_EQ(shell.screen.screenMode(), 0);
    // The first 41 characters end with the equals sign and its blank; the path after them is left
    // out of the comparison.
    EXPECT_EQ(rowText(shell.screen, 1).substr(0, 41), "Type EXIT to return to program... Path = ");
}

TEST_F(MenuTreeTest, ALetterOrEnterEndsTheMenuAtOnce) {
    const auto byLetter = run("{Esc}p");
    const auto byEnter = run("{Esc}{Enter}");
    // Equal memory proves that both ways lead to the same screen, and the text check below proves
    // that it is the Pen menu.
    EXPECT_EQ(byLetter.screen.dumpVideoMemory(), byEnter.screen.dumpVideoMemory());
    EXPECT_EQ(rowText(byLetter.screen, 1).substr(11, 30),
              std::string("   Move       Draw       Erase    Tile Area  Pen Width  Blank Pen    eXit").substr(11, 30));
}

}  // namespace
}  // namespace veldris::testing
