// The two line plots on small data sets, read back at the pixels their layout fixes: the markers
// and their legend samples, the lines, the value window with its margins, the labels; and their
// edge cases.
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

TEST_F(LinePlotsTest, TwoAxisLinePlotOfOneValueIsOneMarkerInTheMiddle) {
    state().graphBorder = 1;
    twoAxis({"Jan"}, {"Sales"}, {{10}});
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(graph().rangeMin, 0);
    EXPECT_EQ(graph().rangeMax, 10);
    EXPECT_EQ(pixel(screen(), 79, 100), 1);
    EXPECT_EQ(pixel(screen(), 601, 100), 1);
    EXPECT_EQ(pixel(screen(), 300, 31), 1);
    EXPECT_EQ(pixel(screen(), 300, 153), 1);
    // The filled box at (0.5, 10): x 340 -+ 3.47, rows 32 ... 37; the grid line of 10 (row 35)
    // runs through it, a dot in 16 counted from x = 600, the second end given (344 is one).
    const auto row = [](double v) { return windowRow(v, 0, 10, 32, 152); };
    EXPECT_EQ(row(10.2), 32);
    EXPECT_EQ(row(9.8), 37);
    EXPECT_EQ(litPixels(screen(), 337, 32, 343, 37), 42);
    EXPECT_EQ(pixelRow(screen(), 35, 334, 345), "...########.");
    EXPECT_EQ(pixelRow(screen(), 38, 334, 345), "............");
    // Grid lines at 0, 2, 4, 6, 8: dots at 600 - 16 k.
    for (const double v : {0.0, 2.0, 4.0, 6.0, 8.0}) {
        EXPECT_EQ(pixelRow(screen(), row(v), 80, 96), "........#........") << v;
        EXPECT_EQ(pixelRow(screen(), row(v), 584, 600), "#...............#") << v;
    }
    expectChartEnded();
}

TEST_F(LinePlotsTest, TwoAxisLinePlotLabels) {
    state().graphBorder = 0;
    twoAxis({"Jan"}, {"Sales"}, {{10}});
    graph::twoAxisLinePlot(state());
    // Value labels ending at pixel column 79, at rows 146 - 23 d.
    EXPECT_EQ(textAt(screen(), 64, 146, 2), " 0");
    EXPECT_EQ(textAt(screen(), 64, 123, 2), " 2");
    EXPECT_EQ(textAt(screen(), 64, 54, 2), " 8");
    EXPECT_EQ(textAt(screen(), 56, 31, 3), " 10");
    // The X label centred under its column, the legend label and the sample on its line.
    EXPECT_EQ(textAt(screen(), 328, 155, 3), "Jan");
    EXPECT_EQ(textAt(screen(), 280, 169, 5), "Sales");
    EXPECT_EQ(pixelRow(screen(), 179, 312, 322), ".#########.");
    EXPECT_EQ(pixelRow(screen(), 185, 312, 322), ".#########.");
    EXPECT_EQ(pixelRow(screen(), 182, 279, 281), ".##");
    EXPECT_EQ(pixelRow(screen(), 182, 354, 356), "##.");
}

TEST_F(LinePlotsTest, TwoAxisLinePlotDrawsEachSeriesWithItsOwnMarker) {
    state().graphBorder = 0;
    std::vector<std::string> series;
    std::vector<float> values;
    for (int y = 1; y <= 8; ++y) {
        series.push_back("S" + std::to_string(y));
        values.push_back(5.0f * static_cast<float>(y));
    }
    twoAxis({"X"}, series, {values});
    graph::twoAxisLinePlot(state());
    const auto row = [](double v) { return windowRow(v, 0, 40, 32, 152); };
    const double hy = 40.0 / 50;
    // 1, filled box: x 337 ... 343.
    EXPECT_EQ(litPixels(screen(), 337, row(5 + hy), 343, row(5 - hy)), 7 * (row(5 - hy) - row(5 + hy) + 1));
    EXPECT_EQ(pixel(screen(), 336, row(5)), 0);
    // 2, box: its outline, dark inside but for the line's point at the centre.
    EXPECT_EQ(pixelRow(screen(), row(10), 336, 344), ".#..#..#.");
    // 3, filled circle of radius 6; 4, the circle alone.
    EXPECT_EQ(pixelRow(screen(), row(15), 333, 347), ".#############.");
    EXPECT_EQ(pixelRow(screen(), row(20), 333, 347), ".#.....#.....#.");
    // 5, filled triangle, base at v - hy from 336 to 344, apex at v + hy; 6, its outline.
    EXPECT_EQ(pixelRow(screen(), row(25 - hy), 335, 345), ".#########.");
    EXPECT_EQ(pixel(screen(), 340, row(25 - hy) - 1), 1);
    EXPECT_EQ(pixel(screen(), 340, row(25 + hy)), 1);
    EXPECT_EQ(pixelRow(screen(), row(30 - hy), 335, 345), ".#########.");
    EXPECT_EQ(pixel(screen(), 340, row(30 - hy) - 1), 0);
    EXPECT_EQ(pixel(screen(), 340, row(30 + hy)), 1);
    // 7, diagonal cross: its four ends; 8, upright cross.
    for (const auto& [x, v] :
         std::vector<std::pair<int, double>>{{337, 35 + hy}, {343, 35 + hy}, {337, 35 - hy}, {343, 35 - hy}})
        EXPECT_EQ(pixel(screen(), x, row(v)), 1) << x << " " << v;
    EXPECT_EQ(pixel(screen(), 340, row(35 + hy)), 0);
    EXPECT_EQ(pixelRow(screen(), row(40), 336, 344), ".########") << "a grid dot at 344";
    EXPECT_EQ(pixelColumn(screen(), 340, row(40 + hy), row(40 - hy)),
              std::string(static_cast<std::size_t>(row(40 - hy) - row(40 + hy) + 1), '#'));
    EXPECT_EQ(pixel(screen(), 337, row(40 + hy)), 0);
}

TEST_F(LinePlotsTest, EightSeriesFillTheLegendFromTheLeftEdge) {
    state().graphBorder = 0;
    std::vector<std::string> series;
    for (int y = 1; y <= 8; ++y) series.push_back("S" + std::to_string(y));
    twoAxis({"X"}, series, {{1, 2, 3, 4, 5, 6, 7, 8}});
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 0, 169, 2), "S1");
    EXPECT_EQ(textAt(screen(), 560, 169, 2), "S8");
    // Each cell's sample around (u + 37, 182) on a line from u to u + 75.
    EXPECT_EQ(pixelRow(screen(), 179, 32, 42), ".#########.") << "1: filled box";
    EXPECT_EQ(pixelRow(screen(), 180, 112, 122), ".#.......#.") << "2: box";
    // 3, a filled circle of radius 5 (2 rows high either side); 4, the circle alone.
    EXPECT_EQ(pixelRow(screen(), 181, 191, 203), "..#########..") << "3: filled circle";
    EXPECT_EQ(pixelRow(screen(), 180, 191, 203), "...#######...") << "3: its top";
    EXPECT_EQ(pixelRow(screen(), 181, 271, 283), "..#.......#..") << "4: circle";
    EXPECT_EQ(pixelRow(screen(), 185, 351, 363), ".###########.") << "5: triangle base";
    EXPECT_EQ(pixel(screen(), 357, 184), 1) << "5: filled";
    EXPECT_EQ(pixel(screen(), 437, 184), 0) << "6: outline only";
    EXPECT_EQ(pixel(screen(), 437, 179), 1) << "6: apex";
    EXPECT_EQ(pixelRow(screen(), 180, 513, 521), ".#.....#.") << "7: diagonal cross";
    EXPECT_EQ(pixelColumn(screen(), 597, 179, 185), ".#####.") << "8: upright cross";
    EXPECT_EQ(pixelRow(screen(), 180, 593, 601), "....#....");
    EXPECT_EQ(pixelRow(screen(), 182, 559, 561), ".##");
    EXPECT_EQ(pixelRow(screen(), 182, 634, 636), "##.");
}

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
    // Value labels in a field of 9 ending at pixel column 91, at rows 127 - 19.25 d.
    EXPECT_EQ(textAt(screen(), 60, 108, 4), "-1.3");
    EXPECT_EQ(textAt(screen(), 68, 69, 3), " .7");
    EXPECT_EQ(textAt(screen(), 60, 127, 4), "-2.3");
    EXPECT_EQ(textAt(screen(), 60, 31, 4), " 2.7");
    // Item labels downwards under the points.
    EXPECT_EQ(textAt(screen(), 120, 134, 1), "A");
    EXPECT_EQ(textAt(screen(), 382, 134, 1), "B");
    expectChartEnded();
}

TEST_F(LinePlotsTest, OneAxisTwentyItemsStepTwentySixPixels) {
    state().graphBorder = 0;
    std::vector<std::pair<std::string, float>> items;
    for (int i = 0; i < 20; ++i) items.emplace_back(std::string(1, static_cast<char>('A' + i)) + "12345678", 10);
    oneAxis(items);
    graph::oneAxisLinePlot(state());
    const int level = windowRow(10, 0, 10, 32, 132);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(textAt(screen(), 120 + 26 * i, 134, 1), std::string(1, static_cast<char>('A' + i))) << i;
        EXPECT_EQ(textAt(screen(), 120 + 26 * i, 190, 1), "7") << "the first 8 characters";
        EXPECT_EQ(pixelRow(screen(), level - 1, 116 + 26 * i, 124 + 26 * i), ".#######.") << i;
    }
}

// --- what both share.

// A label cut to its field's width would read as another number (" 1.234568E" for 1.234568E+07):
// it is written with as many significant digits as the field holds instead.
TEST_F(LinePlotsTest, ValueLabelsWiderThanTheirFieldAreWrittenWithFewerDigits) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{12345670}});
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 0, 31, 10), " 1.235E+07") << "a field of 10 from pixel 0";
    oneAxis({{"A", -12345670}, {"B", 1}});
    screen().clearScreen();
    graph::oneAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 20, 127, 9), "-1.23E+07") << "a field of 9 from pixel 20";
    EXPECT_EQ(litPixels(screen(), 0, 127, 19, 134), 0) << "nothing left of the field";
}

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
    EXPECT_EQ(textAt(screen(), 64, 31, 2), " 1");
    EXPECT_EQ(textAt(screen(), 56, 100, 3), " .4");
    EXPECT_EQ(textAt(screen(), 64, 146, 2), " 0");
    EXPECT_EQ(cellsText(screen(), 3, 38, 45), "\xBA None \xBA");
    expectChartEnded();
    screen().clearScreen();
    oneAxis({});
    graph::oneAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 76, 31, 2), " 1");
    EXPECT_EQ(textAt(screen(), 76, 127, 2), " 0");
    expectChartEnded();
}

TEST_F(LinePlotsTest, ValuesAllZeroDrawOnTheScaleZeroToOne) {
    state().graphBorder = 0;
    oneAxis({{"A", 0}, {"B", 0}});
    graph::oneAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 76, 31, 2), " 1");
    const int zero = windowRow(0, 0, 1, 32, 132);
    EXPECT_EQ(pixelRow(screen(), zero, 117, 123), "#######");
    twoAxis({"A"}, {"B"}, {{0}});
    screen().clearScreen();
    graph::twoAxisLinePlot(state());
    EXPECT_EQ(textAt(screen(), 64, 31, 2), " 1");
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
