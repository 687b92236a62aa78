#pragma once
// The full-screen editor of one fill tile: its 64 pixels as a grid of large cells, a cursor
// steered with the arrow keys, Space turning the cell under it over. Escape takes the grid back
// into the tile.
#include "core/ProgramState.h"

namespace veldris::draw {

// Edits tile `tile` (1-20) of the pattern table in place. Draws on the whole screen and leaves
// it cleared; the caller keeps the picture meanwhile. Keys come from the keyboard itself: a
// playing macro does not type into the editor.
void patternEditor(core::ProgramState& state, int tile);

}  // namespace veldris::draw
