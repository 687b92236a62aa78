#pragma once
// The line segment: start and end picked with the pen, then a solid line between them.
#include "core/ProgramState.h"

namespace veldris::draw {

void lineCommand(core::ProgramState& state);

}  // namespace veldris::draw
