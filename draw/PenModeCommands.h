#pragma once
// The one-key commands of the pen: Draw, Erase and Move mode, and the pause.
#include "core/ProgramState.h"

namespace veldris::draw {

void drawModeCommand(core::ProgramState& state);
void eraseModeCommand(core::ProgramState& state);
void moveModeCommand(core::ProgramState& state);

// Waits for a key typed at the keyboard; a playing macro never answers it.
void pauseCommand(core::ProgramState& state);

}  // namespace veldris::draw
