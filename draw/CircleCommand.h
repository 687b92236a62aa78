#pragma once
// The circle: a typed radius around the pen point, round on the screen, filled on request.
#include "core/ProgramState.h"

namespace veldris::draw {

void circleCommand(core::ProgramState& state);

}  // namespace veldris::draw
