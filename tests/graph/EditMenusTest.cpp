// The Edit menus: reversing, switching the axes, the chart frame, and the menus' own flow.
#include <gtest/gtest.h>

#include "graph/EditMenus.h"
#include "graph/FileNamePrompt.h"
#include "platform/DeviceError.h"
#include "tests/graph/GraphTestSupport.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

// Every label and value of the arrays different, so a misplaced one shows.
formats::GraphData fullData(int itemCount, int xCount, int yCount) {
    // The arrays are filled to their full length whatever the counts say, so a test can also check
    // the entries past the count. The range fields keep the values a new GraphData gives them.
    formats::GraphData data;
    data.itemCount = itemCount;
    data.xCount = xCount;
    data.yCount = yCount;
    for (int i = 0; i < formats::kMaxItems; ++i) {
        data.itemLabel[i] = "item" + std::to_string(i);
        data.itemValue[i] = static_cast<float>(i) + 0.5f;
    }
    for (int n = 0; n < formats::kMaxAxisLabels; ++n) {
        data.xLabel[n] = "x" + std::to_string(n);
        data.yLabel[n] = "y" + std::to_string(n);
        // The first index is the X label and the second the Y label, so the number tells where a
        // value came from: gridValue[2][4] is 204 and gridValue[4][2] is 402. A transposed or
        // shifted value cannot pass for the right one.
        for (int m = 0; m < formats::kMaxAxisLabels; ++m) data.gridValue[n][m] = static_cast<float>(100 * n + m);
    }
    return data;
}

// Arrays are compared over their full length, so a change past the counts also makes the data
// differ. The title and the abort mark are not compared.
bool sameData(const formats::GraphData& a, const formats::GraphData& b) {
    return a.itemCount == b.itemCount && a.itemLabel == b.itemLabel && a.itemValue == b.itemValue &&
           a.xCount == b.xCount && a.yCount == b.yCount && a.xLabel == b.xLabel && a.yLabel == b.yLabel &&
           a.gridValue == b.gridValue && a.rangeMin == b.rangeMin && a.rangeMax == b.rangeMax;
}

TEST(EditMenusDataTest, ReversingItemsTurnsTheirOrderAndTwiceRestoresIt) {
    // Counts 0 and 1 leave nothing to exchange, 2 is the smallest real exchange, and 5 has a
    // middle item that must stay: item2 remains at index 2 while item0 and item4 change places.
    for (const int count : {0, 1, 2, 5, 20}) {
        const formats::GraphData before = fullData(count, 0, 0);
        formats::GraphData data = before;
        // This range does not fit the values, which start at 0.5, so a reverse that worked the
        // range out again would be noticed below.
        data.rangeMin = -1;
        data.rangeMax = 9;
        graph::reverseItems(data);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(data.itemLabel[i], before.itemLabel[count - 1 - i]);
            EXPECT_EQ(data.itemValue[i], before.itemValue[count - 1 - i]);
        }
        // Entries past the count are not part of the list. A reverse over the whole array would
        // bring them to the front.
        for (int i = count; i < formats::kMaxItems; ++i) EXPECT_EQ(data.itemLabel[i], before.itemLabel[i]);
        EXPECT_EQ(data.rangeMin, -1);
        EXPECT_EQ(data.rangeMax, 9);
        graph::reverseItems(data);
        // The test itself changed the range, so it is put back before the whole data are compared.
        data.rangeMin = before.rangeMin;
        data.rangeMax = before.rangeMax;
        EXPECT_TRUE(sameData(data, before)) << count;
    }
}

TEST(EditMenusDataTest, ReversingXThenYEqualsReversingBothAndEachTwiceRestores) {
    // The shapes cover unequal counts both ways, a single cell, and 20 labels on both axes.
    for (const auto& [xCount, yCount] : {std::pair{3, 5}, std::pair{1, 1}, std::pair{8, 2}, std::pair{20, 20}}) {
        const formats::GraphData before = fullData(0, xCount, yCount);
        formats::GraphData data = before;
        graph::reverseXAxis(data);
        // Reversing X moves whole rows of values along with their labels. For 3 x 5,
        // gridValue[0][4] must become the old gridValue[2][4], which is 204, while the order
        // inside a row and the Y labels stay.
        EXPECT_EQ(data.xLabel[0], before.xLabel[xCount - 1]);
        EXPECT_EQ(data.gridValue[0][yCount - 1], before.gridValue[xCount - 1][yCount - 1]);
        EXPECT_EQ(data.yLabel, before.yLabel);
        graph::reverseYAxis(data);
        EXPECT_EQ(data.yLabel[0], before.yLabel[yCount - 1]);
        // After both reversals each cell holds the one opposite through the centre. For 3 x 5,
        // [0][0] becomes 204 and the middle cell [1][2] keeps 102.
        for (int x = 0; x < xCount; ++x)
            for (int y = 0; y < yCount; ++y)
                EXPECT_EQ(data.gridValue[x][y], before.gridValue[xCount - 1 - x][yCount - 1 - y]);
        graph::reverseYAxis(data);
        graph::reverseXAxis(data);
        EXPECT_TRUE(sameData(data, before)) << xCount << " x " << yCount;
    }
}

TEST(EditMenusDataTest, SwitchingTheAxesTransposesTheTableAndTwiceRestoresIt) {
    // Unequal counts are needed here: with a square table, counts that were not exchanged would go
    // unnoticed.
    const formats::GraphData before = fullData(0, 3, 5);
    formats::GraphData data = before;
    graph::switchAxes(data);
    EXPECT_EQ(data.xCount, 5);
    EXPECT_EQ(data.yCount, 3);
    EXPECT_EQ(data.xLabel, before.yLabel);
    EXPECT_EQ(data.yLabel, before.xLabel);
    // The loops run over the whole array and not just the 5 x 3 table in use, so the cells past
    // the counts must be transposed too. For example, [4][2] becomes the old [2][4], 204.
    for (int x = 0; x < formats::kMaxAxisLabels; ++x)
        for (int y = 0; y < formats::kMaxAxisLabels; ++y) EXPECT_EQ(data.gridValue[x][y], before.gridValue[y][x]);
    graph::switchAxes(data);
    EXPECT_TRUE(sameData(data, before));
}

class EditMenusTest : public GraphTest {
protected:
    // One file of each kind is written, so Enter in the file chooser takes it: the path g1d finds
    // the 2AX file with one axis, g2d the 3AX file with two.
    void SetUp() override {
        writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",1", "\"South\",2", "\"East\",3"}));
        writeFile("TABLE.3AX", fileLines({"\"T\"", "2,3", "\"a\"", "\"b\"", "\"A\"", "\"B\"", "\"C\"", "1", "2", "3",
                                          "4", "5", "6"}));
    }
};

TEST_F(EditMenusTest, TheMenusChangeTheDataAndReturnToTheChartMenu) {
    // After the title come the counts of X and Y labels, the X labels, the Y labels, and then the
    // values, all Y values of one X label before the next. Here "a" owns 1 2 3 and "b" owns 4 5 6.
    const std::string table = fileLines(
        {"\"T\"", "2,3", "\"a\"", "\"b\"", "\"A\"", "\"B\"", "\"C\"", "1", "2", "3", "4", "5", "6"});
    const std::string xReversed = fileLines(
        {"\"T\"", "2,3", "\"b\"", "\"a\"", "\"A\"", "\"B\"", "\"C\"", "4", "5", "6", "1", "2", "3"});
    const std::string yReversed = fileLines(
        {"\"T\"", "2,3", "\"a\"", "\"b\"", "\"C\"", "\"B\"", "\"A\"", "3", "2", "1", "6", "5", "4"});
    const std::string bothReversed = fileLines(
        {"\"T\"", "2,3", "\"b\"", "\"a\"", "\"C\"", "\"B\"", "\"A\"", "6", "5", "4", "3", "2", "1"});
    // Switched, each former Y label owns one value from each former X label: "A" has 1 from "a"
    // and 4 from "b", so the values run 1 4 2 5 3 6.
    const std::string switched = fileLines(
        {"\"T\"", "3,2", "\"A\"", "\"B\"", "\"C\"", "\"a\"", "\"b\"", "1", "4", "2", "5", "3", "6"});
    struct Case {
        const char* name;
        const char* keys;
        const std::string& file;
    };
    // A change returns to the chart menu, not to the Edit menu, which is why a second change
    // starts with "e" again, as in "erxery". The reverse menu opens on its first item, and Left
    // from there goes round to eXit.
    for (const Case& c :
         {Case{"X typed reverses the X axis", "erx", xReversed},
          Case{"Enter on the first item reverses the X axis", "er{Enter}", xReversed}, Case{"Y", "ery", yReversed},
          Case{"Both", "erb", bothReversed}, Case{"X then Y equals both", "erxery", bothReversed},
          Case{"Escape leaves the reverse menu without a change", "er{Esc}", table},
          Case{"the eXit item leaves without a change", "er{Left}{Enter}", table}, Case{"switch", "es", switched},
          Case{"switch twice", "eses", table}, Case{"reverse both twice", "erberb", table},
          Case{"eXit menu", "ex", table}, Case{"Escape in the Edit menu", "e{Esc}", table}})
        EXPECT_EQ(loadedTwoAxis(c.keys), c.file) << c.name;

    // With one axis there is nothing to choose, so "r" reverses at once, without a second menu.
    EXPECT_EQ(loadedOneAxis("er"), fileLines({"\"Sales\"", "\"East\",3", "\"South\",2", "\"North\",1"}));
    EXPECT_EQ(loadedOneAxis("erer"), fileLines({"\"Sales\"", "\"North\",1", "\"South\",2", "\"East\",3"}));
}

TEST_F(EditMenusTest, TheMenusShowTheirItems) {
    // The highlighted item does not read back as plain text. Moving the highlight to the right
    // lets the first item be read, and the other checks skip its 11 columns instead.
    EXPECT_EQ(rowText(run("g1d{Enter}e{Right}").screen, 1).substr(0, 11), "  Reverse  ");
    EXPECT_EQ(rowText(run("g1d{Enter}e").screen, 1).substr(11), " Edit all    Border    No Border  eXit menu");
    EXPECT_EQ(rowText(run("g2d{Enter}e").screen, 1).substr(11),
              "Switch axes  Edit all   Border    No border  eXit menu");
    EXPECT_EQ(rowText(run("g2d{Enter}er").screen, 1).substr(11), "  Y axis    Both axes     eXit");
}

TEST_F(EditMenusTest, BorderAndNoBorderChangeOnlyTheFrameSetting) {
    struct Case {
        const char* keys;
        int before, after;
    };
    // Each row gives the key, the setting before and the setting after. Choosing the border when
    // it is already on must leave it on, and leaving the menu must keep either setting.
    for (const Case& c : {Case{"b", 0, 1}, Case{"n", 1, 0}, Case{"b", 1, 1}, Case{"x", 1, 1}, Case{"{Esc}", 0, 0}}) {
        for (const bool twoAxis : {false, true}) {
            TestMachine machine;
            auto& state = machine.state();
            state.graphBorder = c.before;
            state.graph.itemCount = 2;
            // The screen is copied before the menu opens, so the comparison also shows that the
            // menu puts back the row it covered.
            const auto screen = machine.screen().dumpVideoMemory();
            // The keys are queued before the call because the menu reads them while it runs.
            machine.type(scriptKeys(c.keys));
            twoAxis ? graph::twoAxisEditMenu(state) : graph::oneAxisEditMenu(state);
            EXPECT_EQ(state.graphBorder, c.after) << c.keys;
            EXPECT_EQ(machine.screen().dumpVideoMemory(), screen) << "nothing on the screen changes";
        }
    }
}

TEST_F(EditMenusTest, AfterAFailedLoadTheEditMenuIsNotShownAndTheFlagIsReset) {
    TestMachine machine;
    auto& state = machine.state();
    state.graph.itemCount = 2;
    // The state a failed load leaves behind is set by hand, with items present, so it is the abort
    // mark and not an empty list that keeps the menu away.
    state.graph.graphAbort = formats::kGraphAborted;
    state.errorFlag = core::kFileErrorFlag;
    graph::oneAxisEditMenu(state);  // reads no key: with none left it would end the program
    EXPECT_EQ(state.graph.graphAbort, 0);
    EXPECT_EQ(state.errorFlag, 0);
    // The one-axis call has cleared the mark, so it must be set again for the two-axis menu.
    state.graph.graphAbort = formats::kGraphAborted;
    graph::twoAxisEditMenu(state);
    EXPECT_EQ(state.graph.graphAbort, 0);
}

TEST(FileNamePromptTest, TheNameIsCutToEightLettersAndDigitsInTheCaseTyped) {
    struct Case {
        const char* keys;
        const char* name;
    };
    // The cut to eight comes before the check of the characters: "abcdefgh.2AX" loses its dot and
    // is accepted, while "a.b" is refused and the name is asked for again. An empty or blank
    // answer ends the prompt with no name.
    for (const Case& c : {Case{"sales{Enter}", "sales"}, Case{"abcdefghijkl{Enter}", "abcdefgh"}, Case{"{Enter}", ""},
                          Case{" {Enter}", ""}, Case{"a.b{Enter}ok{Enter}", "ok"}, Case{"a b{Enter}{Enter}", ""},
                          Case{"abcdefgh.2AX{Enter}", "abcdefgh"}, Case{"../up{Enter}Up2{Enter}", "Up2"}}) {
        TempFolder folder;  // start-up writes VELDRIS.PAT there
        TestMachine machine;
        machine.type(scriptKeys(c.keys));
        EXPECT_EQ(graph::askFileName(machine.state(), "Name:"), c.name) << c.keys;
        // With no key left over, the refused names must have used up their second answer, and the
        // accepted ones must have asked only once.
        EXPECT_EQ(machine.host().keysLeft(), 0u) << c.keys;
    }
}

}  // namespace
}  // namespace veldris::testing
