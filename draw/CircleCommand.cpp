// The circle takes the display's own aspect, so that the typed radius is the horizontal one
// and the circle looks round. It neither moves the pen nor changes its mode.
#include "draw/CircleCommand.h"

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "draw/ShapeQuestions.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {
constexpr int kMinRadius = 1;
constexpr int kMaxRadius = 639;
}  // namespace

void circleCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    const int radius = askWholeNumber(state, "Radius in pixels (enter no value to exit):");
    if (radius >= kMinRadius && radius <= kMaxRadius) {
        const std::string answer = askKey(state, "Do you want the circle filled?");
        // Escape at the question gives up; every other key draws.
        if (answer != platform::key::Escape) {
            const auto [cx, cy] = core::penPoint(state.pen);
            core::toggleMarker(state);
            screen.drawEllipse(cx, cy, radius, 1);
            // A centre already lit is a border pixel: the fill then ends at once.
            if (input::isYes(answer)) core::fillInDrawingArea(screen, cx, cy, 1, 1);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
