#pragma once
// The line plots: one polyline per Y label of the two-axis table across the X labels, each point
// marked with its series' own marker and a legend cell per series; and one polyline through the
// one-axis items, each point a small filled box, the item labels written downwards under it.
#include "core/ProgramState.h"

namespace veldris::graph {

void twoAxisLinePlot(core::ProgramState& state);
void oneAxisLinePlot(core::ProgramState& state);

}  // namespace veldris::graph
