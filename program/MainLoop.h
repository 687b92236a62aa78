#pragma once
// Where the program spends its life: the status line, one key, the pen or a command.
#include <string>

#include "core/ProgramState.h"

namespace veldris::program {

// Never returns; the program ends by ProgramEnd.
[[noreturn]] void mainLoop(core::ProgramState& state);

void writeStatusLine(core::ProgramState& state);

}  // namespace veldris::program
