#pragma once
// Playing a keyboard macro: its record of VELDRIS.MAC handed to the key reader, which types it
// before any key of the keyboard.
#include "core/ProgramState.h"

namespace veldris::macros {

// Reads the record into macroBuffer, so the key reader plays it from its first character on.
void startMacro(core::ProgramState& state, int record);

}  // namespace veldris::macros
