// The one-axis form typed through the headless program: fields, keys, read-back and the count.
#include <gtest/gtest.h>

#include "graph/OneAxisEntry.h"
#include "platform/DeviceError.h"
#include "tests/graph/GraphTestSupport.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

// Checks the one-axis form from three sides. Some tests run the whole program from a key script
// and read the text rows left on the screen when the keys run out. Others finish the form, save
// from the chart menu and compare the text of the saved file, so a field counts as right only if
// it was also read back from the screen correctly. The last three call the form or its count
// question directly on a TestMachine, to see the value range and the kept picture in the program
// state.
const std::string kCountPrompt = "How many data items [1 TO 20]? (Enter no value to exit)";
const std::string kGraphMenu = "   2 axes     1 axis      eXit";

class OneAxisEntryTest : public GraphTest {};

TEST_F(OneAxisEntryTest, TheFormShowsOneRowPerItem) {
    // The script stops inside the label field, without Escape, so the form itself is what stays on
    // the screen. Item n stands on row n + 2, and row 23 is blank until Escape moves on to the
    // title.
    const auto result = run("g1k2{Enter}North");
    EXPECT_EQ(result.screen.screenMode(), 0);
    EXPECT_EQ(rowText(result.screen, 1), "Type in label names and values. Strike [ESCAPE] when done.");
    EXPECT_EQ(rowText(result.screen, 3), "Label name no.  1   North         Value: 0");
    EXPECT_EQ(rowText(result.screen, 4), "Label name no.  2                 Value: 0");
    EXPECT_EQ(rowText(result.screen, 5), "");
    EXPECT_EQ(rowText(result.screen, 23), "");
    const auto title = run("g1k2{Enter}{Esc}");
    EXPECT_EQ(rowText(title.screen, 23), "Title of graph:");
    // Columns 20 to 79 are the title's 60 cells, the same limit that cuts a longer title from a
    // file.
    EXPECT_EQ(title.screen.cell(23, 20).bg, 7) << "the title field is black on white";
    EXPECT_EQ(title.screen.cell(23, 79).bg, 7);
    EXPECT_EQ(title.screen.cell(23, 80).bg, 0);
}

TEST_F(OneAxisEntryTest, TypedDataAreWhatTheFormShows) {
    struct Case {
        const char* name;
        const char* keys;
        std::vector<std::string> lines;
    };
    // Each script answers the count first and ends by closing the title with Enter or Escape;
    // otherwise the keys that save the file would be typed into the title. Typing overwrites cells
    // and does not insert: in {Tab}42{Tab}9 the second Tab returns to the first value cell, 9
    // replaces the 4, and 92 is read. In the same way {Tab}12{Down}3{Up}4 comes back to the start
    // of 12 and leaves 42.
    const std::vector<Case> cases{
        {"two items",
         "2{Enter}North{Tab}12.5{Enter}South{Tab}-3{Esc}Sales{Enter}",
         {"\"Sales\"", "\"North\",12.5", "\"South\",-3"}},
        {"a 13th character overwrites the 12th cell",
         "1{Enter}ABCDEFGHIJKLM{Esc}{Enter}",
         {"\"\"", "\"ABCDEFGHIJKM\",0"}},
        {"Backspace stops at the first cell and blanks it",
         "1{Enter}AB{Backspace}{Backspace}{Backspace}X{Esc}{Enter}",
         {"\"\"", "\"X\",0"}},
        {"Backspace blanks the cell before the cursor", "1{Enter}ABC{Backspace}{Esc}{Enter}", {"\"\"", "\"AB\",0"}},
        {"Right, Left and Shift+Tab jump between the fields",
         "1{Enter}{Right}5{Left}L{Shift+Tab}7{Esc}{Enter}",
         {"\"\"", "\"L\",7"}},
        {"Tab goes to the start of the value field", "1{Enter}{Tab}42{Tab}9{Esc}{Enter}", {"\"\"", "\"\",92"}},
        {"Up stays on the first row, Down on the last",
         "2{Enter}{Up}A{Down}{Down}B{Esc}{Enter}",
         {"\"\"", "\"A\",0", "\"B\",0"}},
        {"Down keeps the field and goes to its start",
         "2{Enter}{Tab}12{Down}3{Up}4{Esc}{Enter}",
         {"\"\"", "\"\",42", "\"\",3"}},
        {"with one item Enter stays on it and goes to the label",
         "1{Enter}{Tab}3{Enter}Z{Esc}{Enter}",
         {"\"\"", "\"Z\",3"}},
        {"typing a value stops at the 12th cell",
         "1{Enter}{Tab}1234567890123{Esc}{Enter}",
         {"\"\"", "\"\",1.234568E+11"}},
        {"a label of blanks only is empty", "1{Enter}   {Esc}{Enter}", {"\"\"", "\"\",0"}},
        {"leading and inner blanks of a label stay", "1{Enter} a  b {Esc}{Enter}", {"\"\"", "\" a  b\",0"}},
        {"text after a number is passed over",
         "2{Enter}{Tab}12abc{Enter}{Tab}abc{Esc}{Enter}",
         {"\"\"", "\"\",12", "\"\",0"}},
        {"a number too large for single precision is refused", "1{Enter}{Tab}1E+39{Esc}{Enter}", {"\"\"", "\"\",0"}},
        {"the title loses its outer blanks, not its inner ones",
         "1{Enter}{Esc}  two  words  {Enter}",
         {"\"two  words\"", "\"\",0"}},
        {"Escape ends the title too", "1{Enter}{Esc}T{Esc}", {"\"T\"", "\"\",0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(typedOneAxis(c.keys), fileLines(c.lines)) << c.name;
}

TEST_F(OneAxisEntryTest, TheCountIsAskedAgainUntilItIsBetween0And20) {
    struct Case {
        const char* answer;
        int rows;  // item rows of the form; -1 when the question is asked again
    };
    // Fractions are cut off, not rounded: 2.9 gives 2 and 3.5 gives 3. 1E+10 does not fit a 32-bit
    // integer, so it has to be refused by its size as a number. With 20 items the last row is 22,
    // which just leaves row 23 free for the title.
    for (const Case& c : {Case{"25", -1}, Case{"-1", -1}, Case{"1E+10", -1}, Case{"21", -1}, Case{"2.9", 2},
                          Case{"2.5", 2}, Case{"3.5", 3}, Case{"20", 20}, Case{"1", 1}, Case{"3abc", 3}}) {
        const auto result = run(std::string("g1k") + c.answer + "{Enter}");
        if (c.rows < 0) {
            EXPECT_EQ(rowText(result.screen, 1), kCountPrompt) << c.answer;
            EXPECT_EQ(rowText(result.screen, 2), "") << "the screen is cleared before asking again";
            continue;
        }
        // The blank after the number keeps item 2 from matching item 20.
        const std::string last = "Label name no.  " + std::to_string(c.rows) + " ";
        EXPECT_EQ(rowText(result.screen, c.rows + 2).substr(0, last.size()), last) << c.answer;
        EXPECT_EQ(rowText(result.screen, c.rows + 3), "") << c.answer;
    }
}

TEST_F(OneAxisEntryTest, TheNextTextScreenIsWhiteOnBlackAgain) {
    // The title field is black on white; the form leaves no such colours behind it.
    for (const char* keys : {"g1k1{Enter}{Esc}{Enter}x1k", "g2k1{Enter}1{Enter}{Esc}{Esc}{Esc}{Enter}x1k"}) {
        // After the title, x leaves the chart menu for the graph menu, and 1k asks for a count
        // again. Cell (10, 40) lies away from the prompt, so it shows the colour the screen was
        // cleared with.
        const auto result = run(keys);
        ASSERT_EQ(rowText(result.screen, 1), kCountPrompt) << keys;
        EXPECT_EQ(result.screen.cell(1, 1).fg, 7) << keys;
        EXPECT_EQ(result.screen.cell(1, 1).bg, 0) << keys;
        EXPECT_EQ(result.screen.cell(10, 40).bg, 0) << keys;
    }
}

TEST_F(OneAxisEntryTest, AnEmptyCountShowsNoFormAndNoChartMenu) {
    for (const char* answer : {"{Enter}", "0{Enter}", "abc{Enter}"}) {
        const auto result = run(std::string("g1k") + answer);
        // Mode 2 is the graph menu's screen; the form would have left mode 0. Text without a
        // number counts as no value, just like 0.
        EXPECT_EQ(result.screen.screenMode(), 2) << answer;
        EXPECT_EQ(rowText(result.screen, 1).substr(11), kGraphMenu.substr(11)) << answer;
    }
}

TEST_F(OneAxisEntryTest, AValueShownLongerThanTheTypingCellsReadsBackWhole) {
    // The value takes 13 characters, one more than the 12 typing cells. Cut to 12 it would read
    // -1.234568E+1, which is -12.34568.
    writeFile("LONG.2AX", fileLines({"\"t\"", "\"a\",-1.234568E+12"}));
    EXPECT_EQ(loadedOneAxis("ee{Esc}{Enter}"), fileLines({"\"t\"", "\"a\",-1.234568E+12"}));
}

TEST_F(OneAxisEntryTest, ALongerLabelOrTitleFromAFileKeepsWhatFitsTheField) {
    writeFile("LONG.2AX", fileLines({"\"" + std::string(65, 'T') + "\"", "\"ABCDEFGHIJKLMNOP\",1"}));
    EXPECT_EQ(loadedOneAxis("ee{Esc}{Enter}"), fileLines({"\"" + std::string(60, 'T') + "\"", "\"ABCDEFGHIJKL\",1"}));
    // The second load finds LONG.2AX again because loadedOneAxis deletes OUT.2AX before it runs.
    EXPECT_EQ(loadedOneAxis(""), fileLines({"\"" + std::string(65, 'T') + "\"", "\"ABCDEFGHIJKLMNOP\",1"}))
        << "without the form the file's texts stay whole";
}

TEST_F(OneAxisEntryTest, TheRangeOfTheValuesAlwaysIncludesZero) {
    struct Case {
        const char* keys;
        float rangeMin, rangeMax;
    };
    for (const Case& c :
         {Case{"{Tab}5{Enter}{Tab}-2{Enter}{Tab}7{Esc}{Enter}", -2, 7}, Case{"{Tab}3{Enter}{Tab}4{Esc}{Enter}", 0, 4},
          Case{"{Tab}-1{Enter}{Tab}-6{Esc}{Enter}", -6, 0}}) {
        TestMachine machine;
        auto& graph = machine.state().graph;
        graph.itemCount = 3;
        // Limits wider than any typed value show that the range is worked out afresh: if the old
        // limits were merely widened, -100 and 100 would remain. Values 3 and 4 must give 0 to 4,
        // and -1 and -6 must give -6 to 0.
        graph.rangeMin = -100;
        graph.rangeMax = 100;
        machine.screen().setScreenMode(0);
        // The keys are queued before the call because the form reads them while it runs. Escape
        // and Enter at the end close the form and the title, so the call returns instead of
        // throwing ProgramEnd.
        machine.type(scriptKeys(c.keys));
        graph::oneAxisEntry(machine.state());
        EXPECT_EQ(graph.rangeMin, c.rangeMin) << c.keys;
        EXPECT_EQ(graph.rangeMax, c.rangeMax) << c.keys;
    }
}

TEST_F(OneAxisEntryTest, WhileTheFormIsShownTheRescueKeepsThePicture) {
    TestMachine machine;
    auto& state = machine.state();
    machine.screen().fillBox(100, 50, 200, 100, 1);
    // The block starts at pixel row 8, below the status row. It is taken before the call because
    // the form switches to text mode, where the picture can no longer be read from the screen.
    const auto picture = machine.screen().getBlock(0, 8, 639, 199);
    machine.type(scriptKeys("1{Enter}abc"));
    // The count 1 is accepted and the call goes on reading keys for the form; they run out after
    // abc, which ends the program there.
    EXPECT_THROW(graph::askItemCount(state), platform::ProgramEnd);
    EXPECT_EQ(machine.screen().screenMode(), 0);
    EXPECT_TRUE(state.pictureHeld);
    EXPECT_EQ(state.screenSave.bytes(), picture.bytes());
}

TEST_F(OneAxisEntryTest, EditAllKeepsTheChartOnTheScreenForTheRescue) {
    TestMachine machine;
    auto& state = machine.state();
    machine.screen().fillBox(300, 20, 400, 190, 1);  // the chart the form covers
    const auto chart = machine.screen().getBlock(0, 8, 639, 199);
    // With the store emptied, a match at the end can only come from what oneAxisEntry itself kept.
    state.screenSave = platform::BlockImage{};  // nothing kept before
    // No count question comes before this call, so the number of rows must be set by hand.
    state.graph.itemCount = 2;
    machine.type(scriptKeys("ab"));
    EXPECT_THROW(graph::oneAxisEntry(state), platform::ProgramEnd);
    EXPECT_EQ(machine.screen().screenMode(), 0);
    EXPECT_TRUE(state.pictureHeld);
    EXPECT_EQ(state.screenSave, chart);
}

}  // namespace
}  // namespace veldris::testing
