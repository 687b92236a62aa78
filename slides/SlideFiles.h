#pragma once
// Loading a slide list from a ".SLD" file chosen with the file chooser, and saving one under a
// typed name.
#include "core/ProgramState.h"
#include "slides/SlideList.h"

namespace veldris::slides {

inline constexpr const char* kSlideExtension = ".SLD";

// Fills the list and slideDelay from the chosen file. When nothing usable was chosen, or the
// file holds no slide list, graphAbort is 5 and the slide menu is skipped.
void loadSlideFile(core::ProgramState& state, formats::SlideList& list);

// Asks for a name and writes the delay and frames 1..count; a write that fails is reported.
void saveSlideFile(core::ProgramState& state, const formats::SlideList& list);

}  // namespace veldris::slides
