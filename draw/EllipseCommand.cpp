// The ellipse has no way back at its fill question: every answer draws it, yes fills it too.
#include "draw/EllipseCommand.h"

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "draw/EllipseShape.h"
#include "draw/ShapeQuestions.h"
#include "input/KeyReader.h"

namespace veldris::draw {

namespace {
constexpr int kMaxVertical = 600;
constexpr int kMaxHorizontal = 800;
}  // namespace

void ellipseCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    const int vertical = askWholeNumber(state, "Vertical radius (enter no value to exit): ");
    if (vertical >= 1 && vertical <= kMaxVertical) {
        const int horizontal = askWholeNumber(state, "Horizontal radius (enter no value to exit):  ");
        // Zero has to be refused here, because ellipseShape divides by the horizontal radius; a
        // value out of range goes straight to clearing the status row.
        if (horizontal >= 1 && horizontal <= kMaxHorizontal) {
            const bool filled = input::isYes(askKey(state, "Do you want the ellipse filled? [ Y / N ]"));
            const auto [cx, cy] = core::penPoint(state.pen);
            // Typed radii of 50 vertical and 200 horizontal give radius 200 and aspect 0.25;
            // swapped, they give radius 200 and aspect 4.
            const EllipseShape shape = ellipseShape(vertical, horizontal);
            // The marker must be off before the fill: over a dark picture pixel its centre shows
            // lit, which the fill would take for a border and end at once.
            core::toggleMarker(state);
            screen.drawEllipse(cx, cy, shape.radius, 1, std::nullopt, std::nullopt, shape.aspect);
            if (filled) core::fillInDrawingArea(screen, cx, cy, 1, 1);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
