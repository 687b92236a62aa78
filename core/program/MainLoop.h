#pragma once
// Where the program spends its life: the status line, one key, the pen or a command.
#include <string>

#include "core/ProgramState.h"

namespace veldris::core {

// Never returns; the program ends by ProgramEnd.
[[noreturn]] void mainLoop(ProgramState& state);

void writeStatusLine(ProgramState& state);

}  // namespace veldris::core
