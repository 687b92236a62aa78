// Status-row and pen-marker helpers shared by every command.
#include "core/StatusRow.h"

#include "platform/TextForms.h"

namespace veldris::core {

void clearStatusRow(ProgramState& state) { state.screen.fillBox(0, 0, 639, 7, 0); }

void writeStatusRow(ProgramState& state, std::string_view text, bool lineEnd) {
    clearStatusRow(state);
    state.screen.locate(1, 1);
    state.screen.printText(text, lineEnd);
}

// Waits on the keyboard itself, so a playing macro cannot answer; the key struck is discarded.
void showUntilKey(ProgramState& state, const std::string& message) {
    writeStatusRow(state, platform::padded(message, 79));
    state.machine.keyboard.waitKey();
    clearStatusRow(state);
}

void toggleMarker(platform::ScreenDevice& screen, PenState& pen) {
    // Removal must find the same x, y and marker image as showing did, so toggle it off before
    // changing them and on again afterwards.
    screen.putBlock(pen.x, pen.y, pen.marker, platform::PutAction::Xor);
    pen.markerShown = !pen.markerShown;
    if (pen.markerShown) screen.setFocusPoint(penPoint(pen));
}

}  // namespace veldris::core
