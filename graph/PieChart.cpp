// The pie is drawn straight in screen pixels: no viewport, no world window, no grid. The title
// box comes last, over whatever the legend put on rows 2-4.
#include "graph/PieChart.h"

#include <string>

#include "graph/ChartFrame.h"
#include "graph/PieGeometry.h"
#include "graph/PieValueText.h"

namespace veldris::graph {

namespace {

constexpr int kLabelColumn = 2;
constexpr int kShownLabelLength = 12;
constexpr int kValueColumn = 14;
constexpr int kTotalColumn = 7;
// The sample box of a legend line, level with its text row, at text columns 26-29.
constexpr int kSampleLeft = 200;
constexpr int kSampleRight = 230;
constexpr int kSampleSeedX = 215;

void drawWedges(core::ProgramState& state, const PieLayout& pie) {
    auto& screen = state.screen;
    for (int i = 0; i < pie.count; ++i) {
        const PieWedge& w = pie.wedges[i];
        if (!w.drawn) continue;
        // Both angles negative: the arc and the radius lines at its two ends.
        screen.drawEllipse(w.centreX, w.centreY, kPieRadius, i + 1, -w.start, -w.end, kPieAspect);
    }
    for (int i = 0; i < pie.count; ++i) {
        const PieWedge& w = pie.wedges[i];
        if (w.drawn && w.filled) screen.tileFill(w.seedX, w.seedY, state.patternTable[i + 1], i + 1);
    }
}

void drawLegend(core::ProgramState& state, const PieLayout& pie) {
    auto& screen = state.screen;
    const auto& graph = state.graph;
    for (int i = 0; i < pie.count; ++i) {
        const int row = pie.legendTop + i;
        screen.locate(row, kLabelColumn);
        screen.printText(graph.itemLabel[i].substr(0, kShownLabelLength));
        screen.locate(row, kValueColumn);
        screen.printText(pieValueText(graph.itemValue[i]));
        screen.drawBox(kSampleLeft, 8 * row - 9, kSampleRight, 8 * row - 2, i + 1);
        if (pie.wedges[i].filled) screen.tileFill(kSampleSeedX, 8 * row - 5, state.patternTable[i + 1], i + 1);
    }
    screen.locate(pie.totalRow, kTotalColumn);
    screen.printText("TOTAL:");
    screen.locate(pie.totalRow, kValueColumn);
    screen.printText(pieValueText(pie.total));
}

}  // namespace

void pieChart(core::ProgramState& state) {
    state.screen.clearScreen();
    const PieLayout pie = pieLayout(state.graph);
    drawWedges(state, pie);
    drawLegend(state, pie);
    titleBox(state);
    endOfChart(state);
}

}  // namespace veldris::graph
