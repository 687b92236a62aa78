#pragma once
// The two-axis grid as a block diagram: a floor of xCount x yCount cells seen from above at an
// angle, two back walls with dotted height lines, and on every cell a box whose height follows
// the magnitude of its value. Negative values get grey faces and a note. Up to 20 x 20 bars.
#include "core/ProgramState.h"

namespace veldris::graph {

void threeDBarChart(core::ProgramState& state);

}  // namespace veldris::graph
