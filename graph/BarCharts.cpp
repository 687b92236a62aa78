// The four bar charts, each in the frame of ChartFrame: title, plot area, grid, bars, labels.
#include "graph/BarCharts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "graph/ChartFrame.h"
#include "graph/TextStamp.h"
#include "platform/NumericValue.h"

namespace veldris::graph {

namespace {

// Draws each chart along one path: a value scale is made, the screen cleared and titled, and
// plotArea switches drawing to world coordinates for the grid and the bars. leavePlotArea then
// returns to screen pixels, in which the axis labels and legend are placed, and endOfChart closes.
// Bars follow the grid because drawBar wipes the dots under each bar. The two-axis charts first
// pass the label guard, which bounds their loops, and scan the range from the table; the one-axis
// charts take the range already stored in the graph data.
constexpr std::uint16_t kEveryEighthPixel = 0x8080;
constexpr std::uint16_t kEverySixteenthPixel = 0x8000;
constexpr std::uint16_t kSixteenthFromTheFourth = 0x1000;
constexpr int kOneAxisBarTile = 20;

// Holds world coordinates of the current plot area, not pixels, so one axis carries data values
// and the other positions along the categories.
struct Point {
    double x, y;
};

// One bar between corners a and b: cleared (grid dots included), outlined, and tiled from
// `seed` unless its value is too small to show a fill.
void drawBar(core::ProgramState& state, const ValueScale& scale, Point a, Point b, float value, int outline,
             const std::string& tile, int border, Point seed) {
    auto& screen = state.screen;
    screen.fillBox(a.x, a.y, b.x, b.y, 0);
    screen.drawBox(a.x, a.y, b.x, b.y, outline);
    // The tile spreads from the seed until it meets colour `border`, so the outline has to be
    // closed first and in that colour; the callers pass the same number for both.
    if (scale.filled(value)) screen.tileFill(seed.x, seed.y, tile, border);
}

// The number is the index itself, without a range check: the callers pass a series from 1 to 8,
// held there by the label guard, or tile 20.
const std::string& tile(const core::ProgramState& state, int number) {
    return state.patternTable[static_cast<std::size_t>(number)];
}

// Signed on purpose: a start such as 96 - 8 * n may fall below 0 for a long label, where an
// unsigned size would wrap to a huge column.
int length(std::string_view text) { return static_cast<int>(text.size()); }

// Bounds every loop over itemLabel and itemValue, since the stored count may be negative or larger
// than the arrays.
int itemCount(const formats::GraphData& graph) { return std::clamp(graph.itemCount, 0, formats::kMaxItems); }

}  // namespace

void twoAxisVerticalBars(core::ProgramState& state) {
    // Comes before anything is drawn, and also keeps both counts within 8 for the array indexes
    // below; twoAxisLayout only keeps them from going under 0.
    if (tooManyLabels(state)) return;
    auto& graph = state.graph;
    auto& screen = state.screen;
    // Starting the maximum at 1 keeps the top of the axis at 1 or more, so values up to 0.5 fill
    // only half the height.
    const auto [xCount, yCount, hasData, scale] = twoAxisLayout(graph, 1);

    screen.clearScreen();
    titleBox(state);
    // World x equals the pixel column, 80 to 636, so bar widths and gaps below are in pixels; only
    // y is scaled to the data.
    plotArea(state, PlotArea{80, 32, 636, 159, 80, scale.low, 636, scale.high});
    gridLines(state, scale, GridLines::Across, 80, 636, kEveryEighthPixel, kEveryEighthPixel);
    if (hasData) {
        // Bars share 440 and gaps 116 of the 556 columns, with a gap before each group and one
        // after the last. For 2 X and 3 Y labels a bar is 73.3 wide and a gap 38.7; the groups
        // start at 118.7 and 377.3.
        const float width = 440.0f / static_cast<float>(yCount * xCount);
        const float gap = 116.0f / static_cast<float>(xCount + 1);
        float p = 80;
        for (int x = 0; x < xCount; ++x) {
            p += gap;
            for (int y = 0; y < yCount; ++y) {
                const float v = graph.gridValue[x][y];
                const int series = y + 1;
                // The bar runs from its value to 0, so a negative one hangs below the zero line.
                // Half the width and half the value give a seed inside it on either side of zero.
                drawBar(state, scale, {p, v}, {p + width, 0}, v, series, tile(state, series), series,
                        {p + width / 2, v / 2});
                p += width;
            }
        }
    }
    leavePlotArea(state);

    // A fifth of the 127 plot rows is 25.4, and 156 sets each label three rows above its grid
    // line, which centres the text on it.
    for (int d = 0; d <= 5; ++d) valueStamp(screen, scale.grid(d), 10, 0, 156 - 25.4f * static_cast<float>(d));
    if (hasData) {
        const float slot = 556.0f / static_cast<float>(xCount);
        float p = 80;
        for (int x = 0; x < xCount; ++x) {
            const std::string& label = graph.xLabel[static_cast<std::size_t>(x)];
            const int n = length(label);
            // Centres the label in its equal slot: with 4 labels a slot is 139 wide, so 5
            // characters (40 pixels) start 49.5 in, at 129.5 for the first.
            rowStamp(screen, label, 1, 8 * n - 1, (slot - 8.0f * n) / 2 + p, 161);
            p += slot;
        }
        seriesLegend(yCount, [&](int series, int left) {
            rowStamp(screen, graph.yLabel[static_cast<std::size_t>(series - 1)], 1, 79, left, 178);
            screen.drawBox(left, 186, left + 75, 198, series);
            screen.tileFill(left + 40, 192, tile(state, series), series);
        });
    }
    endOfChart(state);
}

void twoAxisHorizontalBars(core::ProgramState& state) {
    if (tooManyLabels(state)) return;
    auto& graph = state.graph;
    auto& screen = state.screen;
    // The maximum starts at 0 here, so the axis ends at the largest value; an all-zero table has
    // span 0 and gets the 0 ... 1 scale.
    const auto [xCount, yCount, hasData, scale] = twoAxisLayout(graph, 0);

    screen.clearScreen();
    titleBox(state);
    // Values now lie on x and categories on y, with y growing downwards so that the first group is
    // on top.
    plotArea(state, PlotArea{100, 32, 590, 152, scale.low, 56, scale.high, 277, true});
    gridLines(state, scale, GridLines::Upright, 56, 277, kEveryEighthPixel, kEveryEighthPixel);
    if (hasData) {
        // 180 for bars and 41 for gaps make up the 221 world units from 56 to 277. One group of
        // two bars has thickness 90 and starts at 76.5.
        const float thickness = 180.0f / static_cast<float>(yCount * xCount);
        const float gap = 41.0f / static_cast<float>(xCount + 1);
        float p = 56;
        for (int x = 0; x < xCount; ++x) {
            p += gap;
            for (int y = 0; y < yCount; ++y) {
                const float v = graph.gridValue[x][y];
                const int series = y + 1;
                drawBar(state, scale, {v, p}, {0, p + thickness}, v, series, tile(state, series), series,
                        {v / 2, p + thickness / 2});
                p += thickness;
            }
        }
    }
    leavePlotArea(state);

    for (int d = 0; d <= 5; ++d) {
        const std::string t = platform::numberText(scale.grid(d));
        const int n = length(t);
        // Grid lines stand 98 pixels apart; half the text width is taken off to centre it. Four
        // characters at d = 2 start at 100 + 196 - 16 = 280.
        rowStamp(screen, t, 1, 8 * n, 100 + 98 * d - 4 * n, 155);
    }
    if (hasData) {
        const float slot = 120.0f / static_cast<float>(xCount);
        float top = 28;
        for (int x = 0; x < xCount; ++x) {
            const std::string& label = graph.xLabel[static_cast<std::size_t>(x)];
            const int n = length(label);
            // Right-aligned to end before column 96, left of the frame. Starting `top` at 28, not
            // 32, lifts the text by half its height to centre it in the slot.
            rowStamp(screen, label, 1, 8 * n, 96 - 8 * n, top + slot / 2);
            top += slot;
        }
        seriesLegend(yCount, [&](int series, int left) {
            const std::string_view label = graph.yLabel[static_cast<std::size_t>(series - 1)];
            // Keeps the last 10 characters, as many as an 80-pixel cell holds; a label of 12 loses
            // its first two.
            rowStamp(screen, label.substr(label.size() > 10 ? label.size() - 10 : 0), 1, 79, left, 169);
            screen.drawBox(left, 179, left + 75, 195, 1);
            screen.tileFill(left + 40, 187, tile(state, series), 1);
        });
    }
    endOfChart(state);
}

void oneAxisVerticalBars(core::ProgramState& state) {
    auto& graph = state.graph;
    auto& screen = state.screen;
    const int count = itemCount(graph);
    // The range is read as stored, not scanned from the items, so it has to match them before this
    // is called.
    const ValueScale scale = valueScale(graph.rangeMin, graph.rangeMax, count > 0);

    screen.clearScreen();
    titleBox(state);
    plotArea(state, PlotArea{100, 32, 625, 132, 100, scale.low, 625, scale.high + 0.0001f});
    gridLines(state, scale, GridLines::Across, 100, 625, kEverySixteenthPixel, kSixteenthFromTheFourth);
    // Whole pixels per item, with no division when there are no items. Four items give 130: the
    // first bar spans 105 to 230, the next 235 to 360, always 5 apart.
    const int step = count > 0 ? 520 / count : 0;
    int q = 0;
    for (int i = 0; i < count; ++i) {
        const float v = graph.itemValue[static_cast<std::size_t>(i)];
        drawBar(state, scale, {q + 105.0, v}, {q + step + 100.0, 0}, v, 1, tile(state, kOneAxisBarTile), 1,
                {q + 110 + std::floor(0.4f * static_cast<float>(step)), v / 2});
        q += step;
    }
    leavePlotArea(state);

    for (int d = 1; d <= 5; ++d) valueStamp(screen, scale.grid(d), 9, 19, 128 - 19.5f * static_cast<float>(d));
    // The lower end is g(0), stamped apart from the loop, at the foot of the axis.
    valueStamp(screen, scale.low, 9, 19, 128);
    q = 0;
    for (int i = 0; i < count; ++i) {
        columnStamp(screen, graph.itemLabel[static_cast<std::size_t>(i)], q + 105 + 0.3f * static_cast<float>(step),
                    134);
        q += step;
    }
    endOfChart(state);
}

void oneAxisHorizontalBars(core::ProgramState& state) {
    auto& graph = state.graph;
    auto& screen = state.screen;
    const int count = itemCount(graph);
    const ValueScale scale = valueScale(graph.rangeMin, graph.rangeMax, count > 0);
    // Without items the frame keeps the extent of one slot.
    const int slots = std::max(count, 1);

    screen.clearScreen();
    titleBox(state);
    // One world unit per item, so bar k runs from k to k + 0.8 and leaves 0.2 as the gap.
    plotArea(state, PlotArea{100, 34, 600, 184, scale.low, 0, scale.high, static_cast<double>(slots), true});
    // The lines overshoot both ends by 0.1 and are clipped, so they reach the edges of the plot
    // area.
    gridLines(state, scale, GridLines::Upright, -0.1, slots + 0.1, kEverySixteenthPixel, kEverySixteenthPixel);
    for (int k = 0; k < count; ++k) {
        const float v = graph.itemValue[static_cast<std::size_t>(k)];
        const float top = static_cast<float>(k);
        drawBar(state, scale, {v, top}, {0, top + 0.8f}, v, 1, kGreyTile, 1, {v / 2, top + 0.4f});
    }
    leavePlotArea(state);

    if (count > 0) {
        // Shares the 150 pixel rows between 34 and 184, matching the world units of the bars; the
        // test on count keeps this from dividing by 0.
        const float slot = 150.0f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const std::string& label = graph.itemLabel[static_cast<std::size_t>(i)];
            rowStamp(screen, label, 1, 95, 98 - 8 * length(label), static_cast<float>(i) * slot + 33,
                     kScratchTopWithBlankRow);
        }
    }
    for (int d = 1; d <= 5; ++d) {
        const std::string t = platform::numberText(scale.grid(d));
        const int n = length(t);
        rowStamp(screen, t, 1, 8 * n - 1, 99 + 100 * d - 4 * n, 186, kScratchTopWithBlankRow);
    }
    valueStamp(screen, scale.low, 9, 36, 186, kScratchTopWithBlankRow);
    endOfChart(state);
}

}  // namespace veldris::graph
