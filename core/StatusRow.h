#pragma once
// The status row (text row 1, pixel rows 0-7) and the pen marker, as every command uses them:
// prompts and messages are written at its first column after clearing it, and the marker is
// always combined by exclusive-or, so showing it twice removes it.
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::core {

// Clears pixel rows 0-7 to colour 0.
void clearStatusRow(ProgramState& state);

// Clears the row and writes `text` from row 1, column 1, ending the line when `lineEnd` is set.
void writeStatusRow(ProgramState& state, std::string_view text, bool lineEnd = false);

// A message on the status row, blanks after it to column 79, until a key is struck; then the
// row is cleared.
void showUntilKey(ProgramState& state, const std::string& message);

// Shows or removes the pen marker, and keeps count of whether it is shown.
void toggleMarker(platform::ScreenDevice& screen, PenState& pen);
inline void toggleMarker(ProgramState& state) { toggleMarker(state.screen, state.pen); }

}  // namespace veldris::core
