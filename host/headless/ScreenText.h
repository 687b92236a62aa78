#pragma once
// The 25 text rows the screen shows, as UTF-8 lines.
#include <string>

#include "platform/ScreenDevice.h"

namespace veldris::host {

// The columns of a row: 80 in the two-colour mode, 40 in the four-colour mode, the text width
// in text mode.
int shownColumns(const platform::ScreenDevice& screen);
// One line per row, each ended by a line feed, trailing blanks cut; a cell that shows no
// character of the font is a blank.
std::string screenText(const platform::ScreenDevice& screen);

}  // namespace veldris::host
