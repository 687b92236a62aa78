#pragma once
// The picture file each page was last loaded from or saved to, and whether the page has changed
// since: the window's title shows both for the current page ("HOUSE.PIK * — VELDRIS").
#include <string>

#include "core/ProgramState.h"

namespace veldris::core {

// The current page now holds the picture of the file `name` (its short name), just loaded or
// saved: the picture as it is now is the file's.
void notePageFile(ProgramState& state, const std::string& name);

// The title for the current page with the picture `now`: its file's name, a mark once the
// picture differs from the file's, and the program's name ("HOUSE.PIK * — VELDRIS"). A page
// never loaded or saved has no name; it is marked once it is no longer blank ("* — VELDRIS").
std::string windowTitle(const ProgramState& state, const PictureRows& now);

// Gives the host the title of the current page when it has changed since it was last given;
// nothing while the screen shows something else than the picture.
void showWindowTitle(ProgramState& state);

}  // namespace veldris::core
