#pragma once
// Picture files: the whole screen as a 16,391-byte ".PIK" file.
#include <string>

#include "core/ProgramState.h"

namespace veldris::files {

void saveScreenCommand(core::ProgramState& state);
void loadScreenCommand(core::ProgramState& state);

// What came of showing a picture file: whether it is shown, the short name it went by, and
// otherwise why not, in a sentence for the user.
struct PictureLoad {
    bool shown = false;
    std::string name;
    std::string reason;
};

// Loads the picture file `name` into the video memory; with the screen unchanged when it is
// not a picture file (its length, or its header where that shows another kind of file) or
// cannot be read (then errorFlag is 5).
PictureLoad showPictureFile(core::ProgramState& state, const std::string& name);
// The same for a file of the current folder as the host names it (from the command line or the
// desktop, a name of any length): it goes by its short name.
PictureLoad showHostPictureFile(core::ProgramState& state, const std::string& hostName);
// "This is not a valid picture file.  Strike any key to return to program." and one key. The
// reason stands on the row below, on the screen the load has cleared, until the key is struck.
void refusePicture(core::ProgramState& state, const std::string& reason = {});

// Letters and digits only; anything else is asked again.
bool isPictureName(const std::string& name);

}  // namespace veldris::files
