#pragma once
// Commands on the whole picture: the three pages, reverse video and blanking.
#include "core/ProgramState.h"

namespace veldris::draw {

void pageCommand(core::ProgramState& state);
void reverseCommand(core::ProgramState& state);
void blankCommand(core::ProgramState& state);

// Keeps the picture on the screen as the current page, so the page store is up to date.
void storeCurrentPage(core::ProgramState& state);
// Clears the screen and shows page `page` (1-3) from the page store.
void showPage(core::ProgramState& state, int page);

}  // namespace veldris::draw
