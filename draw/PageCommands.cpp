#include "draw/PageCommands.h"

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"

namespace veldris::draw {

namespace {

bool askYesNo(core::ProgramState& state, const char* question) {
    core::clearStatusRow(state);
    state.screen.locate(1, 1);
    state.screen.printText(question);
    return input::isYes(input::keyReader(state));
}

}  // namespace

void storeCurrentPage(core::ProgramState& state) {
    state.pageStore[static_cast<std::size_t>(state.currentPage - 1)] = core::copyDrawingArea(state.screen);
}

void showPage(core::ProgramState& state, int page) {
    state.screen.clearScreen();
    // Exclusive-or onto the cleared screen shows the page unchanged.
    core::putDrawingArea(state.screen, state.pageStore[static_cast<std::size_t>(page - 1)], platform::PutAction::Xor);
    state.currentPage = page;
}

void pageCommand(core::ProgramState& state) {
    core::toggleMarker(state);
    storeCurrentPage(state);
    // Escape picks the last item, page 3.
    const std::string choice = input::menuBar(state, "  page 1     page 2     page 3   ", "123");
    // A macro that ends at the menu chooses nothing: the page just stored comes back.
    const int page = choice.size() == 1 ? choice[0] - '0' : state.currentPage;
    showPage(state, page);
    core::clearStatusRow(state);
    core::toggleMarker(state);
}

void reverseCommand(core::ProgramState& state) {
    core::toggleMarker(state);
    if (askYesNo(state, "Reverse screen colors? [ Y / N ]")) {
        state.screenSave = core::copyDrawingArea(state.screen);
        core::putHeldPicture(state, platform::PutAction::Preset);
    }
    core::clearStatusRow(state);
    core::toggleMarker(state);
}

void blankCommand(core::ProgramState& state) {
    core::toggleMarker(state);
    if (askYesNo(state, "Blank the screen?  [Y / N ]")) state.screen.clearScreen();
    // After a no the question stays until the main loop writes its status line over it.
    core::toggleMarker(state);
}

}  // namespace veldris::draw
