#pragma once
// Ends the program in order: each page offered for saving, then the question, then the fill
// patterns and settings written back to VELDRIS.PAT.
#include "core/ProgramState.h"

namespace veldris::core {

// Returns only when the user does not quit.
void quitCommand(ProgramState& state);

// Puts the frame digit into the settings record and writes the 21 records.
void writePatternFile(ProgramState& state);

}  // namespace veldris::core
