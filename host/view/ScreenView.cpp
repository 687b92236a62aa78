// The view's arithmetic: zooms, scrolling after the pen, the bands of a layout and the pointer.
#include "host/view/ScreenView.h"

#include <algorithm>
#include <cmath>

namespace veldris::host {

namespace {

// The screen the view's origin and the pointer count in, and its drawing area below the status row.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 200;
constexpr int kStatusRows = 8;
// 640 and these 192 rows divide evenly by each zoom, so the part shown is a whole number of
// pixels: 160 x 48 at 4x.
constexpr int kDrawingRows = kScreenHeight - kStatusRows;

// Rounds up for values of zero or more: 1000 over 640 gives 2.
int ceilingDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

// Frame pixels filling an output rectangle: enlarged by the smallest whole factors that reach
// it, shrunk onto it where they overshoot.
FrameScaling bandScaling(int columns, int rows, const PixelRect& place) {
    FrameScaling scaling;
    scaling.shown = place;
    if (columns <= 0 || rows <= 0) return scaling;
    scaling.factorX = std::max(1, ceilingDivide(place.width, columns));
    scaling.factorY = std::max(1, ceilingDivide(place.height, rows));
    // An exact fit needs no blending: 320 columns on 960 take factor 3 as plain blocks, while on
    // 1000 they take factor 4 and are shrunk from 1280.
    scaling.smoothed = columns * scaling.factorX != place.width || rows * scaling.factorY != place.height;
    return scaling;
}

// The output rows of the status row above a zoomed drawing area: its share of the picture's
// height, rounded.
int statusHeight(const PixelRect& shown, int frameHeight) {
    // Doubling both sides lets the added frameHeight round to nearest: a picture 480 high of a
    // 200-row frame gives 19 from 19.2. frameHeight must not be 0.
    return static_cast<int>((2LL * shown.height * kStatusRows + frameHeight) / (2LL * frameHeight));
}

// The frame pixel whose band of `count` pixels from `first`, spread over `length` output pixels
// from `start`, holds the centre of output pixel `at`; the nearest one for a point outside.
int pixelUnder(int at, int start, int length, int first, int count) {
    const long long offset = static_cast<long long>(at) - start;
    // Works in half pixels to stay in whole numbers. With 4 pixels over 10 output pixels, offset 2
    // gives 5 * 4 = 20, over 20 is pixel 1.
    const long long index = (2 * offset + 1) * count;
    const long long pixel = index < 0 ? -1 : index / (2LL * length);
    return first + static_cast<int>(std::clamp<long long>(pixel, 0, count - 1));
}

}  // namespace

void ScreenView::cycleZoom(platform::ScreenPoint focus) {
    const auto at = std::find(std::begin(kZooms), std::end(kZooms), zoom_);
    // The last zoom, or one not in the list, wraps to the first.
    const auto next = at == std::end(kZooms) || at + 1 == std::end(kZooms) ? std::begin(kZooms) : at + 1;
    setZoom(*next, focus);
}

bool ScreenView::setZoom(int zoom, platform::ScreenPoint focus) {
    if (std::find(std::begin(kZooms), std::end(kZooms), zoom) == std::end(kZooms)) return false;
    // Set before centring, which derives the size of the part shown from it.
    zoom_ = zoom;
    centreOn(focus.x, focus.y);
    // Noted as already followed, so the next follow with the same point does not scroll.
    followed_ = focus;
    return true;
}

void ScreenView::centreOn(int x, int y) {
    // At 4x a focus at x = 320 gives origin 240, showing columns 240 to 399.
    originX_ = x - kScreenWidth / zoom_ / 2;
    originY_ = y - kDrawingRows / zoom_ / 2;
    clampOrigin();
}

// Keeps the part shown inside the drawing area: at 4x x runs from 0 to 480 and y from 8 to 152. At
// 1x only 0 and 8 remain.
void ScreenView::clampOrigin() {
    originX_ = std::clamp(originX_, 0, kScreenWidth - kScreenWidth / zoom_);
    originY_ = std::clamp(originY_, kStatusRows, kScreenHeight - kDrawingRows / zoom_);
}

void ScreenView::zoomAround(int steps, const ViewLayout& shown, int outputX, int outputY, platform::ScreenPoint focus) {
    int zoom = zoom_;
    // Doubling and halving stay on the values of kZooms; steps past either end are dropped.
    for (; steps > 0 && zoom < kLargestZoom; --steps) zoom *= 2;
    for (; steps < 0 && zoom > 1; ++steps) zoom /= 2;
    if (zoom == zoom_) return;
    // Where the drawing area is in the output, and which part of the screen it shows.
    PixelRect place;
    // These defaults stand for a layout without a drawing band, where the full drawing area shows.
    // A band's frame pixels are turned into screen units, as the frame may have another size.
    double left = 0, top = kStatusRows, across = kScreenWidth, down = kDrawingRows;
    if (const ViewBand* band = shown.drawingBand()) {
        place = band->scaling.shown;
        left = static_cast<double>(band->firstColumn) * kScreenWidth / shown.frameWidth;
        across = static_cast<double>(band->columns) * kScreenWidth / shown.frameWidth;
        top = static_cast<double>(band->firstRow) * kScreenHeight / shown.frameHeight;
        down = static_cast<double>(band->rows) * kScreenHeight / shown.frameHeight;
    } else if (shown.frameHeight > 0) {
        const int status = statusHeight(shown.shown, shown.frameHeight);
        place = {shown.shown.x, shown.shown.y + status, shown.shown.width, shown.shown.height - status};
    }
    // The point's share of the way across, taken at the pixel's centre; -1 marks an empty place as
    // outside.
    const double u = place.width > 0 ? (outputX - place.x + 0.5) / place.width : -1;
    const double v = place.height > 0 ? (outputY - place.y + 0.5) / place.height : -1;
    zoom_ = zoom;
    followed_ = focus;
    if (u < 0 || u >= 1 || v < 0 || v >= 1) {
        centreOn(focus.x, focus.y);
        return;
    }
    // The screen point under the pointer stays under it.
    const double x = left + u * across;
    const double y = top + v * down;
    // Going from 2x to 4x with left = 0 and u = 0.25, x is 80 and the new width 160, so the origin
    // becomes 40 and 40 + 40 is 80 again. Near an edge clampOrigin may shift it.
    originX_ = static_cast<int>(std::lround(x - u * (kScreenWidth / zoom_)));
    originY_ = static_cast<int>(std::lround(y - v * (kDrawingRows / zoom_)));
    clampOrigin();
}

void ScreenView::follow(platform::ScreenPoint focus) {
    // A resting focus leaves the view alone, so zooming around the pointer is not undone by the
    // next call.
    if (followed_ && *followed_ == focus) return;
    followed_ = focus;
    if (zoom_ == 1) return;
    const int width = kScreenWidth / zoom_;
    const int height = kDrawingRows / zoom_;
    // At 4x the margins are 20 and 6 pixels; a focus 10 from the left edge moves the origin 10
    // left.
    const int marginX = width / 8;
    const int marginY = height / 8;
    if (focus.x < originX_ + marginX) originX_ = focus.x - marginX;
    if (focus.x > originX_ + width - 1 - marginX) originX_ = focus.x - (width - 1 - marginX);
    if (focus.y < originY_ + marginY) originY_ = focus.y - marginY;
    if (focus.y > originY_ + height - 1 - marginY) originY_ = focus.y - (height - 1 - marginY);
    clampOrigin();
}

ViewLayout ScreenView::layout(int frameWidth, int frameHeight, int outputWidth, int outputHeight, ScaleMode mode,
                              bool zoomable) const {
    ViewLayout layout;
    layout.frameWidth = frameWidth;
    layout.frameHeight = frameHeight;
    layout.outputWidth = outputWidth;
    layout.outputHeight = outputHeight;
    const FrameScaling whole = scaleFrame(frameWidth, frameHeight, outputWidth, outputHeight, mode);
    layout.shown = whole.shown;
    // Zooming needs a frame of 200 rows, because the bands below use screen rows directly as frame
    // rows.
    layout.zoom = zoomable && frameHeight == kScreenHeight ? zoom_ : 1;
    if (layout.zoom == 1 || frameWidth <= 0) {
        layout.zoom = 1;
        layout.bands = {{0, frameWidth, 0, frameHeight, whole}};
        return layout;
    }
    layout.grid = grid_ && layout.zoom >= kSmallestGridZoom;
    const PixelRect& shown = layout.shown;
    const int status = statusHeight(shown, frameHeight);
    const PixelRect statusPlace{shown.x, shown.y, shown.width, status};
    // Takes what the rounded status height leaves, so the two places meet without a gap.
    const PixelRect drawingPlace{shown.x, shown.y + status, shown.width, shown.height - status};
    const int columns = frameWidth / layout.zoom;
    const int rows = kDrawingRows / layout.zoom;
    const int firstColumn = originX_ * frameWidth / kScreenWidth;
    layout.bands = {
        {0, frameWidth, 0, kStatusRows, bandScaling(frameWidth, kStatusRows, statusPlace)},
        {firstColumn, columns, originY_, rows, bandScaling(columns, rows, drawingPlace)},
    };
    return layout;
}

PointerPixel pointerPixel(const ViewLayout& layout, int outputX, int outputY) {
    const PixelRect& shown = layout.shown;
    const ViewBand* drawing = layout.drawingBand();
    if (!drawing) return pointerPixel(outputX, outputY, shown.x, shown.y, shown.width, shown.height);
    // Points above the drawing area, even above the picture, count for the status row.
    const ViewBand& band = outputY < drawing->scaling.shown.y ? layout.bands[0] : *drawing;
    const PixelRect& place = band.scaling.shown;
    if (place.width <= 0 || place.height <= 0 || layout.frameWidth <= 0 || layout.frameHeight <= 0) return {};
    const int column = pixelUnder(outputX, place.x, place.width, band.firstColumn, band.columns);
    const int row = pixelUnder(outputY, place.y, place.height, band.firstRow, band.rows);
    PointerPixel pixel;
    pixel.x = std::clamp(column * kScreenWidth / layout.frameWidth, 0, kScreenWidth - 1);
    pixel.y = std::clamp(row * kScreenHeight / layout.frameHeight, 0, kScreenHeight - 1);
    // Tested on the output point itself, since pixelUnder has already pulled outside points onto
    // the nearest pixel.
    pixel.inside = outputX >= shown.x && outputY >= shown.y && outputX < shown.x + shown.width &&
                   outputY < shown.y + shown.height;
    return pixel;
}

std::string viewTitle(const std::string& programTitle, int zoom) {
    if (zoom == 1) return programTitle;
    return programTitle + " \xE2\x80\x94 " + std::to_string(zoom) + "\xC3\x97";
}

}  // namespace veldris::host
