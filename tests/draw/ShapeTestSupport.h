#pragma once
// The picture a shape command must leave, drawn on a screen of its own with the device's
// services and the pen marker where the pen ends: the tests compare whole drawing areas.
#include <functional>

#include "draw/Pen.h"
#include "platform/ScreenDevice.h"

namespace veldris::testing {

// The pen's start: the marker's corner, and the pen point at its centre.
constexpr int kStartPenX = 318;
constexpr int kStartPenY = 97;
constexpr int kStartX = kStartPenX + 2;
constexpr int kStartY = kStartPenY + 2;

inline platform::BlockImage drawingArea(const platform::ScreenDevice& screen) {
    return screen.getBlock(0, 8, 639, 199);
}

// A two-colour screen with `draw` done on it, then the marker at (penX, penY).
inline platform::BlockImage expectedDrawingArea(const std::function<void(platform::ScreenDevice&)>& draw, int penX,
                                                int penY) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    draw(screen);
    screen.putBlock(penX, penY, draw::makePenMarker(), platform::PutAction::Xor);
    return drawingArea(screen);
}

// Nothing drawn: only the marker.
inline platform::BlockImage markerOnlyAt(int penX, int penY) {
    return expectedDrawingArea([](platform::ScreenDevice&) {}, penX, penY);
}

}  // namespace veldris::testing
