// Radii and angles are typed one after the other; any of them out of range ends the command
// without drawing. Angles are held in single precision, as typed.
#include "draw/ArcCommand.h"

#include <optional>

#include "core/StatusRow.h"
#include "draw/EllipseShape.h"
#include "draw/ShapeQuestions.h"

namespace veldris::draw {

namespace {

constexpr int kMaxRadius = 600;
constexpr float kMaxDegrees = 359.99f;

// The typed angle in radians, or nothing when it lies outside -359.99 ... 359.99 degrees.
// The sign is kept: it asks for the radius line.
std::optional<float> askAngle(core::ProgramState& state, const char* prompt, float pi) {
    const auto degrees = static_cast<float>(askNumber(state, prompt));
    // Written so that a value that is no number fails too.
    if (!(degrees >= -kMaxDegrees && degrees <= kMaxDegrees)) return std::nullopt;
    return static_cast<float>(static_cast<double>(degrees) * static_cast<double>(pi) / 180.0);
}

}  // namespace

void arcCommand(core::ProgramState& state, float pi) {
    const int vertical = askWholeNumber(state, "Vertical Radius (enter no value to exit): ");
    if (vertical >= 1 && vertical <= kMaxRadius) {
        const int horizontal = askWholeNumber(state, "Horizontal Radius (enter no value to exit): ");
        if (horizontal >= 1 && horizontal <= kMaxRadius) {
            if (const auto start = askAngle(state, "Startpoint in degrees [-359.99 to +359.99]: ", pi)) {
                if (const auto end = askAngle(state, "Endpoint in degrees [-359.99 to +359.99]: ", pi)) {
                    const EllipseShape shape = ellipseShape(vertical, horizontal);
                    const core::Point centre = core::penPoint(state.pen);
                    core::toggleMarker(state);
                    state.screen.drawEllipse(centre.x, centre.y, shape.radius, 1, *start, *end, shape.aspect);
                    core::toggleMarker(state);
                }
            }
        }
    }
    core::clearStatusRow(state);
}

void arcQuickCommand(core::ProgramState& state) { arcCommand(state, kArcPi); }

}  // namespace veldris::draw
