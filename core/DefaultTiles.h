#pragma once
// The twenty fill tiles the program brings with it, and the settings it starts with, for a
// folder that has no VELDRIS.PAT yet. The tiles are drawn as pixel art in DefaultTiles.cpp.
#include "formats/PatternFormat.h"

namespace veldris::core {

// The printer type and frame digit of a new pattern file: a 24-pin printer, graphs unframed.
inline constexpr const char* kDefaultSettingsRecord = "24 PIN 0";

// "24 PIN 0" and the twenty tiles, as a new VELDRIS.PAT holds them.
const formats::PatternTable& defaultPatternTable();

}  // namespace veldris::core
