#pragma once
// The frame scaled on the processor straight into the window's own pixels, for displays
// without a graphics card: the same even scaling as FrameScaler (a nearest enlargement by whole
// numbers shrunk with linear filtering onto the letterbox, or exact blocks), computed from
// per-column and per-row tables of the two frame pixels each output pixel blends and their
// weights. Only the output rows that show a frame row which changed since the last call are
// worked out and handed back as the rectangles to put on the display.
#include <cstdint>
#include <vector>

#include "host/window/WindowGeometry.h"
#include "platform/FrameRenderer.h"

namespace veldris::host {

// Where output pixel k along one axis takes its colour: frame pixels `first` and `second`,
// `second` weighing `weight` / 256.
struct ScaleTap {
    int first = 0;
    int second = 0;
    int weight = 0;

    friend bool operator==(const ScaleTap&, const ScaleTap&) = default;
};

// The taps of `shown` output pixels showing `frame` frame pixels each enlarged `factor` times
// and, when `smoothed`, shrunk linearly from frame * factor onto `shown`.
std::vector<ScaleTap> scaleTaps(int frame, int factor, int shown, bool smoothed);

// A rectangle of output pixels that changed.
struct OutputBand {
    int x = 0, y = 0, width = 0, height = 0;
};

class CpuSharpScaler {
public:
    // Draws `frame` into `pixels` (an output of width x height 32-bit pixels with the frame's
    // channel order, `pitch` bytes a row) as `scaling` says and returns what changed. `full`
    // redraws everything, the black border too (the window was exposed or resized).
    std::vector<OutputBand> draw(const platform::Frame& frame, std::uint32_t* pixels, int pitch, int width, int height,
                                 const FrameScaling& scaling, bool full);

private:
    void scaleRow(const platform::Frame& frame, int row);

    FrameScaling scaling_;
    int frameWidth_ = 0, frameHeight_ = 0, outputWidth_ = 0, outputHeight_ = 0;
    std::vector<ScaleTap> columns_, rows_;
    std::vector<std::uint32_t> previous_;    // the frame drawn last time
    std::vector<std::uint32_t> scaledRows_;  // each frame row scaled across, shown.width pixels
};

}  // namespace veldris::host
