/*
 * Fits a 4:3 box into the output, then derives from that box either the frame's whole-number
 * enlargement or the first window's place. `scaleFrame` and `firstWindow` both build on
 * `letterbox`, which turns negative sizes into 0, so they can pass on whatever room is left.
 * Nothing is kept between calls, and divisions round down unless `ceilingDivide` is used.
 */
#include "host/view/WindowGeometry.h"

#include <algorithm>

namespace veldris::host {

namespace {

// Rounds up for a value of at least 0 and a positive divisor: 960 over 200 gives 1159 / 200 = 5.
int ceilingDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

PixelRect centred(int width, int height, int outputWidth, int outputHeight) {
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace

PixelRect letterbox(int outputWidth, int outputHeight) {
    outputWidth = std::max(outputWidth, 0);
    outputHeight = std::max(outputHeight, 0);
    // 64-bit: a huge output must not overflow the cross products.
    if (static_cast<long long>(outputWidth) * 3 > static_cast<long long>(outputHeight) * 4)
        return centred(static_cast<int>(static_cast<long long>(outputHeight) * 4 / 3), outputHeight, outputWidth,
                       outputHeight);
    // An output of exactly 4:3 comes here too and is filled without a border.
    return centred(outputWidth, static_cast<int>(static_cast<long long>(outputWidth) * 3 / 4), outputWidth,
                   outputHeight);
}

FrameScaling scaleFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, ScaleMode mode) {
    FrameScaling scaling;
    // Guards the divisions below; the caller gets factors of 1 and an empty `shown`.
    if (frameWidth <= 0 || frameHeight <= 0) return scaling;
    const PixelRect box = letterbox(outputWidth, outputHeight);
    const bool fitsOnce = box.width >= frameWidth && box.height >= frameHeight;
    if (mode == ScaleMode::Integer && fitsOnce) {
        // Each direction as many whole blocks as the 4:3 box takes; the shape stays within one
        // block of 4:3.
        scaling.factorX = box.width / frameWidth;
        scaling.factorY = box.height / frameHeight;
        scaling.shown = centred(frameWidth * scaling.factorX, frameHeight * scaling.factorY, outputWidth, outputHeight);
        return scaling;
    }
    // An empty box would give factor 0, hence the floor of 1.
    scaling.factorX = std::max(1, ceilingDivide(box.width, frameWidth));
    scaling.factorY = std::max(1, ceilingDivide(box.height, frameHeight));
    scaling.shown = box;
    // A 320x200 frame in a 1280x960 box gets factors 4 and 5; 1000 rows are not 960, so it is
    // smoothed.
    scaling.smoothed = frameWidth * scaling.factorX != box.width || frameHeight * scaling.factorY != box.height;
    return scaling;
}

PixelRect firstWindow(const PixelRect& usable, const WindowFrame& frame) {
    const int roomWidth = std::min(kDefaultWindowSize.width, usable.width - frame.left - frame.right);
    const int roomHeight = std::min(kDefaultWindowSize.height, usable.height - frame.top - frame.bottom);
    PixelRect window = letterbox(roomWidth, roomHeight);
    // A display too small for anything sensible still gets a window; the window manager clips it.
    window.width = std::max(window.width, kSmallestWindowSize.width);
    window.height = std::max(window.height, kSmallestWindowSize.height);
    const int outerWidth = window.width + frame.left + frame.right;
    const int outerHeight = window.height + frame.top + frame.bottom;
    // An outer window larger than the usable area starts at its left and top edges, keeping the
    // frame's corner inside.
    window.x = usable.x + std::max(0, (usable.width - outerWidth) / 2) + frame.left;
    window.y = usable.y + std::max(0, (usable.height - outerHeight) / 2) + frame.top;
    return window;
}

}  // namespace veldris::host
