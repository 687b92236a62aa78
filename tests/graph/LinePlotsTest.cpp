// The rules of the two line plots, read back at the pixels that show them: the lines between the
// points, the value window with its margins, points at their values rounded down, and what no
// data and the limits of single precision draw. The layout of whole plots, the markers and the
// legend are in the scenario pictures (tests/scenarios/chart_*), the labels in ChartLabelsTest.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/LinePlots.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

class LinePlotsTest : public ChartTest {
protected:
    void expectChartEnded() {
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
        const int before = pixel(screen(), 0, 0);
        screen().setPixel(0, 0, 1 - before);
        EXPECT_EQ(pixel(screen(), 0, 0), 1 - before) << "no viewport or world window is left";
        screen().setPixel(0, 0, before);
    }
};

// The screen row of value v in a value window from low - span / 45 to high + span / 45 mapped
// upwards onto the rows top ... bottom.
int windowRow(double v, double low, double high, int top, int bottom) {
    const double span = std::fabs(low) + std::fabs(high);
    const double upper = high + span / 45;
    const double lower = low - span / 45;
    return static_cast<int>(std::nearbyint(top + (upper - v) * (bottom - top) / (upper - lower)));
}

// --- two-axis: viewport (80, 32)-(600, 152), x from 0 to xCount, X label x at x - 0.5.

TEST_F(LinePlotsTest, TwoAxisLinesJoinThePointsOfEachSeries) {
    state().graphBorder = 0;
    twoAxis({"A", "B"}, {"S"}, {{0}, {10}});
    graph::twoAxisLinePlot(state());
    // From (0.5, 0) to (1.5, 10): pixel columns 210 and 470.
    const auto row = [](double v) { return windowRow(v, 0, 10, 32, 152); };
    EXPECT_EQ(pixel(screen(), 210, row(0)), 1);
    EXPECT_EQ(pixel(screen(), 470, row(10)), 1);
    EXPECT_EQ(pixel(screen(), 340, (row(0) + row(10)) / 2), 1) << "the middle of the line";
    EXPECT_EQ(pixel(screen(), 340, row(0)), 0);
}

TEST_F(LinePlotsTest, AllNegativeValuesPutTheZeroLineAMarginBelowTheTop) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"S"}, {{-9}});
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(graph().rangeMax, 0);
    const int zero = windowRow(0, -9, 0, 32, 152);
    EXPECT_EQ(zero, 32 + 3);
    EXPECT_EQ(pixelRow(screen(), zero, 80, 96), "........#........");
    EXPECT_EQ(litPixels(screen(), 80, 32, 600, zero - 1), 0);
}

// --- one-axis: viewport (100, 32)-(625, 132), x in pixels, points at their values rounded down.

TEST_F(LinePlotsTest, OneAxisPointsStandAtTheirValuesRoundedDown) {
    state().graphBorder = 0;
    oneAxis({{"A", 2.7f}, {"B", -2.3f}});
    graph::oneAxisLinePlot(state());
    const auto row = [](double v) { return windowRow(v, -2.3, 2.7, 32, 132); };
    const double hy = 5.0 / 50;
    // Item 1 at x = 120, its box 117 ... 123 around 2, not 2.7.
    EXPECT_EQ(litPixels(screen(), 117, row(2 + hy), 123, row(2 - hy)), 7 * (row(2 - hy) - row(2 + hy) + 1));
    EXPECT_EQ(pixelRow(screen(), row(2), 115, 125), "..#######..");
    EXPECT_EQ(pixel(screen(), 120, row(2.7)), 0);
    // The line from it towards item 2 at x = 382, value -3: below the window, so it leaves at
    // the bottom edge.
    EXPECT_EQ(pixel(screen(), 124, row(2)), 0);
    EXPECT_GT(litPixels(screen(), 124, row(2), 382, 132), 100);
    expectChartEnded();
}

// --- what both share.

TEST_F(LinePlotsTest, TheTwoAxisPlotRefusesMoreThanEightLabels) {
    screen().fillBox(300, 100, 310, 110, 1);
    const auto before = screen().dumpVideoMemory();
    twoAxis({"a", "b", "c"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
            std::vector<std::vector<float>>(3, std::vector<float>(9, 1.0f)));
    machine().type({"k"});
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(machine().host().keysLeft(), 0u);
    EXPECT_EQ(screen().dumpVideoMemory(), before);
}

TEST_F(LinePlotsTest, NoDataDrawsTheFrameAndGridForZeroToOne) {
    state().graphBorder = 0;
    graph().title = "None";
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(cellsText(screen(), 3, 38, 45), "\xBA None \xBA");
    expectChartEnded();
    screen().clearScreen();
    oneAxis({});
    graph::oneAxisLinePlot(state());
    expectChartEnded();
}

TEST_F(LinePlotsTest, ValuesAllZeroDrawOnTheScaleZeroToOne) {
    state().graphBorder = 0;
    oneAxis({{"A", 0}, {"B", 0}});
    graph::oneAxisLinePlot(state());
    // The points of 0 on the zero line of the scale 0 to 1 (its labels: ChartLabelsTest).
    const int zero = windowRow(0, 0, 1, 32, 132);
    EXPECT_EQ(pixelRow(screen(), zero, 117, 123), "#######");
}

TEST_F(LinePlotsTest, DataAtTheLimitsOfSinglePrecisionDrawSoundPlots) {
    constexpr float kMost = std::numeric_limits<float>::max();
    constexpr float kLeast = std::numeric_limits<float>::denorm_min();
    const std::vector<std::vector<float>> sets{{kMost, -kMost}, {kMost, kMost},    {-kMost, 1},
                                               {kLeast, 0},     {-kLeast, kLeast}, {1e-30f, 1e30f}};
    for (const auto draw : {graph::twoAxisLinePlot, graph::oneAxisLinePlot}) {
        for (const auto& values : sets) {
            screen().clearScreen();
            state().graphBorder = 1;
            twoAxis({"A", "B"}, {"C", "D"}, {{values[0], values[1]}, {values[1], values[0]}});
            oneAxis({{"A", values[0]}, {"B", values[1]}});
            EXPECT_NO_THROW(draw(state())) << values[0] << " " << values[1];
            expectChartEnded();
            EXPECT_GT(litPixels(screen(), 80, 32, 625, 152), 500) << values[0];
        }
    }
}

}  // namespace
}  // namespace veldris::testing
