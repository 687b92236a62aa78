#pragma once
// The 24 rows of the help page: the pen keys and every quick command key, 78 characters each;
// and the row below its frame, the screen's last, with the keys the desktop adds.
#include <array>

namespace veldris::draw {

const std::array<const char8_t*, 24>& helpPageRows();

// Ctrl+Z and Ctrl+Y, the mouse and the full-screen keys, for text row 25.
const char* helpPageDesktopRow();

}  // namespace veldris::draw
