#pragma once
// Writing the pattern table back to VELDRIS.PAT: on quitting, and after each tile edit so an
// edited tile is not lost when the program ends without a quit.
#include "core/ProgramState.h"

namespace veldris::core {

// Puts the graph frame digit into the settings record and writes the 21 records whole. A
// failed write leaves the old file as it was, is reported, and the program goes on.
// A VELDRIS.PAT that start-up could not read is left as it is. Returns whether the file was written.
bool savePatternFile(ProgramState& state);

}  // namespace veldris::core
