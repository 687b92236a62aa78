#pragma once
// Export: a rectangle of the picture, picked with the pen, written as a part-image file.
#include "core/ProgramState.h"

namespace veldris::files {

// Quick command Q and Disk/print -> Export.
void savePartCommand(core::ProgramState& state);

}  // namespace veldris::files
