// The public screen services: each one checks its arguments, maps its coordinates (world
// window, then viewport) and clips, then hands physical pixels to a routine of platform/raster.
#include "platform/ScreenDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/DeviceError.h"
#include "platform/Font8x8.h"
#include "platform/raster/Blocks.h"
#include "platform/raster/Ellipse.h"
#include "platform/raster/Fills.h"
#include "platform/raster/Lines.h"
#include "platform/raster/PutOps.h"
#include "platform/raster/TextCells.h"

namespace veldris::platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Mapped coordinates are kept within this range so that the raster routines' arithmetic
// cannot overflow; such points are far outside the screen anyway.
constexpr double kCoordinateLimit = 1 << 29;
// The limit is checked after world scaling and rounding, so 32767.4 passes as 32767 and 32768 is
// refused.
constexpr long long kMaxRadius = 32767;

[[noreturn]] void illegal(const char* what) { throw DeviceError(error::IllegalFunctionCall, what); }

// Infinity and NaN are refused before the clamp: NaN would pass through it, and converting NaN to
// an integer is undefined. Halves go to the even pixel in the default rounding mode, so 2.5 gives
// 2 and 3.5 gives 4.
long long roundToPixel(double v) {
    if (!std::isfinite(v)) illegal("coordinate is not a number");
    return static_cast<long long>(std::clamp(std::nearbyint(v), -kCoordinateLimit, kCoordinateLimit));
}

// An arc angle: its magnitude, within 0 ... 2 pi. Angles are single-precision numbers, so one
// whose size exceeds 2 pi as a single-precision number is refused (6.2832 would otherwise wrap
// round to almost 0 and draw a single pixel); one that rounds to 2 pi is 2 pi.
double arcAngle(double angle) {
    // NaN has to be caught here, since the size comparison below is false for it and would let it
    // through.
    if (!std::isfinite(angle)) illegal("arc angle is not a number");
    const double size = std::fabs(angle);
    if (static_cast<float>(size) > static_cast<float>(kTwoPi)) illegal("arc angle beyond 2 pi");
    // The comparison above is made in single precision, so a double slightly over 2 pi can pass
    // it; the minimum brings it back into range.
    return std::min(size, kTwoPi);
}

}  // namespace

ScreenDevice::ScreenDevice() { clearCells(); }

// --- state helpers

int ScreenDevice::pixelWidth() const { return mode_ == 2 ? 640 : mode_ == 1 ? 320 : textWidth_ * 8; }

// The graphics modes ignore the chosen text width: a cell is 8 pixels wide, so 640 pixels hold 80
// columns and 320 hold 40.
int ScreenDevice::textColumns() const { return mode_ == 2 ? 80 : mode_ == 1 ? 40 : textWidth_; }

// The pixel services call this first, so a call in text mode fails before video memory or the
// revision changes.
void ScreenDevice::requireGraphics() const {
    if (mode_ == 0) illegal("graphics operation in text mode");
}

raster::Rect ScreenDevice::screenRect() const { return {0, 0, pixelWidth() - 1, pixelHeight() - 1}; }

// Corners are inclusive, as in screenRect. An unset viewport is ignored whatever its corners hold,
// so the whole screen of the current mode applies.
raster::Rect ScreenDevice::clipRect() const {
    return viewport_.set ? raster::Rect{viewport_.x1, viewport_.y1, viewport_.x2, viewport_.y2} : screenRect();
}

// Four colours need 2 bits a pixel, two colours 1, so a row is 640 bits in both modes. The clip is
// copied in here: a surface made before a viewport change keeps the old clip.
raster::Surface ScreenDevice::surface() { return {video_.data(), mode_ == 1 ? 2 : 1, clipRect()}; }

// Use the result for reading only: a write through it would change a const device without raising
// the revision.
raster::Surface ScreenDevice::surface() const {
    // The raster routines that read (blocks, glyphs) take the same surface as those that write.
    return {const_cast<std::uint8_t*>(video_.data()), mode_ == 1 ? 2 : 1, clipRect()};
}

// No colour is refused here. The four-colour mode keeps the low two bits, so 5 becomes 1 and -1
// becomes 3; otherwise everything but 0 is 1.
unsigned ScreenDevice::pixelValue(int colour) const {
    if (mode_ == 1) return static_cast<unsigned>(colour) & 3u;
    return colour != 0 ? 1u : 0u;
}

// Example: window (0,0) to (100,100) with y up, on the full 640 x 200 screen. Point (25,25) gives
// x = 25 * 6.39 = 159.75, pixel 160, and y = 75 * 1.99 = 149.25, row 149.
ScreenDevice::Point ScreenDevice::toPhysical(double x, double y) const {
    const raster::Rect view = clipRect();
    if (world_.set) {
        const double xMin = std::min(world_.x1, world_.x2);
        const double xMax = std::max(world_.x1, world_.x2);
        const double yMin = std::min(world_.y1, world_.y2);
        const double yMax = std::max(world_.y1, world_.y2);
        // One less than the width, so that the two window edges land exactly on the first and last
        // pixel of the view. The divisor is not zero because setWorldWindow refuses equal corners.
        const double xScale = (view.width() - 1) / (xMax - xMin);
        const double yScale = (view.height() - 1) / (yMax - yMin);
        x = (x - xMin) * xScale;
        y = world_.yDown ? (y - yMin) * yScale : (yMax - y) * yScale;
    }
    // The origin is added after rounding, so a figure keeps its shape wherever the viewport lies.
    // With the left edge at 101, 2.5 becomes 2 and then 103; rounding the sum 103.5 would give
    // 104.
    const long long originX = viewport_.set ? viewport_.x1 : 0;
    const long long originY = viewport_.set ? viewport_.y1 : 0;
    return {roundToPixel(x) + originX, roundToPixel(y) + originY};
}

// A radius is a length, so no origin is added, and only the horizontal scale applies: in a window
// 100 wide over 640 pixels, radius 10 becomes 63.9, then 64.
long long ScreenDevice::toPixelRadius(double radius) const {
    if (world_.set) {
        const raster::Rect view = clipRect();
        radius *= (view.width() - 1) / std::fabs(world_.x2 - world_.x1);
    }
    if (!std::isfinite(radius)) illegal("radius is not a number");
    const double r = std::nearbyint(radius);
    // The test follows the rounding, so -0.4 counts as radius 0 while -1 fails.
    if (r < 0 || r > kMaxRadius) illegal("radius out of range");
    return static_cast<long long>(r);
}

raster::Rect ScreenDevice::blockRect(double x1, double y1, double x2, double y2) const {
    const Point a = toPhysical(x1, y1);
    const Point b = toPhysical(x2, y2);
    const raster::Rect clip = clipRect();
    // Clamping makes the narrowing to int harmless without hiding an error: -1 and 1 << 20 both
    // lie outside every possible clip, so a far corner still fails the test below.
    const raster::Rect r{static_cast<int>(std::clamp<long long>(std::min(a.x, b.x), -1, 1 << 20)),
                         static_cast<int>(std::clamp<long long>(std::min(a.y, b.y), -1, 1 << 20)),
                         static_cast<int>(std::clamp<long long>(std::max(a.x, b.x), -1, 1 << 20)),
                         static_cast<int>(std::clamp<long long>(std::max(a.y, b.y), -1, 1 << 20))};
    // Blocks are not clipped, they must fit whole. Two opposite corners inside a rectangle prove
    // that the rest is inside too.
    if (!clip.contains(r.x1, r.y1) || !clip.contains(r.x2, r.y2)) illegal("block outside the screen");
    return r;
}

// --- modes

void ScreenDevice::setScreenMode(int mode) {
    // Checked before anything changes, so a refused mode leaves the screen as it was.
    if (mode < 0 || mode > 2) illegal("no such screen mode");
    mode_ = mode;
    video_.fill(0);
    clearCells();
    // A viewport from the old mode could reach beyond the new screen, for example to x = 639 on a
    // 320-pixel one. Colours, text width and the cursor's shape are kept.
    viewport_ = {};
    world_ = {};
    homeCursor();
    touch();
}

void ScreenDevice::setTextWidth(int columns) {
    if (columns != 40 && columns != 80) illegal("text width must be 40 or 80");
    // Asking for the current width keeps the text, the cursor and the revision untouched.
    if (columns == textWidth_) return;
    textWidth_ = columns;
    // In a graphics mode the width is only stored; it takes effect on the return to text mode,
    // where setScreenMode clears the cells.
    if (mode_ == 0) {
        clearCells();
        homeCursor();
    }
    touch();
}

// The colours apply to cells written or cleared later. Nothing on the screen changes, so the
// revision stays. The ranges also make the values fit the bytes of a TextCell.
void ScreenDevice::setColors(int foreground, int background) {
    if (foreground < 0 || foreground > 31 || background < 0 || background > 15) illegal("colour out of range");
    foreground_ = foreground;
    background_ = background;
}

void ScreenDevice::clearScreen() {
    // The clearing covers all of the screen, not just the viewport, and the viewport and world
    // window stay set.
    if (mode_ == 0)
        clearCells();
    else
        video_.fill(0);
    homeCursor();
    touch();
}

// Fills all 80 columns even at width 40, so no old text is left in the part of each row that is
// not shown.
void ScreenDevice::clearCells() {
    const TextCell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    cells_.fill(blank);
}

// A wrap still pending would send the next character to row 2 instead of the top left cell.
// Callers raise the revision themselves.
void ScreenDevice::homeCursor() {
    cursor_.row = 1;
    cursor_.column = 1;
    pendingWrap_ = false;
}

// --- text

void ScreenDevice::checkCell(int row, int column) const {
    if (row < 1 || row > kTextRows || column < 1 || column > textColumns()) illegal("text cell outside the screen");
}

void ScreenDevice::locate(std::optional<int> row, std::optional<int> column, std::optional<bool> cursorVisible,
                          std::optional<int> cursorStartLine, std::optional<int> cursorStopLine) {
    const int r = row.value_or(cursor_.row);
    const int c = column.value_or(cursor_.column);
    // The position and scan lines are all checked before the cursor is changed, so a failing call
    // moves nothing.
    checkCell(r, c);
    const int start = cursorStartLine.value_or(cursor_.startLine);
    const int stop = cursorStopLine.value_or(cursor_.stopLine);
    if (start < 0 || start > 31 || stop < 0 || stop > 31) illegal("cursor scan line out of range");
    const TextCursor before = cursor_;
    cursor_.row = r;
    cursor_.column = c;
    cursor_.visible = cursorVisible.value_or(cursor_.visible);
    cursor_.startLine = start;
    cursor_.stopLine = stop;
    // Only a given row or column cancels the pending wrap; changing just the cursor's look after a
    // full row still lets the next character wrap.
    if (row || column) pendingWrap_ = false;
    // The cursor is shown in text mode only, so moving a hidden one, or any in a graphics mode,
    // causes no redraw.
    const bool shownBefore = mode_ == 0 && before.visible;
    const bool shownNow = mode_ == 0 && cursor_.visible;
    if (shownBefore != shownNow ||
        (shownNow && (before.row != r || before.column != c || before.startLine != start || before.stopLine != stop)))
        touch();
}

void ScreenDevice::putCharacter(std::uint8_t ch) {
    if (mode_ == 0) {
        // Rows are 80 cells apart even at width 40: row 2, column 3 is cell 1 * 80 + 2 = 82.
        cells_[static_cast<std::size_t>((cursor_.row - 1) * kCellStride + cursor_.column - 1)] = TextCell{
            ch, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    } else {
        // The glyph gets no clip rectangle and no world mapping: text goes by cell, whatever the
        // viewport.
        raster::drawGlyph(video_.data(), mode_ == 1 ? 2 : 1, cursor_.row - 1, cursor_.column - 1, font8x8()[ch]);
    }
}

void ScreenDevice::newLine() {
    cursor_.column = 1;
    if (cursor_.row < kTextRows) {
        ++cursor_.row;
        return;
    }
    // From the bottom row the contents move up and the cursor stays on row 25. The forward copy is
    // valid on overlapping rows because the target starts before the source.
    if (mode_ == 0) {
        std::copy(cells_.begin() + kCellStride, cells_.end(), cells_.begin());
        const TextCell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
        std::fill(cells_.end() - kCellStride, cells_.end(), blank);
    } else {
        raster::scrollUpOneTextRow(video_.data());
    }
}

void ScreenDevice::printText(std::string_view text, bool lineEnd) {
    const int columns = textColumns();
    for (const char c : text) {
        // The wrap waits for the next character, so filling the last cell of row 25 does not
        // scroll the screen yet.
        if (pendingWrap_) {
            newLine();
            pendingWrap_ = false;
        }
        // Each byte is shown as a character; carriage return and line feed are not acted on here.
        putCharacter(static_cast<std::uint8_t>(c));
        if (cursor_.column < columns)
            ++cursor_.column;
        else
            pendingWrap_ = true;
    }
    // After a full row the pending wrap and the line end become one step, so 80 characters with a
    // line end leave no blank row.
    if (lineEnd) {
        newLine();
        pendingWrap_ = false;
    }
    touch();
}

int ScreenDevice::charAt(int row, int column) const {
    checkCell(row, column);
    if (mode_ == 0) return cells_[static_cast<std::size_t>((row - 1) * kCellStride + column - 1)].ch;
    return matchGlyph(raster::readGlyph(video_.data(), mode_ == 1 ? 2 : 1, row - 1, column - 1));
}

// Reads the text cells in each mode. In the graphics modes they hold the blanks left by the mode
// switch, since characters are then drawn as pixels; charAt reads those.
const TextCell& ScreenDevice::cell(int row, int column) const {
    checkCell(row, column);
    return cells_[static_cast<std::size_t>((row - 1) * kCellStride + column - 1)];
}

// --- pixels, lines, boxes, blocks

void ScreenDevice::setPixel(double x, double y, int colour) {
    requireGraphics();
    const Point p = toPhysical(x, y);
    raster::plot(surface(), p.x, p.y, pixelValue(colour));
    touch();
}

int ScreenDevice::getPixel(double x, double y) const {
    requireGraphics();
    const Point p = toPhysical(x, y);
    const raster::Surface s = surface();
    // Must come before the read, which would otherwise address a row or column outside the
    // picture.
    if (!s.clip.contains(p.x, p.y)) return -1;
    const int bpp = s.bitsPerPixel;
    // readPixel takes a bit position: pixel 100 starts at bit 200 in the four-colour mode.
    return static_cast<int>(raster::readPixel(s.row(static_cast<int>(p.y)), static_cast<int>(p.x) * bpp, bpp));
}

void ScreenDevice::drawLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
    requireGraphics();
    const Point a = toPhysical(x1, y1);
    const Point b = toPhysical(x2, y2);
    raster::drawLine(surface(), a.x, a.y, b.x, b.y, pixelValue(colour), style);
    touch();
}

void ScreenDevice::drawBox(double x1, double y1, double x2, double y2, int colour) {
    requireGraphics();
    const Point a = toPhysical(x1, y1);
    const Point b = toPhysical(x2, y2);
    // The corners are passed on unsorted: with y up in the world window, the smaller y is the
    // lower edge on the screen.
    raster::drawBox(surface(), a.x, a.y, b.x, b.y, pixelValue(colour));
    touch();
}

void ScreenDevice::fillBox(double x1, double y1, double x2, double y2, int colour) {
    requireGraphics();
    const Point a = toPhysical(x1, y1);
    const Point b = toPhysical(x2, y2);
    raster::fillBox(surface(), a.x, a.y, b.x, b.y, pixelValue(colour));
    touch();
}

BlockImage ScreenDevice::getBlock(double x1, double y1, double x2, double y2) const {
    requireGraphics();
    const raster::Rect r = blockRect(x1, y1, x2, y2);
    const raster::Surface s = surface();
    const int bpp = s.bitsPerPixel;
    // Positions and widths are in bits: columns 10 to 19 in the four-colour mode start at bit 20
    // and are 20 bits wide.
    return raster::readBlock(s, r.x1 * bpp, r.y1, r.width() * bpp, r.height());
}

void ScreenDevice::putBlock(double x, double y, const BlockImage& image, PutAction action) {
    requireGraphics();
    // An empty image draws nothing, and its position is not even checked.
    if (image.empty()) return;
    const Point p = toPhysical(x, y);
    const raster::Surface s = surface();
    const int bpp = s.bitsPerPixel;
    // The width is counted in pixels of the current mode, rounded up: 15 bits at 2 bits a pixel
    // take 8 pixels.
    const long long width = (image.bitWidth() + bpp - 1) / bpp;
    if (!s.clip.contains(p.x, p.y) || !s.clip.contains(p.x + width - 1, p.y + image.height() - 1))
        illegal("image does not fit on the screen");
    raster::writeBlock(s, static_cast<int>(p.x) * bpp, static_cast<int>(p.y), image, action);
    touch();
}

// --- curves and fills

void ScreenDevice::drawEllipse(double cx, double cy, double radius, int colour, std::optional<double> start,
                               std::optional<double> end, std::optional<double> aspect) {
    requireGraphics();
    const Point c = toPhysical(cx, cy);
    const long long r = toPixelRadius(radius);
    // The sign of the aspect is dropped. Without one, radius 100 gets a height of 83 in the
    // four-colour mode and 42 in the two-colour mode.
    const double ratio = aspect ? std::fabs(*aspect) : (mode_ == 1 ? 213.0 / 256.0 : 107.0 / 256.0);
    if (std::isnan(ratio)) illegal("aspect is not a number");
    // The aspect is applied in steps of 1/256: below 1 to the vertical radius, from 1 on (as
    // its inverse) to the horizontal one.
    long long rx = r;
    long long ry = r;
    if (ratio < 1) {
        const double steps = std::nearbyint(ratio * 256);
        ry = static_cast<long long>(std::nearbyint(static_cast<double>(r) * steps / 256));
    } else {
        // Aspect 2 gives 128 steps, so radius 100 becomes 50 across and stays 100 down. An
        // infinite aspect gives 0 steps and a width of 0.
        const double steps = std::nearbyint(256 / ratio);
        rx = static_cast<long long>(std::nearbyint(static_cast<double>(r) * steps / 256));
    }
    std::optional<raster::Arc> arc;
    // One angle is enough to make an arc: a missing start is 0, a missing end 2 pi.
    if (start || end) {
        const double s = start.value_or(0.0);
        const double e = end.value_or(kTwoPi);
        // arcAngle drops the sign, so whether each angle was negative is passed beside it.
        arc = raster::Arc{arcAngle(s), arcAngle(e), s < 0, e < 0};
    }
    raster::drawEllipse(surface(), c.x, c.y, rx, ry, pixelValue(colour), arc);
    touch();
}

void ScreenDevice::floodFill(double x, double y, int colour, std::optional<int> border) {
    requireGraphics();
    const Point p = toPhysical(x, y);
    const raster::Surface s = surface();
    // A start outside the viewport is no error; nothing is filled and the revision stays.
    if (!s.clip.contains(p.x, p.y)) return;
    const std::uint8_t tile = raster::solidByte(s.bitsPerPixel, pixelValue(colour));
    // Without a border colour the fill colour itself is the border. The solid colour is passed as
    // a tile of one byte.
    raster::fillRegion(s, static_cast<int>(p.x), static_cast<int>(p.y), pixelValue(border.value_or(colour)),
                       std::span<const std::uint8_t>(&tile, 1));
    touch();
}

void ScreenDevice::tileFill(double x, double y, std::string_view tile, std::optional<int> border) {
    requireGraphics();
    const Point p = toPhysical(x, y);
    const raster::Surface s = surface();
    if (!s.clip.contains(p.x, p.y)) return;
    // The border defaults to colour 1 here, since a tile has no single colour to fall back on.
    raster::fillRegion(s, static_cast<int>(p.x), static_cast<int>(p.y), pixelValue(border.value_or(1)),
                       std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(tile.data()), tile.size()));
    touch();
}

// --- clipping and world coordinates

void ScreenDevice::setViewport(int x1, int y1, int x2, int y2, std::optional<int> fillColour,
                               std::optional<int> borderColour) {
    requireGraphics();
    const raster::Rect screen = screenRect();
    // Corners may come in either order. They are physical pixels, not world coordinates, and do
    // not count from an earlier viewport.
    const raster::Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (!screen.contains(r.x1, r.y1) || !screen.contains(r.x2, r.y2)) illegal("viewport outside the screen");
    // Has to be set before the fill, because surface() takes its clip from it.
    viewport_ = {r.x1, r.y1, r.x2, r.y2, true};
    if (fillColour) raster::fillBox(surface(), r.x1, r.y1, r.x2, r.y2, pixelValue(*fillColour));
    if (borderColour) {
        // The border lies one pixel outside the viewport, so its own clip would remove it; the
        // whole screen is used instead. For a viewport starting at (0,0), the left and top sides
        // fall off the screen.
        raster::Surface whole = surface();
        whole.clip = screen;
        raster::drawBox(whole, r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1, pixelValue(*borderColour));
    }
    if (fillColour || borderColour) touch();
}

// Affects later calls only: the picture stays, so the revision is not raised.
void ScreenDevice::resetViewport() { viewport_ = {}; }

void ScreenDevice::setWorldWindow(double x1, double y1, double x2, double y2, bool yDown) {
    // Equal corners would make toPhysical divide by zero. Reversed ones are accepted, as it sorts
    // them.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || x1 == x2 || y1 == y2)
        illegal("empty world window");
    // No scale is stored: toPhysical works it out on each call, so a viewport set later stretches
    // the same window over the new area.
    world_ = {x1, y1, x2, y2, yDown, true};
}

void ScreenDevice::resetWorldWindow() { world_ = {}; }

// --- whole video memory

void ScreenDevice::loadVideoMemory(std::span<const std::uint8_t> image) {
    const std::size_t n = std::min(image.size(), video_.size());
    // An empty span may have a null pointer, which memcpy must not be given even for 0 bytes.
    if (n) std::memcpy(video_.data(), image.data(), n);
    // A short image leaves zeros in the rest, not the old picture; bytes beyond 16,384 are
    // ignored.
    std::fill(video_.begin() + static_cast<std::ptrdiff_t>(n), video_.end(), std::uint8_t{0});
    touch();
}

}  // namespace veldris::platform
