#pragma once
// Typing one-axis data: the number of items at a prompt, then labels and values on a form of
// one row per item, then the title.
#include "core/ProgramState.h"

namespace veldris::graph {

// Asks for the number of items (0-20; anything else is asked again), then runs the form.
void askItemCount(core::ProgramState& state);
// The form of labels and values, filled with the current items; also "Edit all".
void oneAxisEntry(core::ProgramState& state);

}  // namespace veldris::graph
