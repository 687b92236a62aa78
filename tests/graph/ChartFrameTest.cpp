// The frame the charts share: the count guard, the range, the value scale, the title box, the
// plot area with its grid lines, the legend cells and the end of a chart.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/ChartFrame.h"
#include "input/KeyReader.h"
#include "platform/DeviceError.h"
#include "platform/NumericValue.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

using graph::GridLines;
using graph::PlotArea;

// Drives the shared chart helpers directly on the test machine's program state and checks the
// graph data, pixels and character cells they leave. A chart would pass through them in this
// order: the label guard, the range scan, the value scale, the title box, the plot area with its
// grid lines, the legend, the end of the chart. plotArea changes how later coordinates map to the
// screen, so the tests call leavePlotArea before they draw or count in screen pixels again.
class ChartFrameTest : public ChartTest {};

TEST_F(ChartFrameTest, TheGuardRefusesMoreThanEightLabelsOnEitherAxis) {
    struct Case {
        int xCount, yCount;
        bool refused;
    };
    // Eight is the last accepted count, and one axis above it is enough for a refusal. The two
    // accepted cases differ only in showing that zero labels pass as well.
    for (const Case c :
         {Case{9, 3, true}, Case{3, 9, true}, Case{8, 8, false}, Case{0, 0, false}, Case{20, 20, true}}) {
        screen().clearScreen();
        screen().fillBox(100, 100, 200, 150, 1);
        // The dump is taken with the box already on the screen, so the comparison also shows that
        // the guard puts back whatever its message covered.
        const auto before = screen().dumpVideoMemory();
        graph().xCount = c.xCount;
        graph().yCount = c.yCount;
        machine().type({"q"});
        EXPECT_EQ(graph::tooManyLabels(state()), c.refused) << c.xCount << " x " << c.yCount;
        if (c.refused) {
            EXPECT_EQ(machine().host().keysLeft(), 0u) << "one key is read";
            EXPECT_EQ(screen().dumpVideoMemory(), before) << "the message is gone and nothing else changed";
        } else {
            EXPECT_EQ(machine().host().keysLeft(), 1u) << "no key is read";
            EXPECT_EQ(screen().dumpVideoMemory(), before);
            // Takes the unread key out of the queue. Without this the 8 x 8 case would leave its
            // key behind, and the 0 x 0 case after it would count two keys instead of one.
            input::keyReader(state());
        }
    }
}

TEST_F(ChartFrameTest, TheGuardMessageStandsInTheStatusRowUntilTheKey) {
    // Only nine is over the limit here, and no key is typed, so the wait inside tooManyLabels
    // throws ProgramEnd before the message can be removed.
    graph().xCount = 9;
    graph().yCount = 1;
    // No key to read: the wait for it ends the run with the message on the screen.
    EXPECT_THROW(graph::tooManyLabels(state()), platform::ProgramEnd);
    EXPECT_EQ(cellsText(screen(), 1, 1, 74), graph::kTooManyLabels);
    EXPECT_EQ(std::string(graph::kTooManyLabels).size(), 74u);
}

TEST_F(ChartFrameTest, TheRangeScanFollowsTheTableFromItsStartValues) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> rows;
        float startMax, min, max;
    };
    // The minimum starts at 0 and the maximum at startMax, so both may be values that the table
    // lacks: 3, 7, 2, 5 give a minimum of 0, and -3 and 0.5 with a start of 1 give a maximum of 1.
    const std::vector<Case> cases{
        {"positive values", {{3, 7}, {2, 5}}, 0, 0, 7},
        {"negative values keep the maximum at its start", {{-3, -7}}, 0, -7, 0},
        {"the vertical bars start the maximum at 1", {{-3, 0.5f}}, 1, -3, 1},
        {"mixed signs", {{-2}, {9}}, 1, -2, 9},
    };
    for (const auto& c : cases) {
        graph().xCount = static_cast<int>(c.rows.size());
        graph().yCount = static_cast<int>(c.rows[0].size());
        for (std::size_t x = 0; x < c.rows.size(); ++x)
            for (std::size_t y = 0; y < c.rows[x].size(); ++y) graph().gridValue[x][y] = c.rows[x][y];
        graph().gridValue[graph().xCount][0] = 1000;  // beyond the table: not data
        // Stale limits on the wrong sides of the data. A scan that failed to reset them would find
        // a minimum of 2 in the first case and a maximum of -3 in the second.
        graph().rangeMin = 55;
        graph().rangeMax = -55;
        graph::scanGridRange(graph(), c.startMax);
        EXPECT_EQ(graph().rangeMin, c.min) << c.what;
        EXPECT_EQ(graph().rangeMax, c.max) << c.what;
    }
}

TEST_F(ChartFrameTest, TheScaleGivesSixGridValuesFromTheRange) {
    // The span of 50 is cut into five steps of 10, with grid(0) the low end and grid(5) the high
    // end.
    const auto scale = graph::valueScale(-10, 40, true);
    EXPECT_EQ(scale.span, 50);
    const float expected[] = {-10, 0, 10, 20, 30, 40};
    for (int d = 0; d <= 5; ++d) EXPECT_EQ(scale.grid(d), expected[d]) << d;
    // The limit is span / 50, here exactly 1, and it is exclusive. It applies to the magnitude, so
    // -1.0001 is filled just as 1.0001 is.
    EXPECT_FALSE(scale.filled(1)) << "exactly span / 50 is outlined only";
    EXPECT_FALSE(scale.filled(-1));
    EXPECT_TRUE(scale.filled(1.0001f));
    EXPECT_TRUE(scale.filled(-1.0001f));
}

TEST_F(ChartFrameTest, NoDataAndNoSpanGiveTheRangeZeroToOne) {
    // Two ways to the same fallback: a range without span, and a usable range of -5 to 5 that is
    // ignored because the last argument is false.
    for (const auto& scale : {graph::valueScale(0, 0, true), graph::valueScale(-5, 5, false)}) {
        EXPECT_EQ(scale.low, 0);
        EXPECT_EQ(scale.high, 1);
        EXPECT_EQ(scale.span, 1);
        std::vector<std::string> labels;
        // The text of a non-negative number starts with a blank in the place of the sign, and the
        // zero before the point is left out, hence " .2".
        for (int d = 0; d <= 5; ++d) labels.push_back(platform::numberText(scale.grid(d)));
        EXPECT_EQ(labels, (std::vector<std::string>{" 0", " .2", " .4", " .6", " .8", " 1"}));
    }
}

TEST_F(ChartFrameTest, TheLimitsOfSinglePrecisionGiveFiniteGridValues) {
    constexpr float kMost = std::numeric_limits<float>::max();
    // The span is twice the largest float, which single precision cannot hold, so the scale must
    // do its arithmetic in a wider type to stay finite.
    const auto scale = graph::valueScale(-kMost, kMost, true);
    EXPECT_TRUE(std::isfinite(scale.span));
    for (int d = 0; d <= 5; ++d) EXPECT_TRUE(std::isfinite(scale.grid(d))) << d;
    EXPECT_EQ(scale.grid(0), -kMost);
    EXPECT_EQ(scale.grid(5), kMost);
    // One fifth of the span above the low end is -kMost + 0.4 * kMost. The tolerance is about five
    // float steps at this size, one step being roughly 2e31.
    EXPECT_NEAR(scale.grid(1), -0.6 * kMost, 1e32);
    EXPECT_TRUE(scale.filled(kMost));
    // The limit here is 2 * kMost / 50, that is kMost / 25, so kMost / 26 falls just below it.
    EXPECT_FALSE(scale.filled(kMost / 26));
    const auto upper = graph::valueScale(0, kMost, true);
    for (int d = 0; d <= 5; ++d) EXPECT_TRUE(std::isfinite(upper.grid(d))) << d;
    EXPECT_EQ(upper.grid(5), kMost);
    EXPECT_FLOAT_EQ(upper.grid(4), 0.8f * kMost);

    constexpr float kLeast = std::numeric_limits<float>::denorm_min();
    // The smallest positive float has no fifth in single precision: such a step would round to 0
    // and the top grid value would never be reached.
    const auto tiny = graph::valueScale(0, kLeast, true);
    EXPECT_GT(tiny.span, 0);
    EXPECT_EQ(tiny.grid(5), kLeast);
}

TEST_F(ChartFrameTest, TheTitleBoxIsCentredInDoubleLines) {
    struct Case {
        std::string title;
        int first, last;  // the box's columns
    };
    // The first column is 40 less half the title's length, rounded up: 5 characters give 40 - 3 =
    // 37, and 75 give 40 - 38 = 2. With 75 characters the box ends in the screen's last column.
    for (const Case& c : {Case{"Sales", 37, 45}, Case{std::string(60, 'T'), 10, 73}, Case{"AB", 39, 44},
                          Case{std::string(75, 'L'), 2, 80}}) {
        screen().clearScreen();
        graph().title = c.title;
        graph::titleBox(state());
        const int n = static_cast<int>(c.title.size());
        // The box is four columns wider than the title: a line and a blank on either side.
        EXPECT_EQ(c.last - c.first + 1, n + 4);
        EXPECT_EQ(screen().charAt(2, c.first), 201) << c.title;
        EXPECT_EQ(cellsText(screen(), 2, c.first + 1, c.last - 1), std::string(n + 2, '\xCD'));
        EXPECT_EQ(screen().charAt(2, c.last), 187);
        EXPECT_EQ(cellsText(screen(), 3, c.first, c.last), "\xBA " + c.title + " \xBA");
        EXPECT_EQ(screen().charAt(4, c.first), 200);
        EXPECT_EQ(cellsText(screen(), 4, c.first + 1, c.last - 1), std::string(n + 2, '\xCD'));
        EXPECT_EQ(screen().charAt(4, c.last), 188);
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0);
        EXPECT_EQ(litPixels(screen(), 0, 32, 639, 199), 0) << "nothing below row 4";
        if (c.first > 1) {
            // Column c covers the pixels 8 * (c - 1) to 8 * c - 1, so left of a box that starts in
            // column 37 the blank area ends at pixel 287.
            EXPECT_EQ(litPixels(screen(), 0, 8, 8 * (c.first - 1) - 1, 31), 0);
        }
    }
}

TEST_F(ChartFrameTest, AnEmptyTitleDrawsNoBox) {
    graph().title = "";
    graph::titleBox(state());
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 199), 0);
}

TEST_F(ChartFrameTest, ATitleLongerThanTheScreenIsBoxedCut) {
    // The change from a to b shows where the cut falls: 75 characters remain, the 70 of a and five
    // of b, and the box takes columns 2 to 80 as for a title of exactly that length.
    graph().title = std::string(70, 'a') + std::string(30, 'b');
    graph::titleBox(state());
    EXPECT_EQ(cellsText(screen(), 3, 2, 80), "\xBA " + std::string(70, 'a') + "bbbbb \xBA");
    EXPECT_EQ(screen().charAt(2, 2), 201);
    EXPECT_EQ(screen().charAt(4, 80), 188);
    EXPECT_EQ(litPixels(screen(), 0, 32, 639, 199), 0) << "nothing wraps below the box";
}

TEST_F(ChartFrameTest, ThePlotAreaFramesItsViewportInTheBorderColour) {
    for (const int border : {1, 0}) {
        screen().clearScreen();
        // With a border colour of 0 the frame would be invisible on a cleared screen, so the
        // background is filled with the opposite colour in both rounds.
        screen().fillBox(0, 0, 639, 199, 1 - border);  // the frame shows against the other colour
        state().graphBorder = border;
        graph::plotArea(state(), PlotArea{80, 32, 636, 159, 80, 0, 636, 10});
        graph::leavePlotArea(state());
        // The frame lies one pixel outside the viewport, at columns 79 and 637 and rows 31 and
        // 160. Pixel 78 keeps the background and 79 is the corner.
        EXPECT_EQ(pixelRow(screen(), 31, 78, 81), border ? ".###" : "#...");
        EXPECT_EQ(pixel(screen(), 79, 100), border);
        EXPECT_EQ(pixel(screen(), 637, 100), border);
        EXPECT_EQ(pixel(screen(), 637, 160), border);
        EXPECT_EQ(pixel(screen(), 636, 159), 1 - border) << "the inside is not touched";
        EXPECT_EQ(pixel(screen(), 638, 160), 1 - border);
    }
}

TEST_F(ChartFrameTest, AnUnframedPlotAreaDrawsNoFrame) {
    state().graphBorder = 1;
    // The border colour is 1, so a frame would show; the final false is what suppresses it.
    graph::plotArea(state(), PlotArea{96, 33, 566, 177, -1.2, -2, 1.2, 2, false, false});
    graph::leavePlotArea(state());
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 199), 0);
}

TEST_F(ChartFrameTest, TheWorldWindowMapsOntoTheViewportAndIsResetAfterwards) {
    state().graphBorder = 0;
    // The viewport is 101 pixels each way for a window of 0 to 10, so one unit is ten pixels and y
    // grows upwards: (5, 10) lands on column 150, row 32.
    graph::plotArea(state(), PlotArea{100, 32, 200, 132, 0, 0, 10, 10});
    screen().setPixel(5, 10, 1);  // column 50 of the viewport, its top row
    screen().setPixel(0, 0, 1);   // its bottom-left pixel
    // Unclipped, this would land on column 300, which is still on the screen, and the count of lit
    // pixels below would be 3.
    screen().setPixel(20, 5, 1);  // outside the window: clipped
    graph::leavePlotArea(state());
    EXPECT_EQ(pixel(screen(), 150, 32), 1);
    EXPECT_EQ(pixel(screen(), 100, 132), 1);
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 199), 2);
    screen().setPixel(3, 4, 1);  // screen pixels again
    EXPECT_EQ(pixel(screen(), 3, 4), 1);
}

TEST_F(ChartFrameTest, GridLinesStandAtTheLowEndZeroAndTheFiveGridValues) {
    state().graphBorder = 0;
    // Values -15 ... 35 on 51 rows (one row per unit), y growing upwards from row 100.
    graph::plotArea(state(), PlotArea{0, 50, 160, 100, 0, -15, 160, 35});
    // The first pattern, one dot in 16 pixels, is for the low end and zero; the second, one dot in
    // 8, is for the grid values above the low end. Zero is no grid value here (-15, -5, 5, 15, 25,
    // 35), so it gets a row of its own, 100 - 15 = 85.
    graph::gridLines(state(), graph::valueScale(-15, 35, true), GridLines::Across, 0, 160, 0x8000, 0x8080);
    graph::leavePlotArea(state());
    // Rows of -15 (100) and 0 (85), then of -5, 5, 15, 25, 35 (90 ... 50).
    for (const int row : {100, 85})
        EXPECT_EQ(pixelRow(screen(), row, 0, 32), "#...............#...............#") << row;
    // Row 100 is not in this list: -15 is also grid(0), but the denser pattern there would put a
    // dot at column 8 as well.
    for (const int row : {90, 80, 70, 60, 50}) EXPECT_EQ(pixelRow(screen(), row, 0, 16), "#.......#.......#") << row;
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 49), 0);
    EXPECT_EQ(litPixels(screen(), 0, 51, 639, 59), 0);
    EXPECT_EQ(litPixels(screen(), 0, 86, 639, 89), 0);
    EXPECT_EQ(litPixels(screen(), 0, 101, 639, 199), 0);
}

TEST_F(ChartFrameTest, UprightGridLinesRunDownTheAreaFromItsUpperEnd) {
    state().graphBorder = 0;
    // Columns 100 to 150 hold the values -10 to 40, one column a unit. Zero falls on column 110,
    // which is a grid value too, so six lines appear and not seven.
    graph::plotArea(state(), PlotArea{100, 20, 150, 60, -10, 0, 40, 40, true});
    graph::gridLines(state(), graph::valueScale(-10, 40, true), GridLines::Upright, 0, 40, 0x8000, 0x8000);
    graph::leavePlotArea(state());
    // The pattern has to begin at row 20, which puts dots on rows 20, 36 and 52; begun from the
    // lower end at row 60 they would be on 60, 44 and 28.
    for (const int column : {100, 110, 120, 130, 140, 150})
        EXPECT_EQ(pixelColumn(screen(), column, 20, 52), "#...............#...............#") << column;
    EXPECT_EQ(litPixels(screen(), 101, 20, 109, 60), 0);
}

TEST_F(ChartFrameTest, LegendCellsAreCentredSideBySide) {
    struct Case {
        int count, series, left;
    };
    // Cells are 80 pixels wide and centred on pixel 320, so the left edge is 320 - 40 * count + 80
    // * (series - 1): for the second of three, 320 - 120 + 80 = 280. Eight cells fill the width of
    // 640 exactly.
    for (const Case c : {Case{1, 1, 280}, Case{8, 1, 0}, Case{8, 8, 560}, Case{3, 2, 280}, Case{2, 1, 240}})
        EXPECT_EQ(graph::seriesLegendCell(c.count, c.series), c.left) << c.count << "/" << c.series;
    std::vector<std::pair<int, int>> cells;
    // The callback gets series numbers from 1, not 0, in ascending order from left to right.
    graph::seriesLegend(3, [&](int series, int left) { cells.emplace_back(series, left); });
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 200}, {2, 280}, {3, 360}}));
}

TEST_F(ChartFrameTest, TheEndOfAChartClearsTheStatusRowOnly) {
    screen().fillBox(0, 0, 639, 9, 1);
    graph::endOfChart(state());
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0);
    // The box covered rows 0 to 9, and the status row takes rows 0 to 7, so two full rows of 640
    // pixels must remain.
    EXPECT_EQ(litPixels(screen(), 0, 8, 639, 9), 1280);
}

}  // namespace
}  // namespace veldris::testing
