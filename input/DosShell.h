#pragma once
// Operating-system commands typed on a text screen; "exit" returns to the picture. Under a host
// without a command interpreter (the web page) it only says so.
#include <string>

#include "core/ProgramState.h"

namespace veldris::input {

void dosShell(core::ProgramState& state);

// Runs one typed line: "cd DIR" changes the program's own folder, "CD" shows it, an empty line
// starts the interactive interpreter, anything else goes to the system's command interpreter.
void runCommandLine(core::ProgramState& state, const std::string& line);

}  // namespace veldris::input
