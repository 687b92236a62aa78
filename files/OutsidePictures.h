#pragma once
// Pictures from outside the program's own files: a file named on the command line that is no
// picture file (a PNG, a part image), and a file dropped on the window. The host reads and
// converts them; here they are shown on the current page as a loaded picture is.
#include <string>

#include "core/ProgramState.h"

namespace veldris::files {

// True for a name ending in ".PIK" in any case: a picture file the program reads itself.
bool isPictureFileName(const std::string& name);

// Loads the picture the host makes of the file at `path` into the video memory; false, with the
// screen unchanged, when the file is none.
bool showOutsidePicture(core::ProgramState& state, const std::string& path);

// The file dropped on the window: "Load NAME onto Screen Page N ?  [ Y / N ]", and on yes the
// picture replaces what the current page shows, or "This is not a valid picture file." and
// the page as it was. Run only from the main loop, between commands.
void openDroppedFileCommand(core::ProgramState& state, const std::string& path);

}  // namespace veldris::files
