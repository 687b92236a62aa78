#pragma once
// The graph maker's chain of menus: one-axis or two-axis data, typed or loaded, then the chart
// menu with its charts, saving and editing.
#include "core/ProgramState.h"

namespace veldris::graph {

// The quick command G: the graph maker, until its eXit.
void graphMenu(core::ProgramState& state);

void oneAxisMenu(core::ProgramState& state);
void twoAxisMenu(core::ProgramState& state);
void oneAxisChartMenu(core::ProgramState& state);
void twoAxisChartMenu(core::ProgramState& state);

}  // namespace veldris::graph
