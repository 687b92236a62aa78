// The two-axis forms typed through the headless program: labels, the grid and the counts.
#include <gtest/gtest.h>

#include "graph/TwoAxisEntry.h"
#include "tests/graph/GraphTestSupport.h"

namespace veldris::testing {
namespace {

// Types key sequences into the program and checks the two-axis forms, either on the screen where
// the keys stop or in the file saved afterwards. The questions for the two counts come first, then
// the X labels, the Y labels and the grid, each left with Esc, and last a title ended with Enter.
// A sequence therefore needs its three Esc keys and the final Enter before there is a file to
// compare. Expected files are put together by a helper that quotes the title and labels and leaves
// counts and values bare.
const std::string kGraphMenu = "   2 axes     1 axis      eXit";

// Adds nothing to its base; the separate name groups these tests.
class TwoAxisEntryTest : public GraphTest {};

// Lines of a saved two-axis file: title, counts, labels, values.
std::string table(const std::string& title, int xCount, int yCount, const std::vector<std::string>& labels,
                  const std::vector<std::string>& values) {
    // The X labels come before the Y labels, and the values go row by row, with the Y index
    // running fastest. A table of 2 by 3 thus has five labels and six values.
    std::vector<std::string> lines{"\"" + title + "\"", std::to_string(xCount) + "," + std::to_string(yCount)};
    for (const auto& label : labels) lines.push_back("\"" + label + "\"");
    lines.insert(lines.end(), values.begin(), values.end());
    return fileLines(lines);
}

TEST_F(TwoAxisEntryTest, TheFormsShowLabelsThenTheGrid) {
    const auto xForm = run("g2k2{Enter}3{Enter}North");
    EXPECT_EQ(rowText(xForm.screen, 1), " Type in X-Axis labels.  Strike [ESC] when done.");
    EXPECT_EQ(rowText(xForm.screen, 4), "X-Axis number  1  Name: North");
    EXPECT_EQ(rowText(xForm.screen, 5), "X-Axis number  2  Name:");
    EXPECT_EQ(rowText(xForm.screen, 6), "");
    const auto yForm = run("g2k2{Enter}3{Enter}North{Esc}");
    EXPECT_EQ(rowText(yForm.screen, 1), " Type in Y-Axis labels.  Strike [ESC] when done.");
    EXPECT_EQ(rowText(yForm.screen, 6), "Y-Axis number  3  Name:");
    // Label n stands on row n + 3 of its form, while the grid's rows are two apart, on 5 and 7.
    // Its fields start every nine columns, at 10, 19 and 28.
    const auto grid = run("g2k2{Enter}3{Enter}North{Down}South{Esc}A{Down}B{Down}C{Esc}");
    EXPECT_EQ(rowText(grid.screen, 1), " Type values into the grid. Cursor keys move to another field. [ESC]: Done.");
    EXPECT_EQ(rowText(grid.screen, 3), "         A        B        C");
    EXPECT_EQ(rowText(grid.screen, 5), "North    0        0        0");
    EXPECT_EQ(rowText(grid.screen, 7), "South    0        0        0");
    EXPECT_EQ(grid.screen.cell(3, 80).bg, 7) << "the frame is black on white";
    EXPECT_EQ(grid.screen.cell(21, 8).bg, 7);
    EXPECT_EQ(grid.screen.cell(5, 9).bg, 0);
    // The highlight covers all nine columns of the field, one more than the eight that can be
    // typed into, and ends just before the next field at column 19.
    for (int column = 10; column <= 18; ++column) EXPECT_EQ(grid.screen.cell(5, column).bg, 7) << "the current field";
    EXPECT_EQ(grid.screen.cell(5, 19).bg, 0);
}

TEST_F(TwoAxisEntryTest, TypedDataAreWhatTheFormsShow) {
    struct Case {
        const char* name;
        const char* keys;
        std::string file;
    };
    // Keys overwrite and do not insert. In the second case three Lefts stop at the first cell, X
    // replaces A, and Y lands two cells further on, giving "XB Y". In the label of twelve letters,
    // K and L in turn replace the tenth, so it ends in L. In the Enter case the second Enter,
    // pressed on the last row, stays on that row, so 9 replaces the 6 just typed. The refused
    // 1E+39 leaves the field at its earlier 0.
    const std::vector<Case> cases{
        {"a table of 2 by 3",
         "2{Enter}3{Enter}N{Enter}S{Esc}A{Enter}B{Enter}C{Esc}1{Tab}2{Tab}3{Enter}4{Tab}5{Tab}6{Esc}T{Enter}",
         table("T", 2, 3, {"N", "S", "A", "B", "C"}, {"1", "2", "3", "4", "5", "6"})},
        {"label keys: Up and Down stay in range, Left and Right move in the field",
         "2{Enter}1{Enter}{Up}AB{Left}{Left}{Left}X{Right}{Right}Y{Down}{Down}Q{Esc}{Esc}{Esc}{Enter}",
         table("", 2, 1, {"XB Y", "Q", ""}, {"0", "0"})},
        {"a label stops at its 10th cell, Backspace blanks",
         "1{Enter}1{Enter}ABCDEFGHIJKL{Esc}xy{Backspace}{Backspace}{Backspace}z{Esc}{Esc}{Enter}",
         table("", 1, 1, {"ABCDEFGHIL", "z"}, {"0"})},
        {"a Tab in a label is written into it", "1{Enter}1{Enter}a{Tab}b{Esc}{Esc}{Esc}{Enter}",
         table("", 1, 1, {"a\tb", ""}, {"0"})},
        {"grid: Right on the last column and Down on the last row do nothing",
         "2{Enter}2{Enter}{Esc}{Esc}{Right}{Right}7{Down}{Down}8{Esc}{Enter}",
         table("", 2, 2, {"", "", "", ""}, {"0", "7", "0", "8"})},
        {"grid: Left from the first column stays, Shift+Tab goes left, Home goes to the first cell",
         "2{Enter}2{Enter}{Esc}{Esc}{Left}1{Tab}{Down}2{Shift+Tab}3{Home}4{Esc}{Enter}",
         table("", 2, 2, {"", "", "", ""}, {"4", "0", "3", "2"})},
        {"grid: Enter goes to the first field of the next row, Up stays on the first row",
         "2{Enter}2{Enter}{Esc}{Esc}{Up}{Tab}5{Enter}6{Enter}9{Esc}{Enter}",
         table("", 2, 2, {"", "", "", ""}, {"0", "5", "9", "0"})},
        {"grid: typing stops at the 8th cell, Backspace stops at the field's start",
         "1{Enter}1{Enter}{Esc}{Esc}123456789{Esc}{Enter}", table("", 1, 1, {"", ""}, {"1.234568E+07"})},
        {"grid: Backspace", "1{Enter}1{Enter}{Esc}{Esc}12{Backspace}{Backspace}{Backspace}3{Esc}{Enter}",
         table("", 1, 1, {"", ""}, {"3"})},
        {"grid: a number too large for single precision is refused", "1{Enter}1{Enter}{Esc}{Esc}1E+39{Esc}{Enter}",
         table("", 1, 1, {"", ""}, {"0"})},
    };
    for (const Case& c : cases) EXPECT_EQ(typedTwoAxis(c.keys), c.file) << c.name;
}

TEST_F(TwoAxisEntryTest, WithMoreThanSixXAxisLabelsTheyAreCutToEight) {
    const std::string nine = "ABCDEFGHI";
    auto keysFor = [&](int xCount) {
        // The same nine letters go into the first X label and the first Y label; the others stay
        // empty.
        return std::to_string(xCount) + "{Enter}1{Enter}" + nine + "{Esc}" + nine + "{Esc}{Esc}{Enter}";
    };
    const std::string six = typedTwoAxis(keysFor(6));
    // The empty label after the nine letters identifies them as an X label, because the single Y
    // label is followed by a value. The check for seven uses an empty label in front to find the Y
    // label instead.
    EXPECT_NE(six.find("\"" + nine + "\"\r\n\"\"\r\n"), std::string::npos) << six;
    const std::string seven = typedTwoAxis(keysFor(7));
    EXPECT_NE(seven.find("7,1\r\n\"ABCDEFGH\"\r\n"), std::string::npos) << seven;
    EXPECT_NE(seven.find("\"\"\r\n\"" + nine + "\"\r\n"), std::string::npos)
        << "Y-axis labels are never cut: " << seven;
    // Eight Y labels show that their own number does not cause a cut either.
    const std::string manyY = typedTwoAxis("1{Enter}8{Enter}{Esc}" + nine + "{Esc}{Esc}{Enter}");
    EXPECT_NE(manyY.find("\"" + nine + "\""), std::string::npos) << manyY;
}

TEST_F(TwoAxisEntryTest, TheCountsAreRoundedAndAskedAgainBothWhenOutOfRange) {
    struct Case {
        const char* answers;
        int xCount, yCount;  // -1: asked again
    };
    // Halves go to the even number: 2.5 becomes 2, 3.5 becomes 4 and 1.5 becomes 2. Counts up to 8
    // are accepted. A bad X count is refused before Y is asked, and a bad Y count also discards
    // the good X count.
    for (const Case& c : {Case{"2.5{Enter}3.5{Enter}", 2, 4}, Case{"1.5{Enter}0.6{Enter}", 2, 1},
                          Case{"8{Enter}8{Enter}", 8, 8}, Case{"9{Enter}", -1, -1}, Case{"2{Enter}9{Enter}", -1, -1},
                          Case{"-1{Enter}", -1, -1}, Case{"1E+10{Enter}", -1, -1}}) {
        const auto result = run(std::string("g2k") + c.answers);
        if (c.xCount < 0) {
            EXPECT_EQ(rowText(result.screen, 1), "How many X-Axis labels? (Enter no value to exit)") << c.answers;
            // The blank second row shows that the questions start again from X, even when Y was
            // the one refused.
            EXPECT_EQ(rowText(result.screen, 2), "") << c.answers;
            // A refused count opens no form and saves nothing, so the checks below do not apply.
            continue;
        }
        // The last X-axis label row, and none after it.
        EXPECT_EQ(rowText(result.screen, c.xCount + 3).substr(0, 17),
                  "X-Axis number  " + std::to_string(c.xCount) + " ")
            << c.answers;
        EXPECT_EQ(rowText(result.screen, c.xCount + 4), "") << c.answers;
        // The X form shows only the first count, so a second run is taken through to the file,
        // whose counts line gives both.
        const std::string saved = typedTwoAxis(std::string(c.answers) + "{Esc}{Esc}{Esc}{Enter}");
        EXPECT_NE(saved.find("\r\n" + std::to_string(c.xCount) + "," + std::to_string(c.yCount) + "\r\n"),
                  std::string::npos)
            << c.answers;
    }
}

TEST_F(TwoAxisEntryTest, TheYQuestionIsAskedEvenAfterAnEmptyX) {
    const auto result = run("g2k{Enter}");
    EXPECT_EQ(rowText(result.screen, 2), "How many Y-Axis labels? (Enter no value to exit)");
    // One zero or empty count is enough to give up the entry, whichever of the two it is, and the
    // program returns to the menu before the forms.
    for (const char* answers : {"{Enter}{Enter}", "3{Enter}0{Enter}", "0{Enter}3{Enter}"}) {
        const auto none = run(std::string("g2k") + answers);
        EXPECT_EQ(none.screen.screenMode(), 2) << answers;
        EXPECT_EQ(rowText(none.screen, 1).substr(11), kGraphMenu.substr(11)) << "no chart menu: " << answers;
    }
}

TEST_F(TwoAxisEntryTest, TheLastFieldOfAFullRowCanBeTyped) {
    // Seven Tabs reach the eighth field and the eighth Tab has nowhere to go, so the 9 must still
    // land in the last field.
    const std::string keys = "1{Enter}8{Enter}{Esc}{Esc}" + std::string("{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}") +
                             "9{Esc}{Enter}";
    EXPECT_EQ(typedTwoAxis(keys),
              table("", 1, 8, std::vector<std::string>(9, ""), {"0", "0", "0", "0", "0", "0", "0", "9"}));
}

TEST_F(TwoAxisEntryTest, AValueTooLongForItsCellsIsShownShorterAndKeptWhenLeftAsItIs) {
    // Eight cells have to hold the sign too, so the negative value loses one more digit than the
    // positive one. A fraction drops its leading zero to save a cell.
    EXPECT_EQ(graph::gridText(12345678.0f), "1.23E+07");
    EXPECT_EQ(graph::gridText(-12345678.0f), "-1.2E+07");
    EXPECT_EQ(graph::gridText(-0.0001234f), "-.000123");
    EXPECT_EQ(graph::gridText(-123456.7f), "-123457");
    EXPECT_EQ(graph::gridText(1.4e-45f), "1.4E-45");
    EXPECT_EQ(graph::gridText(-1.4e-45f), "-1.4E-45");
    EXPECT_EQ(graph::gridText(1234567.0f), "1234567");
    EXPECT_EQ(graph::gridText(-1234567.0f), "-1234567");
    EXPECT_EQ(graph::gridText(0.25f), ".25");
    // Extremes of size and sign must all keep within the eight cells, or a value would run into
    // the next field.
    for (const float value : {3.4e38f, -3.4e38f, 1.4e-45f, -1.4e-45f, -1.234568e-12f, 0.3333333f})
        EXPECT_LE(graph::gridText(value).size(), 8u) << value;

    writeFile("BIG.3AX", table("t", 1, 2, {"x", "a", "b"}, {"1.234568E+07", "-.0001234"}));
    const auto grid = run("g2d{Enter}ee{Esc}{Esc}");
    EXPECT_EQ(rowText(grid.screen, 5), "x        1.23E+07 -.000123");
    // Leaving a field untouched must not read its shortened text back: 1.23E+07 would otherwise
    // replace 1.234568E+07 in the file.
    EXPECT_EQ(loadedTwoAxis("ee{Esc}{Esc}{Esc}{Enter}"),
              table("t", 1, 2, {"x", "a", "b"}, {"1.234568E+07", "-.0001234"}))
        << "the values left as shown are kept exactly";
    // The seven blanks after the 5 overwrite the rest of the eight characters shown, so nothing of
    // -.000123 is left behind the new digit. The first field is only passed over and keeps its
    // exact value.
    EXPECT_EQ(loadedTwoAxis("ee{Esc}{Esc}{Tab}5       {Esc}{Enter}"),
              table("t", 1, 2, {"x", "a", "b"}, {"1.234568E+07", "5"}));
}

TEST_F(TwoAxisEntryTest, MoreThanEightLabelsFromAFileCannotBeEdited) {
    std::vector<std::string> labels;
    for (int x = 1; x <= 9; ++x) labels.push_back("x" + std::to_string(x));
    labels.push_back("y");
    // Nine X labels are one more than the forms accept when typed, but a file may hold them.
    const std::string file = table("t", 9, 1, labels, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    writeFile("WIDE.3AX", file);
    const auto shown = run("g2d{Enter}ee");
    EXPECT_EQ(rowText(shown.screen, 1), "Two many variables to edit in this file.  Strike any key to exit.");
    // The q only answers the message. The file saved afterwards equals the one loaded, so the
    // refusal neither cuts labels nor drops values.
    EXPECT_EQ(loadedTwoAxis("eeq"), file) << "one key, and the data are unchanged";
}

}  // namespace
}  // namespace veldris::testing
