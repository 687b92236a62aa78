#pragma once
// Import: a part-image file drawn into a rectangle picked with the pen, stretched or shrunk to
// fill it exactly.
#include "core/ProgramState.h"

namespace veldris::files {

// Quick command I and Disk/print -> Import.
void importCommand(core::ProgramState& state);

}  // namespace veldris::files
