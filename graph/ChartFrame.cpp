// The frame every chart is drawn in: guard, range, title box, plot area, grid lines, legend
// cells and the end of a chart.
#include "graph/ChartFrame.h"

#include <algorithm>
#include <cmath>

#include "core/StatusRow.h"
#include "input/KeyReader.h"

namespace veldris::graph {

namespace {

// Code-page 437 double-line box characters.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kAcross = static_cast<char>(205);
constexpr char kUpright = static_cast<char>(186);

}  // namespace

bool tooManyLabels(core::ProgramState& state) {
    const auto& graph = state.graph;
    if (graph.xCount <= kMostGuardedLabels && graph.yCount <= kMostGuardedLabels) return false;
    state.screen.locate(1, 1);
    state.screen.printText(kTooManyLabels, true);
    // The key's value is dropped; waiting for it keeps the message up until endOfChart wipes the
    // row.
    input::keyReader(state);
    endOfChart(state);
    return true;
}

void scanGridRange(formats::GraphData& graph, float startMax) {
    graph.rangeMax = startMax;
    // Starting at 0 keeps the zero line, where every bar stands, inside the range: 3 and 7 give a
    // minimum of 0, while -4 and 7 give -4.
    graph.rangeMin = 0;
    const int xCount = std::clamp(graph.xCount, 0, formats::kMaxAxisLabels);
    const int yCount = std::clamp(graph.yCount, 0, formats::kMaxAxisLabels);
    for (int x = 0; x < xCount; ++x)
        for (int y = 0; y < yCount; ++y) {
            const float v = graph.gridValue[x][y];
            // A value that is not a number fails both comparisons and leaves the range alone.
            if (v > graph.rangeMax) graph.rangeMax = v;
            if (v < graph.rangeMin) graph.rangeMin = v;
        }
}

float ValueScale::grid(int d) const {
    const float singleSpan = std::fabs(low) + std::fabs(high);
    // For -10 ... 40 the span is 50, so d = 1 gives 0 and d = 5 gives 40.
    const float single = low + static_cast<float>(d) * singleSpan / 5.0f;
    // When the sum itself is infinite even d = 0 falls through, because 0 times infinity is not a
    // number.
    if (std::isfinite(single)) return single;
    // d x span overflows near the top of the range: the same value through double precision.
    return static_cast<float>(low + d * span / 5);
}

bool ValueScale::filled(float value) const {
    const float singleSpan = std::fabs(low) + std::fabs(high);
    // The limit itself does not count as filled: with a span of 50 a value of 1 is only outlined,
    // 1.5 is tiled.
    if (std::isfinite(singleSpan)) return std::fabs(value) > singleSpan / 50.0f;
    return std::fabs(value) > fillThreshold();
}

ValueScale valueScale(float rangeMin, float rangeMax, bool hasData) {
    const double span = std::fabs(static_cast<double>(rangeMin)) + std::fabs(static_cast<double>(rangeMax));
    // Two finite single-precision values cannot overflow a double sum, so the last test catches a
    // range that holds infinity or no number.
    if (!hasData || span == 0 || !std::isfinite(span)) return ValueScale{};
    return ValueScale{rangeMin, rangeMax, span};
}

TwoAxisLayout twoAxisLayout(formats::GraphData& graph, float startMax) {
    // Has to come first, as valueScale reads the range this stores in the graph.
    scanGridRange(graph, startMax);
    TwoAxisLayout layout;
    // No upper limit is set here; a caller that indexes arrays with these counts needs
    // tooManyLabels to have returned false.
    layout.xCount = std::max(graph.xCount, 0);
    layout.yCount = std::max(graph.yCount, 0);
    layout.hasData = layout.xCount > 0 && layout.yCount > 0;
    layout.scale = valueScale(graph.rangeMin, graph.rangeMax, layout.hasData);
    return layout;
}

void titleBox(core::ProgramState& state) {
    const std::string& whole = state.graph.title;
    if (whole.empty()) return;
    const std::string title = whole.substr(0, kLongestShownTitle);
    const int n = static_cast<int>(title.size());
    // The box is n + 4 columns wide. A title of 10 starts it at column 35 and ends it at 48; one
    // of 75 fills columns 2 to 80.
    const int column = (78 - n) / 2 + 1;  // 78 - n stays >= 3, so this is the floor
    auto& screen = state.screen;
    const std::string across(static_cast<std::size_t>(n + 2), kAcross);
    screen.locate(2, column);
    screen.printText(kTopLeft + across + kTopRight, true);
    screen.locate(3, column);
    screen.printText(std::string(1, kUpright) + " " + title + " " + kUpright, true);
    screen.locate(4, column);
    screen.printText(kBottomLeft + across + kBottomRight, true);
}

void plotArea(core::ProgramState& state, const PlotArea& area) {
    auto& screen = state.screen;
    if (area.framed)
        screen.setViewport(area.x1, area.y1, area.x2, area.y2, std::nullopt, state.graphBorder);
    else
        screen.setViewport(area.x1, area.y1, area.x2, area.y2);
    // Set after the viewport it is mapped onto; leavePlotArea undoes the two in reverse order.
    screen.setWorldWindow(area.worldX1, area.worldY1, area.worldX2, area.worldY2, area.yDown);
}

void leavePlotArea(core::ProgramState& state) {
    state.screen.resetWorldWindow();
    state.screen.resetViewport();
}

void gridLines(core::ProgramState& state, const ValueScale& scale, GridLines direction, double from, double to,
               std::uint16_t lowStyle, std::uint16_t highStyle) {
    auto& screen = state.screen;
    auto line = [&](double value, std::uint16_t style) {
        if (direction == GridLines::Across)
            screen.drawLine(from, value, to, value, 1, style);
        else
            screen.drawLine(value, from, value, to, 1, style);
    };
    line(scale.low, lowStyle);
    // With a lower end of 0 this repeats the line before it, which is why both share one style.
    line(0, lowStyle);
    for (int d = 1; d <= 5; ++d) line(scale.grid(d), highStyle);
}

// Three series start at (640 - 240) / 2 = 200, then 280 and 360; eight fill the width from 0
// exactly.
int seriesLegendCell(int count, int series) { return (640 - 80 * count) / 2 + 80 * (series - 1); }

void endOfChart(core::ProgramState& state) { core::clearStatusRow(state); }

}  // namespace veldris::graph
