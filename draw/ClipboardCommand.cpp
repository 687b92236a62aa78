// Cut and Paste of the clipboard, chosen from a one-line menu.
#include "draw/ClipboardCommand.h"

#include <algorithm>

#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"
#include "input/MenuBar.h"
#include "platform/TextForms.h"

namespace veldris::draw {

namespace {

// Written over the menu without clearing it first: the padding covers it.
void prompt(core::ProgramState& state, const char* text) {
    state.screen.locate(1, 1);
    state.screen.printText(platform::padded(text, 78));
}

void cut(core::ProgramState& state) {
    auto& pen = state.pen;
    prompt(state, "Strike [SPACEBAR] to set upper left corner or [ESCAPE] to exit.");
    if (!pickPenPoint(state)) return;
    const int firstX = pen.x, firstY = pen.y;
    prompt(state, "Strike [SPACEBAR] to set lower right corner or [ESCAPE] to exit.");
    if (!pickPenPoint(state)) return;
    // The corners may have been picked in any order.
    const int x1 = std::min(firstX, pen.x), x2 = std::max(firstX, pen.x);
    const int y1 = std::min(firstY, pen.y), y2 = std::max(firstY, pen.y);

    core::toggleMarker(state);
    // The rectangle lies between the pen points, two pixels in from the marker's corner.
    state.clipboardImage = state.screen.getBlock(x1 + 2, y1 + 2, x2 + 2, y2 + 2);
    pen.x = x1;
    pen.y = y1;
    state.clipboardSpanX = x2 - x1;
    state.clipboardSpanY = y2 - y1;
    state.clipboardFull = true;
    core::toggleMarker(state);
}

void paste(core::ProgramState& state) {
    core::toggleMarker(state);
    // An image that would not fit is not pasted, and nothing is said.
    if (clipboardFitsAtPen(state)) {
        const core::Point at = core::penPoint(state.pen);
        state.screen.putBlock(at.x, at.y, state.clipboardImage, platform::PutAction::Xor);
    }
    core::toggleMarker(state);
}

}  // namespace

bool clipboardFitsAtPen(const core::ProgramState& state) {
    // Before the first Cut the spans are 1000, which fit nowhere either.
    const core::Point at = core::penPoint(state.pen);
    return state.clipboardFull && at.y + state.clipboardSpanY <= 199 && at.x + state.clipboardSpanX <= 639;
}

void clipboardCommand(core::ProgramState& state) {
    core::setPenMode(state, core::PenMode::Move);
    // Escape gives the last item, eXit; a macro that ends at the menu gives "".
    const std::string choice = input::menuBar(state, "    Cut       Paste      eXit    ", "CPX");
    if (choice == "C")
        cut(state);
    else if (choice == "P")
        paste(state);
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
