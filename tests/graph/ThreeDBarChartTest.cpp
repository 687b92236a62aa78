// The rules of the block diagram drawn from two-axis data: bars with their faces and the note on
// negative values, flat bars, long labels cut. The walls, the floor and where the labels go are
// in the scenario pictures (tests/scenarios/chart_three_d_*).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/ThreeDBarChart.h"
#include "tests/graph/GraphTestSupport.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

// The world window -1.2 ... 1.2 by -2 ... 2 (y upwards) on the viewport (96, 33) - (566, 177):
// 470 / 2.4 pixels a unit across, 36 a unit upwards.
int px(double x) { return 96 + static_cast<int>(std::nearbyint((x + 1.2) * 470 / 2.4)); }
int py(double y) { return 33 + static_cast<int>(std::nearbyint((2 - y) * 36)); }

class ThreeDBarChartTest : public ::testing::Test {
protected:
    core::ProgramState& state() { return machine_.state(); }
    const platform::ScreenDevice& screen() { return machine_.screen(); }
    platform::ScreenDevice& device() { return machine_.screen(); }

    // A grid given row by row (X labels), each row's values by Y label.
    const platform::ScreenDevice& draw(const std::vector<std::vector<float>>& rows, const std::string& title = "") {
        auto& graph = state().graph;
        graph.title = title;
        graph.xCount = static_cast<int>(rows.size());
        graph.yCount = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        for (int x = 0; x < graph.xCount; ++x) {
            graph.xLabel[x] = "";
            for (int y = 0; y < graph.yCount; ++y) graph.gridValue[x][y] = rows[x][y];
        }
        for (int y = 0; y < graph.yCount; ++y) graph.yLabel[y] = "";
        graph::threeDBarChart(state());
        return screen();
    }
    int at(double x, double y) { return screen().getPixel(px(x), py(y)); }
    // Alternate pixels: lit where x + y is even.
    void expectGrey(double x, double y) {
        const int cx = px(x), cy = py(y);
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx)
                EXPECT_EQ(screen().getPixel(cx + dx, cy + dy), (cx + dx + cy + dy) % 2 == 0 ? 1 : 0)
                    << "grey at " << cx + dx << "," << cy + dy;
    }
    void expectWhite(double x, double y) {
        const int cx = px(x), cy = py(y);
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx)
                EXPECT_EQ(screen().getPixel(cx + dx, cy + dy), 1) << "white at " << cx + dx << "," << cy + dy;
    }

private:
    TempFolder folder_;
    TestMachine machine_;
};

TEST_F(ThreeDBarChartTest, BarsHaveWhiteFacesBlackEdgesAndNegativeOnesGreyFaces) {
    // Cell (1, 1) at the back: 4, the tallest (2 units). Cell (2, 1) on the left: -2 (1 unit).
    // Cells (1, 2) and (2, 2): 0, flat.
    draw({{4, 0}, {-2, 0}});
    // The tall bar: inset 0.1, floor corners L (-0.4, -0.5), F (0, -0.9), R (0.4, -0.5), K (0, -0.1),
    // top corners 2 units higher.
    expectWhite(-0.2, 0.3);  // front-left face
    expectWhite(0.2, 0.3);   // front-right face
    expectWhite(0, 1.5);     // top face, hiding the walls' back edge behind it
    // The edges between the faces are black: the upright front edge ...
    const int front = px(0), middle = py(0.3);
    EXPECT_EQ(screen().getPixel(front, middle), 0);
    EXPECT_EQ(screen().getPixel(front - 3, middle), 1);
    EXPECT_EQ(screen().getPixel(front + 3, middle), 1);
    // ... and the top's front-left edge from F + 2 (0, 1.1) to L + 2 (-0.4, 1.5).
    const int edgeX = px(-0.2), edgeY = py(1.3);
    EXPECT_EQ(screen().getPixel(edgeX, edgeY), 0);
    EXPECT_EQ(screen().getPixel(edgeX, edgeY - 3), 1);
    EXPECT_EQ(screen().getPixel(edgeX, edgeY + 3), 1);
    // The top's back corner K + 2 (0, 1.9) is black; above it the walls' back edge shows again.
    EXPECT_EQ(at(0, 1.9), 0);
    EXPECT_EQ(at(0, 1.95), 1);

    // The negative bar: L (-0.9, -1), F (-0.5, -1.4), R (-0.1, -1), K (-0.5, -0.6), 1 unit high.
    expectGrey(-0.7, -0.7);        // front-left face
    expectGrey(-0.3, -0.7);        // front-right face
    expectGrey(-0.5, 0);           // top face
    EXPECT_EQ(at(-0.5, -0.9), 0);  // the upright front edge between the grey faces
    EXPECT_EQ(rowText(screen(), 5).substr(59), "Grey bars =");
    EXPECT_EQ(rowText(screen(), 6).substr(61), "Negative");
    EXPECT_EQ(rowText(screen(), 7).substr(62), "values");

    // A flat cell: its top face, the diamond on the floor, is painted white.
    expectWhite(0.5, -1);
    EXPECT_EQ(at(0.5, -0.6), 0);  // its back corner K, black
}

TEST_F(ThreeDBarChartTest, ALongHeightLabelIsWrittenWithFewerDigits) {
    draw({{1.234567e-20f}});
    // " 1.234567E-20" as " 1.235E-20": ten cells from pixel 15 to 94 on row 74, not cut to
    // " 1.234567E", which would read as another number.
    auto& device = this->device();
    device.locate(25, 1);
    device.printText(" 1.235E-20");
    EXPECT_EQ(device.getBlock(15, 74, 94, 81), device.getBlock(0, 192, 79, 199));
}

TEST_F(ThreeDBarChartTest, AFlatBarGetsItsTopButNoFrontFaces) {
    // 0.01 of 1: h = 0.02, not above 0.02. Cell (1, 2) of a 1 x 2 grid is the flat one.
    draw({{1, 0.01f}});
    // Cell (1, 2): left corner (-0.5, -1.5), dx 1, dy 0.5; its top face is 0.02 above the floor,
    // less than a pixel, and is painted from (0.25, -1.23).
    expectWhite(0.25, -1.23);
    // Negative, the same flat bar's top is grey.
    draw({{1, -0.01f}});
    expectGrey(0.25, -1.23);
}

TEST_F(ThreeDBarChartTest, AGridOfZerosOrWithoutCellsDrawsTheWallsAndTheFloorOnly) {
    const auto walls = draw({}).getBlock(0, 8, 639, 199);
    for (const auto& rows : std::vector<std::vector<std::vector<float>>>{{{0, 0}, {0, 0}}, {{0}}, {{0, 0, 0}}}) {
        EXPECT_EQ(draw(rows).getBlock(0, 8, 639, 199), walls) << rows.size();
        EXPECT_EQ(state().graph.rangeMax, 0);
    }
    EXPECT_EQ(at(0, 1), 1);
    EXPECT_EQ(at(0, -2), 1);
    EXPECT_EQ(litPixels(screen(), 0, 8, 95, 199), 0);  // no height labels
}

TEST_F(ThreeDBarChartTest, EightLabelsOnAnAxisLeaveTheFloorWithoutOutline) {
    std::vector<std::vector<float>> seven(7, std::vector<float>(3, 0));
    std::vector<std::vector<float>> eight(8, std::vector<float>(3, 0));
    EXPECT_EQ(draw(seven).getPixel(px(-0.5), py(-1.5)), 1);
    EXPECT_EQ(draw(eight).getPixel(px(-0.5), py(-1.5)), 0);
    EXPECT_EQ(at(0, 1), 1);  // the walls stay
}

TEST_F(ThreeDBarChartTest, TheLargestMagnitudeIsLeftInTheRangeAndTheTitleBoxIsDrawn) {
    draw({{3, -7}, {2, 1}}, "Blocks");
    EXPECT_EQ(state().graph.rangeMax, 7);
    EXPECT_EQ(rowText(screen(), 3), std::string(36, ' ') + "\xba Blocks \xba");
}

TEST_F(ThreeDBarChartTest, TheLimitsOfSinglePrecisionDrawTheSameBars) {
    const float big = std::numeric_limits<float>::max();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const auto plotArea = [&] { return screen().getBlock(96, 33, 566, 177); };
    draw({{2, -1}, {0.5f, 1}});
    const auto plain = plotArea();
    draw({{big, -big / 2}, {big / 4, big / 2}});
    EXPECT_EQ(plotArea(), plain);
    EXPECT_GT(litPixels(screen(), 15, 74, 94, 81), 0);  // the height labels are there
    draw({{tiny * 4, -tiny * 2}, {tiny, tiny * 2}});
    EXPECT_EQ(plotArea(), plain);
}

TEST_F(ThreeDBarChartTest, TwentyByTwentyIsDrawnWithoutACountGuard) {
    std::vector<std::vector<float>> rows(20, std::vector<float>(20));
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) rows[x][y] = static_cast<float>((x * 7 + y * 3) % 11) - 2;
    draw(rows);
    EXPECT_EQ(rowText(screen(), 1), "");
    EXPECT_EQ(rowText(screen(), 5).substr(59), "Grey bars =");
    EXPECT_GT(litPixels(screen(), 96, 33, 566, 177), 5000);
}

TEST_F(ThreeDBarChartTest, LabelsTooLongForTheScreenAreCutAtItsEdge) {
    // Labels from a file keep whatever length the file gives them.
    auto& graph = state().graph;
    graph.title = "Long";
    graph.xCount = 1;
    graph.yCount = 1;
    graph.gridValue[0][0] = 1;
    graph.xLabel[0] = std::string(40, 'X');
    graph.yLabel[0] = std::string(40, 'Y');
    graph::threeDBarChart(state());
    EXPECT_EQ(rowText(screen(), 1), "");  // the chart ran to its end
    EXPECT_EQ(rowText(screen(), 3), std::string(37, ' ') + "\xba Long \xba");
    // Both labels run down to the screen's bottom edge, 2 pixels a character.
    EXPECT_GT(litPixels(screen(), 0, 192, 319, 199), 0);
    EXPECT_GT(litPixels(screen(), 320, 192, 639, 199), 0);
}

class ThreeDBarChartMenuTest : public GraphTest {};

TEST_F(ThreeDBarChartMenuTest, ThreeFromTheChartMenuDrawsTheBlocksThatStayAsThePicture) {
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    const auto drawn = run("g2d{Enter}3");
    EXPECT_EQ(rowText(drawn.screen, 1).substr(11), " Hor. bar    3-d bar   Line plot  Save data  Edit data    eXit");
    // One cell, inset 0.1: its top face around (0, 1.0), 2 units above the floor's middle.
    EXPECT_EQ(drawn.screen.getPixel(px(0), py(1)), 1);
    EXPECT_EQ(rowText(drawn.screen, 3), std::string(38, ' ') + "\xba T \xba");
    const auto left = run("g2d{Enter}3xx");
    EXPECT_EQ(rowText(left.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
    EXPECT_EQ(left.screen.getPixel(px(0), py(1)), 1);
}

}  // namespace
}  // namespace veldris::testing
