// The bars are drawn from the back to the front: each first blanks the band above its back
// floor edges, then is outlined and painted white, then outlined again in black and painted
// against the black outline, so that nearer bars hide farther ones and the grey of a negative
// bar lands inside its own faces only.
#include "graph/ThreeDBarChart.h"

#include <string>

#include "graph/ChartFrame.h"
#include "graph/TextStamp.h"
#include "graph/ThreeDGeometry.h"

namespace veldris::graph {

namespace {

constexpr const char* kWaitMessage = "Generating graph. Please wait...";
constexpr int kStatusWidth = 78;
constexpr float kSweepStep = 0.004f;  // less than a pixel column: the sweep leaves no gaps
constexpr std::uint16_t kWallDots = 0x8080;
constexpr float kWallHeights[] = {1.6f, 1.2f, 0.8f, 0.4f};
// The height labels, right-aligned in 10 columns ending at pixel column 94, each level with its
// wall line where it meets the plot area's left edge.
constexpr int kHeightFieldColumns = 10;
constexpr int kHeightLabelX = 15;
constexpr int kHeightLabelY[] = {130, 116, 102, 88, 74};  // k = 1 ... 5
// The slanted labels along the two front floor edges.
constexpr double kLabelSpread = 200;
constexpr double kLabelRise = 37;

using platform::ScreenDevice;

void line(ScreenDevice& screen, WorldPoint a, WorldPoint b, int colour) { screen.drawLine(a.x, a.y, b.x, b.y, colour); }

WorldPoint raised(WorldPoint p, float h) { return {p.x, p.y + h}; }

void drawWallsAndFloor(ScreenDevice& screen, int xCount, int yCount) {
    screen.drawLine(0, 0, 0, 2, 1);
    screen.drawLine(0, 2, -2, 0, 1);
    screen.drawLine(0, 2, 2, 0, 1);
    if (floorOutlined(xCount, yCount)) {
        screen.drawLine(0, 0, -1, -1, 1);
        screen.drawLine(0, 0, 1, -1, 1);
        screen.drawLine(-1, -1, 0, -2, 1);
        screen.drawLine(0, -2, 1, -1, 1);
    }
    for (float z : kWallHeights) screen.drawLine(0, z, -2, z - 2, 1, kWallDots);
    for (float z : kWallHeights) screen.drawLine(0, z, 2, z - 2, 1, kWallDots);
}

// An upright line in colour 0: the pixels of the one-pixel-wide box between its end points, which
// the screen blanks row by row without walking the line.
void uprightLine(ScreenDevice& screen, float x, float y1, float y2) { screen.fillBox(x, y1, x, y2, 0); }

// A sweep of upright black lines over the area the bar will cover above its back floor edges.
void eraseBehind(ScreenDevice& screen, const BarOutline& bar) {
    const float h = bar.height;
    float base = bar.cell.y;
    const float middle = bar.cell.x + bar.dx;
    for (float u = bar.cell.x + bar.inset; u <= middle; u += kSweepStep) {
        uprightLine(screen, u, base, base + h);
        base += kSweepStep;
    }
    const float end = bar.cell.x + bar.dx + bar.dy - bar.inset;
    for (float u = middle; u <= end; u += kSweepStep) {
        uprightLine(screen, u, base, base + h);
        base -= kSweepStep;
    }
}

// The front-left and front-right faces and the back edges of the top; the back upright edge and
// the back floor edges stay hidden behind the box.
void drawEdges(ScreenDevice& screen, const BarOutline& bar, int colour) {
    const float h = bar.height;
    screen.setPixel(bar.left.x, bar.left.y, 1);
    line(screen, bar.left, bar.front, colour);
    line(screen, bar.front, raised(bar.front, h), colour);
    line(screen, raised(bar.front, h), raised(bar.left, h), colour);
    line(screen, raised(bar.left, h), bar.left, colour);
    line(screen, bar.front, bar.right, colour);
    line(screen, bar.right, raised(bar.right, h), colour);
    line(screen, raised(bar.right, h), raised(bar.front, h), colour);
    line(screen, raised(bar.left, h), raised(bar.back, h), colour);
    line(screen, raised(bar.back, h), raised(bar.right, h), colour);
}

// The faces are painted white against the white outline, then grey against the black one. In
// the two-colour mode the other fills of each pass change no pixel (white painted over the
// white faces found between black edges; grey started on a face already painted white, which is
// the border colour), so they are left out: the chart's slowest part is its fills.
void paintFaces(ScreenDevice& screen, const BarOutline& bar, int border) {
    const FaceSeeds seeds = faceSeeds(bar);
    const bool white = border == 1;
    const float h = bar.signedHeight;
    for (WorldPoint seed : {seeds.frontLeft, seeds.frontRight}) {
        if (white && bar.height > kFlatBar) screen.floodFill(seed.x, seed.y, 1, border);
        if (!white && h < -kFlatBar) screen.tileFill(seed.x, seed.y, kGreyTile, border);
    }
    if (white) screen.floodFill(seeds.top.x, seeds.top.y, 1, border);
    if (!white && h < 0) screen.tileFill(seeds.top.x, seeds.top.y, kGreyTile, border);
}

void drawBars(ScreenDevice& screen, const formats::GraphData& graph, int xCount, int yCount) {
    for (int x = 1; x <= xCount; ++x)
        for (int y = 1; y <= yCount; ++y) {
            const BarOutline bar = barOutline(x, y, xCount, yCount, graph.gridValue[x - 1][y - 1], graph.rangeMax);
            eraseBehind(screen, bar);
            for (int edge : {1, 0}) {
                drawEdges(screen, bar, edge);
                paintFaces(screen, bar, edge);
            }
        }
}

void heightLabels(ScreenDevice& screen, float rangeMax) {
    for (int k = 5; k >= 1; --k)
        valueStamp(screen, heightLabelValue(rangeMax, k), kHeightFieldColumns, kHeightLabelX, kHeightLabelY[k - 1]);
}

// The Y labels rise to the right along the front-left edge, each ending at its cell's edge; the X
// labels run down to the right along the front-right edge from their cell's edge.
void floorLabels(ScreenDevice& screen, const formats::GraphData& graph, int xCount, int yCount) {
    const double yWidth = kLabelSpread / yCount, yRise = kLabelRise / yCount;
    for (int y = 1; y <= yCount; ++y) {
        const std::string& label = graph.yLabel[y - 1];
        const std::string backwards(label.rbegin(), label.rend());
        characterStamp(screen, backwards, 122 + (y - 0.5) * yWidth, 142 + (y - 0.5) * yRise, -8, 2);
    }
    const double xWidth = kLabelSpread / xCount, xRise = kLabelRise / xCount;
    for (int x = 1; x <= xCount; ++x)
        characterStamp(screen, graph.xLabel[x - 1], 537 - (x - 0.5) * xWidth, 142 + (x - 0.5) * xRise, 8, 2);
}

bool anyNegative(const formats::GraphData& graph, int xCount, int yCount) {
    for (int x = 0; x < xCount; ++x)
        for (int y = 0; y < yCount; ++y)
            if (graph.gridValue[x][y] < 0) return true;
    return false;
}

void negativeNote(ScreenDevice& screen) {
    screen.locate(5, 60);
    screen.printText("Grey bars =");
    screen.locate(6, 62);
    screen.printText("Negative");
    screen.locate(7, 63);
    screen.printText("values");
}

}  // namespace

void threeDBarChart(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    const int xCount = drawnCount(graph.xCount);
    const int yCount = drawnCount(graph.yCount);
    graph.rangeMax = largestMagnitude(graph);
    // Without cells, or with every value 0, there is nothing to scale: the walls and the floor
    // alone are drawn, with the labels of the cells there are.
    const bool bars = xCount > 0 && yCount > 0 && graph.rangeMax > 0;

    screen.clearScreen();
    std::string wait = kWaitMessage;
    wait.resize(kStatusWidth, ' ');
    screen.locate(1, 1);
    screen.printText(wait, true);

    screen.setViewport(kBlockViewLeft, kBlockViewTop, kBlockViewRight, kBlockViewBottom);
    screen.setWorldWindow(-kBlockWorldX, -kBlockWorldY, kBlockWorldX, kBlockWorldY, false);
    drawWallsAndFloor(screen, xCount, yCount);
    if (bars) drawBars(screen, graph, xCount, yCount);
    screen.resetWorldWindow();
    screen.resetViewport();

    if (bars) heightLabels(screen, graph.rangeMax);
    if (xCount > 0 && yCount > 0) floorLabels(screen, graph, xCount, yCount);
    titleBox(state);
    if (anyNegative(graph, xCount, yCount)) negativeNote(screen);
    endOfChart(state);
}

}  // namespace veldris::graph
