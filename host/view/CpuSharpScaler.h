#pragma once
// The view drawn on the processor into 32-bit output pixels: the window's own pixels on a
// display without a graphics card, the zoomed view in the window and the web page, and the
// headless runner's {view}. Every band of the layout gets the window's even scaling (a nearest
// enlargement by whole numbers shrunk with linear filtering onto its place, or exact blocks),
// computed from per-column and per-row tables of the two frame pixels each output pixel blends
// and their weights; over a zoomed drawing area the grid between the pixels, when asked for.
// Only the output pixels that show frame pixels which changed since the last call are worked
// out, and handed back as the rectangles to put on the display.
#include <cstdint>
#include <vector>

#include "host/view/ScreenView.h"
#include "host/view/WindowGeometry.h"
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

// The grid's colours over a pixel of the view: an ordinary line mixes it half and half with mid
// grey, every eighth line (where the 8 x 8 text cells and tiles meet) is mid grey itself, so
// that it stands out a little more on black and on white alike.
inline constexpr std::uint32_t kGridGrey = 0xFF808080u;
inline std::uint32_t gridPixel(std::uint32_t pixel, bool eighth) {
    return eighth ? kGridGrey : 0xFF000000u | (((pixel & 0xFEFEFEu) >> 1) + 0x404040u);
}

// A rectangle of output pixels that changed.
struct OutputBand {
    int x = 0, y = 0, width = 0, height = 0;
};

class CpuSharpScaler {
public:
    // Draws `frame` into `pixels` (an output of width x height 32-bit pixels with the frame's
    // channel order, `pitch` bytes a row) as `layout` says and returns what changed. `full`
    // redraws everything, the black border too (the window was exposed or resized).
    std::vector<OutputBand> draw(const platform::Frame& frame, std::uint32_t* pixels, int pitch, int width, int height,
                                 const ViewLayout& layout, bool full);

private:
    // The output columns of one band: its taps, and for each of its frame columns the first and
    // last output column that shows it.
    struct BandColumns {
        std::vector<ScaleTap> taps;
        std::vector<int> firstOutput;
        std::vector<int> lastOutput;
    };
    // Output columns [first, last] of the shown picture, none when first > last.
    struct Span {
        int first = 1;
        int last = 0;
        bool empty() const { return first > last; }
        void add(const Span& other);
    };

    void prepare(const platform::Frame& frame, int width, int height, const ViewLayout& layout);
    Span outputSpan(int band, int firstColumn, int lastColumn) const;
    void scaleRow(const platform::Frame& frame, int row, const Span& span);

    ViewLayout layout_;
    bool prepared_ = false;
    std::vector<BandColumns> columns_;                  // one a band of the layout
    std::vector<int> rowBand_;                          // the band each frame row is shown in, -1 for none
    std::vector<ScaleTap> rows_;                        // the frame rows each output row of the picture blends
    std::vector<int> outputRowBand_;                    // and the band it lies in
    std::vector<std::uint8_t> gridColumns_, gridRows_;  // 0 no line, 1 a line, 2 an eighth line
    std::vector<int> gridColumnList_;                   // the output columns with a line, in order
    std::vector<std::uint32_t> previous_;               // the frame drawn last, where the layout shows it
    std::vector<std::uint32_t> scaledRows_;             // each shown frame row scaled across, shown.width pixels
};

}  // namespace veldris::host
