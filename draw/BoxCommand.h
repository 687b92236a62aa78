#pragma once
// The box: two corners picked with the pen, then a rectangle between them, filled on request.
#include "core/ProgramState.h"

namespace veldris::draw {

void boxCommand(core::ProgramState& state);

}  // namespace veldris::draw
