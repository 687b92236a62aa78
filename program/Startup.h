#pragma once
// Everything from the program's start to the first status line.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "formats/PatternFormat.h"

namespace veldris::program {

constexpr char kSkipTitleTail = static_cast<char>(255);

// The command tail, the pattern table, the title, the empty pages, the pen marker and
// the pen in the middle of the drawing area.
void startUp(core::ProgramState& state, const std::vector<std::string>& tailWords);

// Reads VELDRIS.PAT; a folder without one gets a new file holding the built-in tiles.
void loadPatternTable(core::ProgramState& state);
// Shows the file of the current folder that the host names `hostName` (a name of any length)
// as page 1: a picture file, or the picture the host makes of another file. Or says why not.
void openStartPicture(core::ProgramState& state, const std::string& hostName);
void titleScreen(core::ProgramState& state);

}  // namespace veldris::program
