#pragma once
// The host's view of the screen, shared by the window, the web page and the headless runner's
// {view}: the whole screen, or its drawing area enlarged 2, 4 or 8 times under the status row,
// which stays shown whole above it so that prompts and menus stay readable. The view keeps the
// old monitor's 4:3 pixel shape at every zoom, follows the pen, and maps the pointer back onto
// the screen's pixels through the zoom. It is a view only: the program, its screen and its
// files never know of it.
#include <optional>
#include <string>
#include <vector>

#include "host/keys/MouseTranslator.h"
#include "host/view/WindowGeometry.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {

// The zooms of the view, in the order F12 goes through them.
inline constexpr int kZooms[] = {1, 2, 4, 8};
inline constexpr int kLargestZoom = 8;
// The grid between the pixels is drawn from this zoom on; below it would cover the picture.
inline constexpr int kSmallestGridZoom = 4;

// Part of the frame shown in a rectangle of the output: frame columns and rows from the first
// ones, enlarged by whole factors and shrunk onto `scaling.shown` as the window's sharp scaling
// does (or in exact blocks for integer scaling).
struct ViewBand {
    int firstColumn = 0;
    int columns = 0;
    int firstRow = 0;
    int rows = 0;
    FrameScaling scaling;

    friend bool operator==(const ViewBand&, const ViewBand&) = default;
};

// How one frame is laid out in one output: at 1x one band, the whole frame as the window always
// showed it; zoomed two, the status row (frame rows 0-7, every column) and the drawing area's
// part under it.
struct ViewLayout {
    int frameWidth = 0;
    int frameHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    int zoom = 1;
    bool grid = false;  // the grid is drawn over the drawing area's band
    PixelRect shown;    // the whole picture: the 4:3 letterbox (or integer blocks)
    std::vector<ViewBand> bands;

    const ViewBand* drawingBand() const { return bands.size() > 1 ? &bands[1] : nullptr; }
    friend bool operator==(const ViewLayout&, const ViewLayout&) = default;
};

class ScreenView {
public:
    int zoom() const { return zoom_; }
    // Whether the grid is asked for; it shows at 4x and 8x only.
    bool gridAskedFor() const { return grid_; }
    void setGrid(bool on) { grid_ = on; }
    void toggleGrid() { grid_ = !grid_; }

    // F12: the next zoom of kZooms (after 8x, 1x again), the focus point in the middle.
    void cycleZoom(platform::ScreenPoint focus);
    // One of kZooms, the focus point in the middle; false for a zoom that is none of them.
    bool setZoom(int zoom, platform::ScreenPoint focus);
    // The wheel: `steps` zooms in (positive) or out, keeping the screen pixel under the output
    // point (outputX, outputY) of `shown` where it is; around the focus point when the point is
    // not over the drawing area.
    void zoomAround(int steps, const ViewLayout& shown, int outputX, int outputY, platform::ScreenPoint focus);
    // Scrolls the zoomed view when the focus point moved since the last call and came within an
    // eighth of the view's width or height of its edge, so far that it is an eighth away again.
    void follow(platform::ScreenPoint focus);

    // The layout of a frame in an output of the given size. A text screen (`zoomable` false)
    // is always shown whole.
    ViewLayout layout(int frameWidth, int frameHeight, int outputWidth, int outputHeight, ScaleMode mode,
                      bool zoomable = true) const;

    // The top-left pixel of the drawing area shown when zoomed, in the 640 x 200 screen.
    int originX() const { return originX_; }
    int originY() const { return originY_; }

private:
    void centreOn(int x, int y);
    void clampOrigin();

    int zoom_ = 1;
    int originX_ = 0;
    int originY_ = 8;
    bool grid_ = false;
    std::optional<platform::ScreenPoint> followed_;
};

// Where an output point lies on the 640 x 200 screen through the layout: at 1x as the window
// always mapped it; zoomed, the pixel whose enlarged block holds the output pixel's centre. A
// point outside the picture maps to the nearest pixel shown, not `inside`.
PointerPixel pointerPixel(const ViewLayout& layout, int outputX, int outputY);

// The window's title with the zoom, when it is not 1x: "HOUSE.PIK * — VELDRIS — 4×" (UTF-8).
std::string viewTitle(const std::string& programTitle, int zoom);

}  // namespace veldris::host
