#include "program/MainLoop.h"

#include "core/ErrorRecovery.h"
#include "core/PageFiles.h"
#include "core/PenMode.h"
#include "core/UndoHistory.h"
#include "draw/MousePen.h"
#include "draw/Pen.h"
#include "files/OutsidePictures.h"
#include "formats/MacroFormat.h"
#include "input/KeyReader.h"
#include "macros/PlayMacro.h"
#include "platform/Keyboard.h"
#include "platform/NumericValue.h"
#include "program/Dispatcher.h"

namespace veldris::program {

void writeStatusLine(core::ProgramState& state) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText("    [Esc]: Menu System     [H]: Help Screen      Page: ");
    screen.printText(platform::numberPrintForm(state.currentPage));
    screen.printText("   ");
    screen.printText(core::penModeLabel(state.pen), true);
}

namespace {

const std::string kUndoKey = "\x1a";  // Ctrl+Z
const std::string kRedoKey = "\x19";  // Ctrl+Y
constexpr double kEmptyHistoryBeepHz = 440;
constexpr double kEmptyHistoryBeepTicks = 2;

// The key reader, with the mouse, except that a request to close the window, once the keys
// typed before it are read, stands for the quit command, and a file dropped on the window is
// taken here, where no command is running: `droppedFile` gets its path and the input is empty.
platform::Input readMainLoopInput(core::ProgramState& state, bool& closeRequested, std::string& droppedFile) {
    if (!state.macroBuffer.empty()) return {input::keyReader(state), std::nullopt};
    auto& host = state.machine.host;
    // A file dropped while a command ran comes before the keys typed after it: the first of
    // them answers its question. A request to close the window goes first.
    if (host.dropPending() && !host.closePending()) {
        droppedFile = host.takeDroppedFile();
        return {};
    }
    platform::Input input = state.machine.keyboard.waitInput([&] { return host.closePending() || host.dropPending(); });
    if (input.empty() && host.closePending()) {
        closeRequested = true;
        return {"X", std::nullopt};
    }
    if (input.empty() && host.dropPending()) droppedFile = host.takeDroppedFile();
    return input;
}

}  // namespace

void mainLoop(core::ProgramState& state) {
    for (;;) {
        core::showWindowTitle(state);
        core::runMainStep(state, [&] { writeStatusLine(state); });
        bool closeRequested = false;
        std::string droppedFile;
        // A run of pen keys is one step of the picture's history, from its first key on; so is
        // each stroke of the mouse, from its press to its release.
        core::PictureRows beforeRun;
        bool runStarted = false;
        auto endRun = [&] {
            if (runStarted) core::recordChange(state, beforeRun);
            runStarted = false;
        };
        bool keyFromMacro = false;
        for (;;) {
            keyFromMacro = !state.macroBuffer.empty();
            platform::Input input = readMainLoopInput(state, closeRequested, droppedFile);
            if (input.mouse) {
                using Kind = platform::MouseEvent::Kind;
                const platform::MouseEvent& mouse = *input.mouse;
                if (mouse.kind == Kind::Press || mouse.kind == Kind::Release) endRun();
                if (!runStarted && (mouse.kind == Kind::Press || mouse.kind == Kind::Drag))
                    runStarted = core::capturePicture(state, beforeRun);
                core::runMainStep(state,
                                  [&] { draw::followMouse(state.screen, state.pen, mouse, draw::MousePress::Paints); });
                core::showWindowTitle(state);
                continue;
            }
            state.keyString = std::move(input.key);
            if (!droppedFile.empty() || !draw::isPenKey(state.keyString)) break;

            if (!runStarted) runStarted = core::capturePicture(state, beforeRun);
            core::runMainStep(state, [&] { draw::movePen(state.screen, state.pen, state.keyString); });
            // A stroke of the pen marks the title at once, not only when the run of pen keys ends.
            core::showWindowTitle(state);
            // A key the pen does not use starts the macro bound to it.
            if (!state.keyString.empty() && state.macroBuffer.empty()) {
                const auto code = static_cast<unsigned char>(state.keyString.back());
                core::runMainStep(state, [&] { macros::startMacro(state, formats::macroRecordForKey(code)); });
            }
        }
        endRun();

        // Ctrl+Z and Ctrl+Y typed here take back or redo a change; a macro's 26 and 25 go on
        // to the dispatcher as they always did.
        if (!keyFromMacro && (state.keyString == kUndoKey || state.keyString == kRedoKey)) {
            const bool done = state.keyString == kUndoKey ? core::undoStep(state) : core::redoStep(state);
            if (!done) state.machine.tone.playTone(kEmptyHistoryBeepHz, kEmptyHistoryBeepTicks);
            continue;
        }

        core::PictureRows beforeCommand;
        const bool captured = core::capturePicture(state, beforeCommand);
        const int page = state.currentPage;
        if (!droppedFile.empty())
            core::runMainStep(state, [&] { files::openDroppedFileCommand(state, droppedFile); });
        else
            dispatchCommand(state);
        // Page switching is no change of a picture; a command that changed the picture is one step.
        if (captured && page == state.currentPage) core::recordChange(state, beforeCommand);
        // The user answered the quit questions and stayed.
        if (closeRequested) state.machine.host.closeHandled();
    }
}

}  // namespace veldris::program
