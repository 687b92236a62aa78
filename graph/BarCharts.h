#pragma once
// The bar charts: grouped bars of the two-axis table, one group per X label and one tiled bar per
// Y label with a legend cell each, upright or lying; and one bar per one-axis item, upright
// (tiled alike) or lying (grey). Every bar stands between the zero line and its value.
#include "core/ProgramState.h"

namespace veldris::graph {

void twoAxisVerticalBars(core::ProgramState& state);
void twoAxisHorizontalBars(core::ProgramState& state);
void oneAxisVerticalBars(core::ProgramState& state);
void oneAxisHorizontalBars(core::ProgramState& state);

}  // namespace veldris::graph
