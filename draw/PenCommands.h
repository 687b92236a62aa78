#pragma once
// The commands around the pen: the help page, the pen width and hiding the pen.
#include "core/ProgramState.h"

namespace veldris::draw {

void penHelp(core::ProgramState& state);
void penWidthCommand(core::ProgramState& state);
void blankPenCommand(core::ProgramState& state);

}  // namespace veldris::draw
