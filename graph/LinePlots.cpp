// The two line plots, each in the frame of ChartFrame: title, plot area, grid, markers, lines,
// labels.
#include "graph/LinePlots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "graph/ChartFrame.h"
#include "graph/TextStamp.h"

namespace veldris::graph {

namespace {

// One bit of the 16-bit line pattern is set, so a grid line is a row of sparse dots that the
// plotted lines stand out from.
constexpr std::uint16_t kEverySixteenthPixel = 0x8000;

// The value window of both plots: the range with a margin of 1/45 of its span below and above.
struct ValueWindow {
    double bottom, top;
};

ValueWindow valueWindow(const ValueScale& scale) {
    // The margin has to stay larger than the markers' half height of span / 50, or markers at the
    // extreme values would be cut. With low 0, high 90 and span 90 it is 2, giving a window of -2
    // to 92 around markers reaching 1.8 from their point.
    const double margin = scale.span / 45;
    return {scale.low - margin, scale.high + margin};
}

// The sizes of the two-axis markers in world units; on the screen they come to about 3.5, 2.3,
// 3.7 and 5.8 pixels whatever the data.
struct MarkerSize {
    double halfWidth;     // boxes and crosses
    double halfHeight;    // every marker
    double halfBase;      // triangles
    double circleRadius;  // along x
};

// Marker `series` (1 ... 8) around the point (px, v), in world units, colour 1.
void drawMarker(platform::ScreenDevice& screen, int series, double px, double v, const MarkerSize& size) {
    const double hx = size.halfWidth;
    const double hy = size.halfHeight;
    const double tx = size.halfBase;
    // Series 1, 3 and 5 are the filled forms of 2, 4 and 6. A number outside 1 to 8 draws nothing.
    // drawSample repeats the shapes for the legend, so a change here needs the same change there.
    switch (series) {
        case 1: screen.fillBox(px - hx, v - hy, px + hx, v + hy, 1); break;
        case 2: screen.drawBox(px - hx, v - hy, px + hx, v + hy, 1); break;
        case 3:
        case 4:
            screen.drawEllipse(px, v, size.circleRadius, 1);
            // The fill starts at the centre and stops at colour 1, so the outline must be complete
            // before it.
            if (series == 3) screen.floodFill(px, v, 1, 1);
            break;
        case 5:
        case 6:
            // Pointing upwards: the apex at v + hy.
            screen.drawLine(px - tx, v - hy, px + tx, v - hy, 1);
            screen.drawLine(px - tx, v - hy, px, v + hy, 1);
            screen.drawLine(px + tx, v - hy, px, v + hy, 1);
            if (series == 5) screen.floodFill(px, v, 1, 1);
            break;
        case 7:
            screen.drawLine(px - hx, v - hy, px + hx, v + hy, 1);
            screen.drawLine(px - hx, v + hy, px + hx, v - hy, 1);
            break;
        case 8:
            screen.drawLine(px - hx, v, px + hx, v, 1);
            screen.drawLine(px, v + hy, px, v - hy, 1);
            break;
        default: break;
    }
}

// The legend's sample of marker `series` around (u + 37, 182), in screen pixels.
void drawSample(platform::ScreenDevice& screen, int series, int u) {
    // Sizes are fixed pixels here because the legend is drawn after the plot area is left. The
    // triangle runs from 179 to 185, so the fill point at 182 lies inside it.
    switch (series) {
        case 1: screen.fillBox(u + 33, 179, u + 41, 185, 1); break;
        case 2: screen.drawBox(u + 33, 179, u + 41, 185, 1); break;
        case 3:
        case 4:
            screen.drawEllipse(u + 37, 182, 5, 1);
            if (series == 3) screen.floodFill(u + 37, 182, 1, 1);
            break;
        case 5:
        case 6:
            screen.drawLine(u + 32, 185, u + 42, 185, 1);
            screen.drawLine(u + 32, 185, u + 37, 179, 1);
            screen.drawLine(u + 37, 179, u + 42, 185, 1);
            if (series == 5) screen.floodFill(u + 37, 182, 1, 1);
            break;
        case 7:
            screen.drawLine(u + 34, 180, u + 40, 184, 1);
            screen.drawLine(u + 34, 184, u + 40, 180, 1);
            break;
        case 8:
            screen.drawLine(u + 37, 180, u + 37, 184, 1);
            screen.drawLine(u + 34, 182, u + 40, 182, 1);
            break;
        default: break;
    }
}

int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void twoAxisLinePlot(core::ProgramState& state) {
    // Leaves before the screen is cleared, so what is on it stays.
    if (tooManyLabels(state)) return;
    auto& graph = state.graph;
    auto& screen = state.screen;
    const auto [xCount, yCount, hasData, scale] = twoAxisLayout(graph, 0);
    const ValueWindow window = valueWindow(scale);
    // Without labels the frame keeps the extent of one column.
    const float columns = static_cast<float>(std::max(xCount, 1));

    screen.clearScreen();
    titleBox(state);
    // Along x one world unit is one column, so the point of column x stands at x + 0.5, the middle
    // of its column.
    plotArea(state, PlotArea{80, 32, 600, 152, 0, window.bottom, columns, window.top});
    gridLines(state, scale, GridLines::Across, 0, columns, kEverySixteenthPixel, kEverySixteenthPixel);
    if (hasData) {
        // World sizes are derived from the 520 x 120 pixel area to look alike for all data:
        // columns / 150 is 520 / 150, about 3.5 pixels, and span / 50 is about 2.3 once the
        // margins are counted.
        const MarkerSize size{columns / 150.0f, scale.span / 50, columns / 140.0f, columns / 90.0f};
        float px = 0.5f;
        for (int x = 0; x < xCount; ++x) {
            for (int y = 0; y < yCount; ++y) drawMarker(screen, y + 1, px, graph.gridValue[x][y], size);
            px += 1;
        }
        // The lines go over the markers.
        for (int y = 0; y < yCount; ++y) {
            double fromX = 0.5;
            // The line starts on the first point itself, so the first pass draws no length and a
            // table with a single column still shows its dot. Column 0 exists because hasData
            // holds.
            double fromY = graph.gridValue[0][y];
            screen.setPixel(fromX, fromY, 1);
            px = 0.5f;
            for (int x = 0; x < xCount; ++x) {
                const float v = graph.gridValue[x][y];
                screen.drawLine(fromX, fromY, px, v, 1);
                fromX = px;
                fromY = v;
                px += 1;
            }
        }
    }
    // Must follow the last marker and line: the stamps and the legend below are placed in screen
    // pixels, not in world units.
    leavePlotArea(state);

    // Without its margins the plot is about 115 pixels high, which makes five steps of 23. The
    // stamps run from 146 for d = 0 up to 31 for d = 5, level with the grid lines.
    for (int d = 0; d <= 5; ++d) valueStamp(screen, scale.grid(d), 10, 0, 146 - 23 * d);
    if (hasData) {
        // hasData guards this division. Four labels give slots of 130 pixels with the first centre
        // at 145, under the point at world x 0.5.
        const float slot = 520.0f / static_cast<float>(xCount);
        float centre = 80 + slot / 2;
        for (int x = 0; x < xCount; ++x) {
            const std::string& label = graph.xLabel[static_cast<std::size_t>(x)];
            const int n = length(label);
            // A character is 8 pixels wide, so starting 4 * n left of the centre centres the
            // label: three characters take 24 pixels and start 12 to the left.
            rowStamp(screen, label, 1, 8 * n, centre - 4.0f * n, 155);
            centre += slot;
        }
        // Series count from 1, as in drawMarker, while yLabel counts from 0. Names are cut to 9
        // characters to fit the legend cell.
        seriesLegend(yCount, [&](int series, int left) {
            const std::string_view label = graph.yLabel[static_cast<std::size_t>(series - 1)];
            rowStamp(screen, label.substr(0, 9), 1, 71, left, 169);
            drawSample(screen, series, left);
            screen.drawLine(left, 182, left + 75, 182, 1);
        });
    }
    endOfChart(state);
}

void oneAxisLinePlot(core::ProgramState& state) {
    auto& graph = state.graph;
    auto& screen = state.screen;
    // The count bounds each index into itemValue and itemLabel below. With 0 the frame, grid and
    // value stamps are still drawn, but no points.
    const int count = std::clamp(graph.itemCount, 0, formats::kMaxItems);
    const ValueScale scale = valueScale(graph.rangeMin, graph.rangeMax, count > 0);
    const ValueWindow window = valueWindow(scale);

    screen.clearScreen();
    titleBox(state);
    // World x equals screen x here, 100 to 625, so the same 120 + i * step places the points
    // inside the plot and the labels after it is left.
    plotArea(state, PlotArea{100, 32, 625, 132, 100, window.bottom, 625, window.top});
    gridLines(state, scale, GridLines::Across, 100, 625, kEverySixteenthPixel, kEverySixteenthPixel);
    // Each point stands at its value rounded down to a whole number, one step of pixels apart.
    const int step = count > 0 ? 525 / count : 0;
    // Rounding goes towards the lower number for negatives too: 3.7 stands at 3 and -2.5 at -3.
    auto level = [&](int i) { return std::floor(static_cast<double>(graph.itemValue[static_cast<std::size_t>(i)])); };
    const double halfHeight = scale.span / 50;
    for (int i = 0; i < count; ++i) {
        // The whole-number step keeps the last point inside the plot: 20 items give 525 / 20 = 26,
        // and the last stands at 120 + 19 * 26 = 614. The box reaches 3 pixels to either side of
        // its point.
        const int x0 = i * step;
        screen.fillBox(x0 + 117, level(i) - halfHeight, x0 + 123, level(i) + halfHeight, 1);
    }
    if (count > 0) {
        double fromX = 120;
        double fromY = level(0);
        screen.setPixel(fromX, fromY, 1);
        for (int i = 0; i < count; ++i) {
            const double x = 120 + i * step;
            screen.drawLine(fromX, fromY, x, level(i), 1);
            fromX = x;
            fromY = level(i);
        }
    }
    leavePlotArea(state);

    // This plot is 100 pixels high, so its steps are shorter: the stamps go from 107.75 for d = 1
    // up to 30.75 for d = 5, and the low end is stamped separately at 127.
    for (int d = 1; d <= 5; ++d) valueStamp(screen, scale.grid(d), 9, 20, 127 - 19.25f * static_cast<float>(d));
    valueStamp(screen, scale.low, 9, 20, 127);
    for (int i = 0; i < count; ++i)
        columnStamp(screen, graph.itemLabel[static_cast<std::size_t>(i)], 120 + i * step, 134);
    endOfChart(state);
}

}  // namespace veldris::graph
