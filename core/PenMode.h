#pragma once
// The pen's three modes and the five-character labels the status line shows for them; the quick
// keys D, E, M and the Pen menu both set the mode through here.
#include "core/ProgramState.h"

namespace veldris::core {

// Sets penMode and the matching modeLabel ("Move ", "Draw " or "Erase").
void setPenMode(ProgramState& state, PenMode mode);

}  // namespace veldris::core
