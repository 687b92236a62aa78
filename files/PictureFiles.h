#pragma once
// Picture files: the whole screen as a 16,391-byte ".PIK" file.
#include <string>

#include "core/ProgramState.h"

namespace veldris::files {

void saveScreenCommand(core::ProgramState& state);
void loadScreenCommand(core::ProgramState& state);

// Letters and digits only; anything else is asked again.
bool isPictureName(const std::string& name);

}  // namespace veldris::files
