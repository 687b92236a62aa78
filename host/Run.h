#pragma once
// Starts the program as the command line asks: in the window, or headless from a key script.
#include "host/CommandLine.h"

namespace veldris::host {

// Returns the program's exit status.
int runFromCommandLine(CommandLine line);

}  // namespace veldris::host
