#pragma once
// Typing two-axis data: the numbers of X-axis and Y-axis labels at two prompts, then three
// forms one after the other (X-axis labels, Y-axis labels, the grid of values) and the title.
#include "core/ProgramState.h"

namespace veldris::graph {

// Asks for both counts (0-8, rounded to the nearest whole number; anything else asks both
// again), then runs the forms.
void askAxisCounts(core::ProgramState& state);
// The three forms and the title, filled with the current data; also "Edit all".
void twoAxisEntry(core::ProgramState& state);

// The text a grid value is shown with in its 8 cells: its text form when that fits, else the
// value rounded to as many significant digits as fit.
std::string gridText(float value);

}  // namespace veldris::graph
