#pragma once
// The menu tree: every command reached through menus. A menu never runs a command itself; it
// puts the command's key letter into keyString, and the dispatcher's later tests run it in the
// same pass. Only Move, Draw and Erase of the Pen menu are carried out here.
#include "core/ProgramState.h"

namespace veldris::input {

void mainMenu(core::ProgramState& state);
void penMenu(core::ProgramState& state);
void shapesMenu(core::ProgramState& state);
void diskMenu(core::ProgramState& state);
void editMenu(core::ProgramState& state);

}  // namespace veldris::input
