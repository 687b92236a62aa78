#pragma once
// Picks an existing file of one kind in the current folder: the names listed five at a time in
// the status row under a highlight bar, or a name typed after Tab.
#include <string>
#include <vector>

#include "core/ProgramState.h"

namespace veldris::files {

constexpr int kMaxChooserEntries = 200;

// Given chooserFileName = the extension with its dot (".PIK"). Leaves in chooserFileName the
// chosen name in capitals, "" when nothing usable was chosen, or the extension itself after
// Escape (then graphAbort is 5). errorFlag is 5 when no file was listed.
void fileChooser(core::ProgramState& state);

// The 12-character listing form: the name part padded to 8, a dot, the extension padded to 3.
std::string chooserEntry(const std::string& fileName);

}  // namespace veldris::files
