#pragma once
// The print menu's Configure item: the printer type kept in the settings record.
#include <string>

#include "core/ProgramState.h"

namespace veldris::print {

// "9 PIN  " or "24 PIN " in the first seven characters, the graph border digit kept in the eighth.
std::string settingsWithPrinter(const std::string& settingsRecord, bool ninePins);

// Asks 9 pin / 24 pin / eXit and keeps the answer in the settings record; it reaches the pattern
// file when the user quits.
void printerTypeMenu(core::ProgramState& state);

}  // namespace veldris::print
