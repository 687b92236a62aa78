#pragma once
// What the charts share around their shapes: the guard against too many labels, the value range
// and its grid values, the boxed title, the plot area with its world window and dotted grid
// lines, the cells of the series legend and the end of a chart. The charts draw in colour 1 on
// colour 0 on the whole 640 x 200 screen.
#include <cstdint>
#include <string>

#include "core/ProgramState.h"

namespace veldris::graph {

// The two-axis bar and line charts draw at most this many labels on either axis.
constexpr int kMostGuardedLabels = 8;
constexpr const char* kTooManyLabels = "Two many variables for this graph type.   Strike any key to exit.         ";
// Alternate pixels: the fill of the one-axis horizontal bars and of negative 3-D bars.
inline const std::string kGreyTile = "\xAA\x55";
// The longest title whose box still fits in the 80 columns.
constexpr int kLongestShownTitle = 75;

// The count guard: with more than 8 X or Y labels it shows the message in the status row, reads
// one key and ends the chart, leaving the rest of the screen as it was. True when it refused.
bool tooManyLabels(core::ProgramState& state);

// The range of the two-axis grid: rangeMax from `startMax`, rangeMin from 0, both following
// every value of cells 1..xCount x 1..yCount; left in GraphData.
void scanGridRange(formats::GraphData& graph, float startMax);

// The value axis of one chart: the range it spans and the six grid values on it.
struct ValueScale {
    float low = 0;   // the range's lower end (rangeMin), at most 0
    float high = 1;  // the range's upper end (rangeMax), at least 0
    // rangeSpan = |low| + |high|, in double: the single-precision sum overflows for data at
    // both ends of the single-precision range.
    double span = 1;

    // g(d) = low + d x span / 5, d = 0 ... 5: computed in single precision, as the labels show it,
    // wherever that is finite.
    float grid(int d) const;
    // Bars and markers of a magnitude up to span / 50 are outlined only.
    double fillThreshold() const { return span / 50; }
    bool filled(float value) const;
};

// The scale of `rangeMin` ... `rangeMax`. Without data (`hasData` false) or with a span of 0 the
// scale is 0 ... 1, so the frame, the grid and its labels are drawn and nothing divides by 0.
ValueScale valueScale(float rangeMin, float rangeMax, bool hasData);

// How the two-axis bar charts and line plots begin: the range scanned from the grid (rangeMax
// starting at `startMax`), the counts drawn (never below 0) and the value axis.
struct TwoAxisLayout {
    int xCount = 0;
    int yCount = 0;
    bool hasData = false;
    ValueScale scale;
};
TwoAxisLayout twoAxisLayout(formats::GraphData& graph, float startMax);

// The boxed title on text rows 2-4, centred, in double-line box characters; nothing for an empty
// title. A title longer than the screen can box (from a file) is shown cut to 75 characters.
void titleBox(core::ProgramState& state);

// A plot area: the viewport in screen pixels and the world window mapped onto it.
struct PlotArea {
    int x1, y1, x2, y2;       // viewport corners
    double worldX1, worldY1;  // world window corners
    double worldX2, worldY2;
    bool yDown = false;  // the smaller y on the top row
    bool framed = true;  // a frame of colour graphBorder one pixel outside
};

// Sets the viewport (framed in graphBorder's colour) and the world window. From here to
// leavePlotArea every coordinate is a world coordinate, and drawing is clipped to the area.
void plotArea(core::ProgramState& state, const PlotArea& area);
void leavePlotArea(core::ProgramState& state);

// The direction of the grid lines: across (values on y) or upright (values on x).
enum class GridLines { Across, Upright };

// The dotted grid lines at rangeMin, at 0 and at g(1) ... g(5), in this order, each from `from`
// to `to` along the category axis. The first two use `lowStyle`, the five others `highStyle`.
void gridLines(core::ProgramState& state, const ValueScale& scale, GridLines direction, double from, double to,
               std::uint16_t lowStyle, std::uint16_t highStyle);

// The left pixel column of legend cell `series` (1 ... count): cells of 80 pixels side by side,
// centred on the screen.
int seriesLegendCell(int count, int series);
// The legend of the two-axis bar and line charts: `cell`(series, left column) for each series
// 1 ... count in turn.
template <class Cell>
void seriesLegend(int count, Cell&& cell) {
    for (int series = 1; series <= count; ++series) cell(series, seriesLegendCell(count, series));
}

// The end of every chart: the status row is cleared.
void endOfChart(core::ProgramState& state);

}  // namespace veldris::graph
