#pragma once
// Turns the screen into 32-bit pixels (0xAARRGGBB) at its own resolution, in the colours the
// window shows: 640 x 200 (two-colour), 320 x 200 (four-colour), 320 or 640 x 200 (text cells).
#include <cstdint>
#include <vector>

#include "platform/ScreenDevice.h"

namespace veldris::platform {

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// `cursorOn` is the blink phase of the text cursor in text mode.
void renderFrame(const ScreenDevice& screen, Frame& frame, bool cursorOn = false);

// The 16 text colours.
std::uint32_t textColour(int index);

}  // namespace veldris::platform
