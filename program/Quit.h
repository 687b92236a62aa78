#pragma once
// Ends the program in order: each page offered for saving, then the question, then the fill
// patterns and settings written back to VELDRIS.PAT.
#include "core/ProgramState.h"

namespace veldris::program {

// Returns only when the user does not quit.
void quitCommand(core::ProgramState& state);

}  // namespace veldris::program
