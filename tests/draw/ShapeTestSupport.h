#pragma once
// The picture a shape command must leave, drawn on a screen of its own with the device's
// services and the pen marker where the pen ends: the tests compare whole drawing areas.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// Whether the screen's drawing area equals `expected`; tells the first pixel that differs.
inline ::testing::AssertionResult samePicture(const platform::ScreenDevice& screen,
                                              const platform::BlockImage& expected) {
    const platform::BlockImage actual = drawingArea(screen);
    if (actual == expected) return ::testing::AssertionSuccess();
    int differing = 0;
    std::string first;
    for (int y = 0; y < actual.height() && y < expected.height(); ++y)
        for (int x = 0; x < actual.bitWidth(); ++x) {
            const int a = (actual.row(y)[x / 8] >> (7 - x % 8)) & 1;
            const int e = (expected.row(y)[x / 8] >> (7 - x % 8)) & 1;
            if (a == e) continue;
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y + 8) + ") is " + std::to_string(a);
        }
    return ::testing::AssertionFailure() << differing << " pixels differ, the first " << first;
}

}  // namespace veldris::testing
