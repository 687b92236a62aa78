// Configure: which printer the jobs are built for.
#include "print/PrinterTypeMenu.h"

#include "core/StatusRow.h"
#include "input/MenuBar.h"

namespace veldris::print {

std::string settingsWithPrinter(const std::string& settingsRecord, bool ninePins) {
    // A record shorter than eight bytes has no border digit yet; it reads as a zero byte.
    const char borderDigit = settingsRecord.size() >= 8 ? settingsRecord[7] : '\0';
    return std::string(ninePins ? "9 PIN  " : "24 PIN ") + borderDigit;
}

void printerTypeMenu(core::ProgramState& state) {
    core::clearStatusRow(state);
    const std::string choice = input::menuBar(state, "   9 pin     24 pin      eXit    ", "92X");
    std::string& settings = state.patternTable[0];
    if (choice == "9") settings = settingsWithPrinter(settings, true);
    if (choice == "2") settings = settingsWithPrinter(settings, false);
    core::clearStatusRow(state);
}

}  // namespace veldris::print
