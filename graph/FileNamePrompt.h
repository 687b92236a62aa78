#pragma once
// The prompt with which the savers of the text files ask for the name of the file to write.
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::graph {

// Asks in the status row until the answer is empty, a single blank, or letters and digits only
// (cut to its first 8). Returns the name as typed, in its case, or "" when none was given.
std::string askFileName(core::ProgramState& state, std::string_view prompt);

// Letters and digits only, 1 to 8 of them after cutting.
bool isFileNamePart(std::string_view name);

}  // namespace veldris::graph
