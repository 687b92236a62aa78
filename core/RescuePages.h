#pragma once
// Before the program ends on an error it cannot handle, the three pages are written as picture
// files, so nothing the user drew is thrown away.
#include <string>

#include "core/ProgramState.h"

namespace veldris::core {

// Writes RESCUE1.PIK to RESCUE3.PIK (a digit added where such files exist already) and returns
// a sentence saying where, or why nothing could be written.
std::string rescuePages(ProgramState& state);

}  // namespace veldris::core
