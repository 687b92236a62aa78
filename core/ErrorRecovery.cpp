#include "core/ErrorRecovery.h"

#include <iostream>
#include <string>

#include "core/RescuePages.h"
#include "core/StatusRow.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"

namespace veldris::core {

namespace {

void printerMessage(ProgramState& state) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText(platform::padded("Printer is off line. Strike any key to continue program.", 78), true);
    // Answered from the keyboard, never from a playing macro.
    const std::string key = state.machine.keyboard.waitKey();
    state.errorFlag = key == platform::key::Escape ? kPrinterAbandonedFlag : kPrinterRetryFlag;
    core::clearStatusRow(state);
    // The print job removed the marker and is abandoned before it could put it back.
    core::toggleMarker(state);
}

}  // namespace

void endWithRescue(ProgramState& state, const std::string& reason, const std::string& shown, int status) {
    const std::string where = rescuePages(state);
    if (!shown.empty()) state.screen.printText(shown, true);
    state.screen.printText(where, true);
    std::cerr << "VELDRIS " << reason << ". " << where << "\n";
    throw platform::ProgramEnd{status};
}

void errorRecovery(ProgramState& state, int number) {
    using namespace platform::error;
    switch (number) {
        case FileNotFound:
        case BadFileNameOrNumber:
        case BadFileName: state.errorFlag = kFileErrorFlag; return;
        case IllegalFunctionCall:
        case BadFileMode: return;
        case DeviceTimeout:
        case DeviceFault:
        case OutOfPaper:
        case DeviceIoError:
        case DeviceUnavailable: printerMessage(state); return;
        default:
            endWithRescue(state, "ended on error " + std::to_string(number), " " + std::to_string(number) + " ",
                          kErrorEndStatus);
    }
}

}  // namespace veldris::core
