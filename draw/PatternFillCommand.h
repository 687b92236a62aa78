#pragma once
// Tile fill: the twenty tiles shown in the status row, one chosen with the arrow keys, and the
// area around the pen point filled with it; E opens the chosen tile in the pattern editor.
#include "core/ProgramState.h"

namespace veldris::draw {

void tileAreaCommand(core::ProgramState& state);

// Fills the area the pen point stands in with tile `tile` (1-20) of the pattern table, up to the
// first colour found right of the pen point that differs from the pixel next to it. The empty
// tile fills with colour 0. The fill stays inside the drawing area.
void fillAreaWithTile(core::ProgramState& state, int tile);

}  // namespace veldris::draw
