#include "core/program/MainLoop.h"

#include "core/program/Dispatcher.h"
#include "core/ErrorRecovery.h"
#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "macros/MacroFile.h"
#include "platform/NumericValue.h"

namespace veldris::core {

void writeStatusLine(ProgramState& state) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText("    [Esc]: Menu System     [H]: Help Screen      Page: ");
    screen.printText(platform::numberPrintForm(state.currentPage));
    screen.printText("   ");
    screen.printText(state.pen.modeLabel, true);
}

namespace {

// The key reader, except that a request to close the window, once the keys typed before it
// are read, stands for the quit command.
std::string readMainLoopKey(ProgramState& state, bool& closeRequested) {
    if (!state.macroBuffer.empty()) return input::keyReader(state);
    auto& host = state.machine.host;
    std::string key = state.machine.keyboard.waitKey([&] { return host.closePending(); });
    if (key.empty() && host.closePending()) {
        closeRequested = true;
        return "X";
    }
    return key;
}

}  // namespace

void mainLoop(ProgramState& state) {
    for (;;) {
        runMainStep(state, [&] { writeStatusLine(state); });
        bool closeRequested = false;
        for (;;) {
            state.keyString = readMainLoopKey(state, closeRequested);
            if (!draw::isPenKey(state.keyString)) break;

            runMainStep(state, [&] { draw::movePen(state.screen, state.pen, state.keyString); });
            // A key the pen does not use starts the macro bound to it.
            if (!state.keyString.empty() && state.macroBuffer.empty()) {
                const auto code = static_cast<unsigned char>(state.keyString.back());
                runMainStep(state, [&] { macros::startMacro(state, macros::macroRecordForKey(code)); });
            }
        }
        dispatchCommand(state);
        // The user answered the quit questions and stayed.
        if (closeRequested) state.machine.host.closeHandled();
    }
}

}  // namespace veldris::core
