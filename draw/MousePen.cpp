#include "draw/MousePen.h"

#include <algorithm>
#include <cstdlib>

#include "core/StatusRow.h"
#include "draw/Pen.h"

namespace veldris::draw {

namespace {

constexpr int kFirstDrawingRow = 8;

// The pen point is the marker's centre, two pixels in from its top-left corner, so the marker
// stays inside the drawing area.
int penXFor(int pixelX) { return std::clamp(pixelX - 2, kPenMinX, kPenMaxX); }
int penYFor(int pixelY) { return std::clamp(pixelY - 2, kPenMinY, kPenMaxY); }

// From the pen to (toX, toY) one pixel of the longer axis a step; the shorter axis follows the
// straight line, rounded to the nearest pixel, halfway to the start's side. Each step is thus
// one straight or diagonal pen step, and the stroke is the pixels of the line.
void walkTo(platform::ScreenDevice& screen, core::PenState& pen, int toX, int toY) {
    const int fromX = pen.x;
    const int fromY = pen.y;
    const int dx = toX - fromX;
    const int dy = toY - fromY;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int minorLength = xMajor ? std::abs(dy) : std::abs(dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    for (int i = 1; i <= steps; ++i) {
        const int major = majorSign * i;
        const int minor = minorSign * ((2 * i * minorLength + steps - 1) / (2 * steps));
        pen.x = fromX + (xMajor ? major : minor);
        pen.y = fromY + (xMajor ? minor : major);
        paintAtPen(screen, pen);
    }
}

}  // namespace

bool onDrawingArea(const platform::MouseEvent& event) { return event.y >= kFirstDrawingRow; }

bool followMouse(platform::ScreenDevice& screen, core::PenState& pen, const platform::MouseEvent& event,
                 MousePress press) {
    using Kind = platform::MouseEvent::Kind;
    switch (event.kind) {
        case Kind::Press:
            pen.mouseStroke = onDrawingArea(event);
            if (!pen.mouseStroke) return false;
            core::toggleMarker(screen, pen);
            pen.x = penXFor(event.x);
            pen.y = penYFor(event.y);
            // A click leaves a dot, and a drag begins at the pixel pressed.
            if (press == MousePress::Paints) paintAtPen(screen, pen);
            core::toggleMarker(screen, pen);
            return true;
        case Kind::Drag:
            if (!pen.mouseStroke) return false;
            // The marker goes away once for the whole walk, as for a fast pen key.
            core::toggleMarker(screen, pen);
            walkTo(screen, pen, penXFor(event.x), penYFor(event.y));
            core::toggleMarker(screen, pen);
            return false;
        case Kind::Release: pen.mouseStroke = false; return false;
        case Kind::RightPress: return false;
    }
    return false;
}

}  // namespace veldris::draw
