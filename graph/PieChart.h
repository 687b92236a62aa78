#pragma once
// The exploded pie of the one-axis data: one elliptical wedge per item, sized by the item's
// magnitude, pushed 5 pixels outward and filled with the item's own tile; down the left side a
// legend of label, value and filled sample box per item, and the total of the values under it.
#include "core/ProgramState.h"

namespace veldris::graph {

void pieChart(core::ProgramState& state);

}  // namespace veldris::graph
