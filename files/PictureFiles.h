#pragma once
// Picture files: the whole screen as a 16,391-byte ".PIK" file.
#include <string>

#include "core/ProgramState.h"

namespace veldris::files {

void saveScreenCommand(core::ProgramState& state);
void loadScreenCommand(core::ProgramState& state);

// Loads the picture file `name` into the video memory; false, with the screen unchanged, when
// it is not a picture file or cannot be read.
bool showPictureFile(core::ProgramState& state, const std::string& name);
// "This is not a valid picture file.  Strike any key to return to program." and one key.
void refusePicture(core::ProgramState& state);

// Letters and digits only; anything else is asked again.
bool isPictureName(const std::string& name);

}  // namespace veldris::files
