#pragma once
// Where the emulated screen goes in the window, and how large the first window is: plain
// arithmetic on sizes, kept apart from SDL so that it can be checked at any window size.
//
// The old monitor showed every frame at 4:3, whatever its pixel count. Sharp scaling first
// enlarges the frame by whole numbers (each pixel an exact block) to the nearest size at or
// above the 4:3 letterbox, then shrinks that smoothly onto the letterbox, so every row and
// column of the frame gets the same share of device pixels. Integer scaling shows the exact
// blocks only, as large as fit, with a black border.
namespace veldris::host {

enum class ScaleMode { Sharp, Integer };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A window's size: its client area, in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The largest first window, and the window {view FILE} shows unless told otherwise.
inline constexpr WindowSize kDefaultWindowSize{1280, 960};
// The smallest window: no smaller is asked for, opened or resized to.
inline constexpr WindowSize kSmallestWindowSize{320, 240};

struct FrameScaling {
    int factorX = 1;  // whole-number enlargement of the frame's columns
    int factorY = 1;  // and rows
    PixelRect shown;  // where the picture lands in the output
    // The enlarged frame is shrunk onto `shown` with linear filtering; false when it is shown
    // as it is (its size is already that of `shown`).
    bool smoothed = false;

    friend bool operator==(const FrameScaling&, const FrameScaling&) = default;
};

// The largest 4:3 rectangle centred in an output of the given size.
PixelRect letterbox(int outputWidth, int outputHeight);

// How a frame of the given pixel size is drawn into the output. An output too small for the
// frame at factor 1 is always drawn sharp (shrunk), in integer mode too.
FrameScaling scaleFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight, ScaleMode mode);

// The first window: the largest 4:3 client area, at most kDefaultWindowSize, that fits the display's
// usable area together with the window manager's frame around it (all 0 when not known), centred in
// that area. The rectangle is the client area's place and size.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};
PixelRect firstWindow(const PixelRect& usable, const WindowFrame& frame = {});

}  // namespace veldris::host
