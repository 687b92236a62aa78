#pragma once
// Everything from the program's start to the first status line.
#include <string>
#include <vector>

#include "formats/PatternFormat.h"
#include "core/ProgramState.h"

namespace veldris::program {

constexpr char kSkipTitleTail = static_cast<char>(255);

// The command tail, the pattern table, the title, the empty pages, the pen marker and
// the pen in the middle of the drawing area.
void startUp(core::ProgramState& state, const std::vector<std::string>& tailWords);

// Reads VELDRIS.PAT; a folder without one gets a new file holding the built-in tiles.
void loadPatternTable(core::ProgramState& state);
// Shows the picture file `name` as page 1, or says that it is not one.
void openStartPicture(core::ProgramState& state, const std::string& name);
void titleScreen(core::ProgramState& state);

}  // namespace veldris::program
