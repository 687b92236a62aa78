#pragma once
// Saving the graph data to ".2AX" and ".3AX" files and loading them again through the chooser.
#include "core/ProgramState.h"

namespace veldris::graph {

void saveOneAxisFile(core::ProgramState& state);
void saveTwoAxisFile(core::ProgramState& state);
// Read a chosen file into GraphData; graphAbort is 5 afterwards when nothing usable was read,
// and the data are then as they were.
void loadOneAxisFile(core::ProgramState& state);
void loadTwoAxisFile(core::ProgramState& state);

}  // namespace veldris::graph
