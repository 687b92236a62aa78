#pragma once
// The ellipse: typed vertical and horizontal radii around the pen point, filled on request.
#include "core/ProgramState.h"

namespace veldris::draw {

void ellipseCommand(core::ProgramState& state);

}  // namespace veldris::draw
