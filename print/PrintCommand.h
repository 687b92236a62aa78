#pragma once
// Printing the drawing area: the print menu, and each job sent to the printer line by line with
// the part just printed shown inverted on the screen, until the job ends or Escape stops it.
#include "core/ProgramState.h"

namespace veldris::print {

// Quick command P and Disk/print -> Print.
void printCommand(core::ProgramState& state);

}  // namespace veldris::print
