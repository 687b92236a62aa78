// The rules of the four bar charts, read back at the pixels that show them: where the zero line
// goes, when a bar is only outlined, what no data and the limits of single precision draw. The
// layout of whole charts is in the scenario pictures (tests/scenarios/chart_*), where the labels
// go in ChartLabelsTest.
#include <gtest/gtest.h>

#include <limits>

#include "graph/BarCharts.h"
#include "graph/ChartFrame.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

class BarChartsTest : public ChartTest {
protected:
    // Nothing of a chart outside its layout: the status row is blank, the viewport and the
    // world window are gone (a pixel set afterwards lands on the screen pixel).
    void expectChartEnded() {
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
        const int before = pixel(screen(), 0, 0);
        screen().setPixel(0, 0, 1 - before);
        EXPECT_EQ(pixel(screen(), 0, 0), 1 - before) << "no viewport or world window is left";
        screen().setPixel(0, 0, before);
    }
};

// --- two-axis vertical bars: viewport (80, 32)-(636, 159), x in pixels, y from rangeMin up.

TEST_F(BarChartsTest, TwoAxisVerticalBarsOfANegativeValueHangBelowTheZeroLine) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{-4}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(graph().rangeMin, -4);
    EXPECT_EQ(graph().rangeMax, 1) << "the maximum starts at 1";
    // y from -4 (row 159) to 1 (row 32): 25.4 rows a unit, the zero line at row 57.
    EXPECT_EQ(pixelColumn(screen(), 300, 55, 59), "..###");
    EXPECT_EQ(pixel(screen(), 300, 159), 1);
    EXPECT_EQ(litPixels(screen(), 138, 57, 578, 159), 441 * 103);
}

TEST_F(BarChartsTest, TwoAxisVerticalBarsOfZerosAreFlatLinesOnTheBottomEdge) {
    state().graphBorder = 0;
    twoAxis({"A", "B"}, {"C"}, {{0}, {0}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(graph().rangeMax, 1);
    // Gap 116 / 3, width 220: the first bar from 118.67 to 338.67, the second from 377.33 on.
    EXPECT_EQ(pixelRow(screen(), 159, 117, 121), "..###");
    EXPECT_EQ(pixelRow(screen(), 159, 337, 341), "####.") << "340 is a dot of the zero line";
    EXPECT_EQ(litPixels(screen(), 80, 135, 636, 158), 0) << "nothing above the zero line";
}

TEST_F(BarChartsTest, ABarOfExactlyOneFiftiethOfTheSpanIsOutlinedOnly) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B", "C"}, {{50, 1}});
    graph::twoAxisVerticalBars(state());
    // The second bar from 358 to 578, from row 156 (value 1) to 159: an empty outline.
    EXPECT_EQ(pixelRow(screen(), 156, 358, 578), std::string(221, '#'));
    EXPECT_EQ(pixelRow(screen(), 157, 358, 362), "#....");
    EXPECT_EQ(pixelColumn(screen(), 578, 155, 159), ".####");
    EXPECT_EQ(litPixels(screen(), 359, 157, 577, 158), 0);
    // Its legend cell has its tile all the same (tile 2: every other row).
    EXPECT_EQ(pixelColumn(screen(), 360, 187, 192), ".#.#.#");
}

// --- two-axis horizontal bars: viewport (100, 32)-(590, 152), x from rangeMin to rangeMax,
// y from 56 (top) to 277 (bottom).

TEST_F(BarChartsTest, TwoAxisHorizontalBarsOfNegativeValuesEndAtTheRightEdge) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{-10}});
    graph::twoAxisHorizontalBars(state());
    EXPECT_EQ(graph().rangeMin, -10);
    EXPECT_EQ(graph().rangeMax, 0);
    // The zero line is the right edge: the bar runs from the left edge to it.
    EXPECT_EQ(pixelRow(screen(), 100, 99, 101), ".##");
    EXPECT_EQ(pixelRow(screen(), 100, 589, 591), "##.");
    EXPECT_EQ(pixelColumn(screen(), 590, 32, 42), "#.......#..") << "the zero grid line";
}

// --- one-axis horizontal bars: viewport (100, 34)-(600, 184), y from 0 to itemCount downwards.

TEST_F(BarChartsTest, OneAxisHorizontalBarsOfTwentyItemsOverlapTheirLabelsByXor) {
    state().graphBorder = 0;
    std::vector<std::pair<std::string, float>> items;
    for (int i = 0; i < 20; ++i) items.emplace_back(std::string(1, static_cast<char>('A' + i)), 1);
    oneAxis(items);
    graph::oneAxisHorizontalBars(state());
    // Slots of 7.5 rows: the first label's text on rows 34-41, the second's (put at 40.5, so 40,
    // a blank row on top) on rows 41-48: row 41 holds both, combined by Xor.
    const auto& font = platform::font8x8();
    for (int row = 0; row < 7; ++row) {
        std::string marks;
        for (int b = 0; b < 8; ++b) marks += (font['A'][static_cast<std::size_t>(row)] & (0x80 >> b)) ? '#' : '.';
        EXPECT_EQ(pixelRow(screen(), 34 + row, 90, 97), marks) << row;
    }
    std::string shared;
    for (int b = 0; b < 8; ++b) shared += ((font['A'][7] ^ font['B'][0]) & (0x80 >> b)) ? '#' : '.';
    EXPECT_EQ(pixelRow(screen(), 41, 90, 97), shared);
    expectChartEnded();
}

// --- what all four share.

using Chart = void (*)(core::ProgramState&);
struct NamedChart {
    const char* name;
    Chart draw;
    bool twoAxis;
};
const NamedChart kBarCharts[] = {{"twoAxisVerticalBars", graph::twoAxisVerticalBars, true},
                                 {"twoAxisHorizontalBars", graph::twoAxisHorizontalBars, true},
                                 {"oneAxisVerticalBars", graph::oneAxisVerticalBars, false},
                                 {"oneAxisHorizontalBars", graph::oneAxisHorizontalBars, false}};

TEST_F(BarChartsTest, TheTwoAxisChartsRefuseMoreThanEightLabels) {
    for (const auto& chart : kBarCharts) {
        if (!chart.twoAxis) continue;
        screen().clearScreen();
        screen().fillBox(300, 100, 310, 110, 1);
        const auto before = screen().dumpVideoMemory();
        twoAxis({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"a", "b", "c"},
                std::vector<std::vector<float>>(9, std::vector<float>{1, 2, 3}));
        machine().type({"k"});
        chart.draw(state());
        EXPECT_EQ(machine().host().keysLeft(), 0u) << chart.name << ": the message waits for a key";
        EXPECT_EQ(screen().dumpVideoMemory(), before) << chart.name;
    }
}

TEST_F(BarChartsTest, NoDataDrawsTheTitleFrameAndGridForZeroToOne) {
    for (const auto& chart : kBarCharts) {
        screen().clearScreen();
        state().graphBorder = 1;
        graph() = formats::GraphData{};
        graph().title = "Empty";
        chart.draw(state());
        EXPECT_EQ(cellsText(screen(), 3, 37, 45), "\xBA Empty \xBA") << chart.name;
        EXPECT_GT(litPixels(screen(), 0, 32, 639, 199), 0) << chart.name;
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0) << chart.name;
    }
}

TEST_F(BarChartsTest, OneAxisValuesAllZeroDrawOnTheScaleZeroToOne) {
    state().graphBorder = 0;
    oneAxis({{"A", 0}, {"B", 0}});
    graph::oneAxisVerticalBars(state());
    // Each bar a line along the zero line, the bottom row.
    EXPECT_EQ(pixelRow(screen(), 132, 104, 106), ".##");
    EXPECT_EQ(litPixels(screen(), 101, 113, 624, 131), 0);
}

TEST_F(BarChartsTest, ALongTitleKeepsItsBoxWholeUnderTheLabelsScratchCells) {
    state().graphBorder = 0;
    for (const auto& chart : kBarCharts) {
        screen().clearScreen();
        twoAxis({"North", "South"}, {"Sales", "Costs"}, {{4, 2}, {3, -1}}, std::string(60, 'T'));
        oneAxis({{"North", 4}, {"South", -1}}, std::string(60, 'T'));
        chart.draw(state());
        // The box spans columns 10-73: its corners and lines in the scratch columns stay.
        EXPECT_EQ(screen().charAt(2, 10), 201) << chart.name;
        EXPECT_EQ(cellsText(screen(), 2, 11, 12), "\xCD\xCD") << chart.name;
        EXPECT_EQ(screen().charAt(2, 73), 187) << chart.name;
        EXPECT_EQ(cellsText(screen(), 3, 10, 13), "\xBA TT") << chart.name;
        EXPECT_EQ(litPixels(screen(), 0, 8, 71, 15), 0) << chart.name << ": the scratch cells are blank";
    }
}

TEST_F(BarChartsTest, AnEmptyLabelPlacesNothing) {
    state().graphBorder = 0;
    auto drawn = [&](const std::string& label) {
        screen().clearScreen();
        twoAxis({label, "X"}, {label}, {{3}, {4}});
        graph::twoAxisVerticalBars(state());
        return screen().dumpVideoMemory();
    };
    EXPECT_EQ(drawn(""), drawn(" "));
}

TEST_F(BarChartsTest, DataAtTheLimitsOfSinglePrecisionDrawSoundCharts) {
    constexpr float kMost = std::numeric_limits<float>::max();
    constexpr float kLeast = std::numeric_limits<float>::denorm_min();
    const std::vector<std::vector<float>> sets{{kMost, -kMost}, {kMost, kMost},    {-kMost, 1},
                                               {kLeast, 0},     {-kLeast, kLeast}, {1e-30f, 1e30f}};
    for (const auto& chart : kBarCharts) {
        for (const auto& values : sets) {
            screen().clearScreen();
            state().graphBorder = 1;
            twoAxis({"A", "B"}, {"C"}, {{values[0]}, {values[1]}});
            oneAxis({{"A", values[0]}, {"B", values[1]}});
            EXPECT_NO_THROW(chart.draw(state())) << chart.name << " " << values[0] << " " << values[1];
            expectChartEnded();
            EXPECT_GT(litPixels(screen(), 80, 32, 636, 184), 500) << chart.name << " " << values[0];
        }
    }
}

TEST_F(BarChartsTest, BarsAtBothEndsOfSinglePrecisionFillTheirHalves) {
    constexpr float kMost = std::numeric_limits<float>::max();
    state().graphBorder = 0;
    oneAxis({{"A", kMost}, {"B", -kMost}});
    graph::oneAxisHorizontalBars(state());
    // The zero line in the middle (350): the first bar to the right edge, the second to the left.
    EXPECT_EQ(pixelRow(screen(), 50, 348, 352), "..#.#");
    EXPECT_EQ(pixel(screen(), 600, 50), 1);
    EXPECT_EQ(pixel(screen(), 100, 130), 1);
    EXPECT_EQ(pixelRow(screen(), 130, 200, 203), "#.#.");
}

}  // namespace
}  // namespace veldris::testing
