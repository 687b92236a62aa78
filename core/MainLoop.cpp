/*
 * Runs the program as two nested loops. The inner one feeds pen keys to the pen, or to a macro,
 * without redrawing the status line; another key leaves it for dispatchCommand, after which the
 * line is written afresh. Only an exception, such as ProgramEnd, gets out.
 */
#include "core/MainLoop.h"

#include "core/Dispatcher.h"
#include "core/ErrorRecovery.h"
#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "macros/MacroFile.h"
#include "platform/NumericValue.h"

namespace veldris::core {

bool isPenKey(const std::string& key) {
    if (key.empty()) return false;
    // Tested before the length, so a longer key that begins with a zero character still passes.
    if (key[0] == '\0') return true;
    if (key.size() != 1) return false;
    const char c = key[0];
    return (c >= '1' && c <= '9') || c == '&' || c == '(' || c == '#' || c == '!';
}

void writeStatusLine(ProgramState& state) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText("    [Esc]: Menu System     [H]: Help Screen      Page: ");
    screen.printText(platform::numberPrintForm(state.currentPage));
    screen.printText("   ");
    screen.printText(state.pen.modeLabel, true);
}

void mainLoop(ProgramState& state) {
    for (;;) {
        runMainStep(state, [&] { writeStatusLine(state); });
        for (;;) {
            state.keyString = input::keyReader(state);
            if (!isPenKey(state.keyString)) break;

            // isPenKey lets no empty key through, so an empty keyString after this call means
            // movePen cleared it.
            draw::movePen(state.screen, state.pen, state.keyString);
            // A key the pen does not use starts the macro bound to it.
            if (!state.keyString.empty() && state.macroBuffer.empty()) {
                // The last character is the code, and the cast keeps values above 127 from turning
                // negative.
                const auto code = static_cast<unsigned char>(state.keyString.back());
                runMainStep(state, [&] { macros::startMacro(state, macros::macroRecordForKey(code)); });
            }
        }
        dispatchCommand(state);
    }
}

}  // namespace veldris::core
