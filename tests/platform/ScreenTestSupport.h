#pragma once
// Helpers for the screen tests: read pixels straight from the video memory (independently of
// the device's own getPixel) and describe what is lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/DeviceError.h"
#include "platform/ScreenDevice.h"

namespace veldris::platform::test {

// The pixel value at physical (x, y), decoded from the video memory by the adapter's rules.
inline int rawPixel(const ScreenDevice& screen, int x, int y) {
    const auto& video = screen.videoMemory();
    const int offset = (y % 2 == 0) ? (y / 2) * 80 : 8192 + ((y - 1) / 2) * 80;
    if (screen.screenMode() == 1) return (video[static_cast<std::size_t>(offset + x / 4)] >> (6 - 2 * (x % 4))) & 3;
    return (video[static_cast<std::size_t>(offset + x / 8)] >> (7 - x % 8)) & 1;
}

// A screen in a graphics mode, cleared.
inline ScreenDevice graphics(int mode = 2) {
    ScreenDevice screen;
    screen.setScreenMode(mode);
    return screen;
}

inline int screenWidth(const ScreenDevice& screen) { return screen.screenMode() == 1 ? 320 : 640; }

// Number of non-zero pixels in the inclusive rectangle (the whole screen by default).
inline int litCount(const ScreenDevice& screen, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = 199) {
    if (x2 < 0) x2 = screenWidth(screen) - 1;
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += rawPixel(screen, x, y) != 0;
    return n;
}

struct Bounds {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
    bool any() const { return x2 >= 0; }
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

// The bounding box of the lit pixels.
inline Bounds litBounds(const ScreenDevice& screen) {
    Bounds b;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < screenWidth(screen); ++x)
            if (rawPixel(screen, x, y)) {
                b.x1 = std::min(b.x1, x);
                b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x);
                b.y2 = std::max(b.y2, y);
            }
    return b;
}

// The rectangle as text, one line a pixel row: '.' for 0, '#' for 1 (digits in mode 1).
inline std::string art(const ScreenDevice& screen, int x1, int y1, int x2, int y2) {
    std::string out;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const int v = rawPixel(screen, x, y);
            out += screen.screenMode() == 1 ? static_cast<char>(v ? '0' + v : '.') : (v ? '#' : '.');
        }
        out += '\n';
    }
    return out;
}

// Runs `action` and expects it to fail with device error `number`.
inline void expectDeviceError(int number, const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "expected device error " << number << ", nothing was raised";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.number(), number) << e.what();
    }
}

// A deterministic pseudo-random picture over the whole video memory.
inline void scribble(ScreenDevice& screen, unsigned seed = 12345) {
    VideoImage image{};
    unsigned s = seed;
    for (auto& b : image) {
        s = s * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(s >> 16);
    }
    screen.loadVideoMemory(image);
}

}  // namespace veldris::platform::test
