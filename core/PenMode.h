#pragma once
// The pen's three modes and the labels the status line shows for them; the quick keys D, E, M
// and the Pen menu both set the mode through here.
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::core {

void setPenMode(ProgramState& state, PenMode mode);

// "Move ", "Draw " or "Erase": five characters each, so a shorter label always covers a longer
// one. Before any mode is chosen it is the start-up "Move" of four characters, written when
// the status row is still empty.
std::string_view penModeLabel(const PenState& pen);

}  // namespace veldris::core
