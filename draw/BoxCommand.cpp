// Corners are picked in Move mode, so walking the pen to them draws nothing; they are opposite
// corners in whichever order they were picked, and the rectangle takes in both.
#include "draw/BoxCommand.h"

#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"
#include "draw/ShapeQuestions.h"
#include "input/KeyReader.h"

namespace veldris::draw {

namespace {

// The picture's own pixel under the pen point while the marker stands on it: the marker's
// centre is one of its lit pixels, so the screen shows that pixel inverted.
int picturePixelUnderMarker(const core::ProgramState& state, int x, int y) { return state.screen.getPixel(x, y) ^ 1; }

}  // namespace

void boxCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& pen = state.pen;
    core::setPenMode(state, core::PenMode::Move);
    core::writeStatusRow(state, "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    if (pickPenPoint(state)) {
        const auto [x1, y1] = core::penPoint(pen);
        // The first corner is marked under the marker; its next exclusive-or leaves the pixel
        // dark, and the outline lights it again. Remember what the picture had there, so that
        // giving up at the second corner leaves the picture as it was.
        const int pictureAtFirst = picturePixelUnderMarker(state, x1, y1);
        screen.setPixel(x1, y1, 1);

        screen.locate(1, 1);
        screen.printText("Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
        if (pickPenPoint(state)) {
            const auto [x2, y2] = core::penPoint(pen);
            screen.setPixel(x2, y2, 1);
            core::toggleMarker(state);
            if (input::isYes(askKey(state, "Do you want the box filled?  [ Y / N ]")))
                screen.fillBox(x1, y1, x2, y2, 1);
            // Any other answer, Escape included, still gives the outline.
            screen.drawBox(x1, y1, x2, y2, 1);
            core::toggleMarker(state);
        } else {
            core::toggleMarker(state);
            screen.setPixel(x1, y1, pictureAtFirst);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
