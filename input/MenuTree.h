#pragma once
// The menu tree: every command reached through menus, one table of items a menu. A menu never
// runs a command itself; it returns the quick command key of the item chosen, and the
// dispatcher runs that key's command just as when the key is typed.
#include "core/ProgramState.h"

namespace veldris::input {

// The main menu and the menus it opens. Returns the quick command key of the command chosen,
// or 0 when the menus were left without one (eXit, Escape, a macro that ended at a menu).
char mainMenu(core::ProgramState& state);

}  // namespace veldris::input
