#pragma once
// Where the exploded pie puts its wedges, their fills and its legend: worked out from the
// one-axis items alone, in screen pixels, before anything is drawn.
#include <array>

#include "core/ProgramState.h"

namespace veldris::graph {

// The pie: an ellipse of horizontal radius 150 and vertical radius 150 x 5/11 around (450, 120).
constexpr double kPieCentreX = 450;
constexpr double kPieCentreY = 120;
constexpr double kPieRadius = 150;
constexpr double kPieAspect = 5.0 / 11.0;
constexpr double kPieExplode = 5;     // each wedge is pushed out along its middle direction
constexpr double kWedgeGap = 0.0002;  // radians left out at each end of a wedge: the hair gaps

struct PieWedge {
    // The arc from start to end counter-clockwise, radians from three o'clock, both positive:
    // drawn with their signs turned, so that both radius lines are drawn too.
    double start = 0;
    double end = 0;
    double middle = 0;
    double centreX = 0, centreY = 0;  // the shifted centre
    double seedX = 0, seedY = 0;      // where the fill starts, taken from the unshifted centre
    // An item of value 0, or one narrower than its two gaps, has no wedge: its arc would run
    // backwards round nearly the whole ellipse.
    bool drawn = false;
    // Items of more than 1/60 of the total are filled, in the pie and in the legend box.
    bool filled = false;
};

struct PieLayout {
    int count = 0;  // items 1..count are the data
    std::array<PieWedge, formats::kMaxItems> wedges{};
    double total = 0;   // the signed sum of the values, shown under the legend
    int legendTop = 0;  // text row of item 1's legend line
    int totalRow = 0;   // text row of the total
};

// Wedges sized by the items' magnitudes, starting at three o'clock and following anticlockwise.
// Sums that would overflow single precision are taken in double precision, so values up to
// the largest single-precision number still give their wedges and their total.
PieLayout pieLayout(const formats::GraphData& data);

// The text row of the first legend line for `count` items (the lines are centred around row
// 14), and the row of the total under them.
int pieLegendTop(int count);
int pieTotalRow(int count);

}  // namespace veldris::graph
