#include "core/ErrorRecovery.h"

#include <iostream>
#include <optional>
#include <string>

#include "core/RescuePages.h"
#include "core/StatusRow.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"

namespace veldris::core {

namespace {

// The pixel rows of text row 2, where a printer failure's cause is shown.
constexpr int kCauseTop = 8;
constexpr int kCauseBottom = 15;

void printerMessage(ProgramState& state, const std::string& cause) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText(platform::padded("Printer is off line. Strike any key to continue program.", 78), true);
    // What failed goes on the next line, over the top of the picture while the message waits.
    std::optional<platform::BlockImage> underCause;
    if (!cause.empty()) {
        if (screen.screenMode() != 0) underCause = screen.getBlock(0, kCauseTop, 639, kCauseBottom);
        screen.locate(2, 1);
        screen.printText(platform::padded(cause.substr(0, 78), 78));
    }
    // Answered from the keyboard, never from a playing macro.
    const std::string key = state.machine.keyboard.waitKey();
    state.errorFlag = key == platform::key::Escape ? kPrinterAbandonedFlag : kPrinterRetryFlag;
    if (underCause) screen.putBlock(0, kCauseTop, *underCause, platform::PutAction::Pset);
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

void errorRecovery(ProgramState& state, int number, const std::string& cause) {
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
        case DeviceUnavailable: printerMessage(state, cause); return;
        default:
            endWithRescue(state, "ended on error " + std::to_string(number), " " + std::to_string(number) + " ",
                          kErrorEndStatus);
    }
}

}  // namespace veldris::core
