#pragma once
// The clipboard: Cut copies a rectangle picked with the pen (the picture stays as it is), Paste
// combines the copy with the picture at the pen point by exclusive-or, so pasting twice in the
// same place takes it away again. The copy lasts the whole run, across page changes.
#include "core/ProgramState.h"

namespace veldris::draw {

void clipboardCommand(core::ProgramState& state);

// Whether the clipboard image, put at the pen point, lies wholly on the screen.
bool clipboardFitsAtPen(const core::ProgramState& state);

}  // namespace veldris::draw
