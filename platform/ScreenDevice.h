#pragma once
// The emulated colour-graphics adapter: the 16,384-byte video memory of the graphics modes, the
// character cells of the text modes, the text cursor, the clip viewport and the world window.
// Every public drawing service maps its coordinates (world window, then viewport) and clips,
// then hands physical pixels to a raster routine.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/BlockImage.h"
#include "platform/raster/VideoMemory.h"

namespace veldris::platform {

enum class PutAction { Pset, Preset, And, Or, Xor };

constexpr int kVideoMemoryBytes = 16384;
using VideoImage = std::array<std::uint8_t, kVideoMemoryBytes>;

struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
};

// A pixel of the screen, in the two-colour mode's 640 x 200 grid.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The middle of the drawing area: where the user works until a pen says otherwise.
inline constexpr ScreenPoint kFirstFocusPoint{320, 99};

struct TextCursor {
    int row = 1;     // 1-based
    int column = 1;  // 1-based
    bool visible = false;
    int startLine = 6;  // scan lines of the cell the blinking cursor covers
    int stopLine = 7;
};

class ScreenDevice {
public:
    static constexpr int kTextRows = 25;

    ScreenDevice();

    // --- modes: 0 text, 1 four-colour 320 x 200, 2 two-colour 640 x 200. Switching clears.
    void setScreenMode(int mode);
    int screenMode() const { return mode_; }
    void setTextWidth(int columns);  // 40 or 80
    int textWidth() const { return textWidth_; }
    void setColors(int foreground, int background);
    void clearScreen();

    // --- text
    void locate(std::optional<int> row, std::optional<int> column, std::optional<bool> cursorVisible = std::nullopt,
                std::optional<int> cursorStartLine = std::nullopt, std::optional<int> cursorStopLine = std::nullopt);
    // Characters are code-page 437 bytes.
    void printText(std::string_view text, bool lineEnd = false);
    int cursorRow() const { return cursor_.row; }
    int cursorColumn() const { return cursor_.column; }
    const TextCursor& cursor() const { return cursor_; }
    // The character code shown in a cell; in the graphics modes found by matching the cell's
    // pixels against the font (0 when nothing matches). A cell outside the screen fails with 5.
    int charAt(int row, int column) const;
    // Text mode cells, row-major, kTextRows x textWidth().
    const TextCell& cell(int row, int column) const;  // 1-based
    // Columns of the text grid in the current mode: textWidth() in text mode, 80 in the
    // two-colour mode, 40 in the four-colour mode.
    int textColumns() const;
    // All text mode cells, kTextRows rows of kCellStride cells (only the first textWidth() of
    // each row are shown): for renderers that walk the whole grid.
    static constexpr int kCellStride = 80;
    const std::array<TextCell, 25 * 80>& textCells() const { return cells_; }

    // --- pixels, lines, boxes, blocks (coordinates may be world coordinates)
    void setPixel(double x, double y, int colour);
    int getPixel(double x, double y) const;  // -1 outside the screen or viewport
    void drawLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t style = 0xFFFF);
    void drawBox(double x1, double y1, double x2, double y2, int colour);
    void fillBox(double x1, double y1, double x2, double y2, int colour);
    BlockImage getBlock(double x1, double y1, double x2, double y2) const;
    void putBlock(double x, double y, const BlockImage& image, PutAction action);

    // --- curves and fills
    void drawEllipse(double cx, double cy, double radius, int colour, std::optional<double> start = std::nullopt,
                     std::optional<double> end = std::nullopt, std::optional<double> aspect = std::nullopt);
    void floodFill(double x, double y, int colour, std::optional<int> border = std::nullopt);
    // The tile is a string of bytes, normally 8: byte k is pixel row k, bit 7 the leftmost pixel.
    void tileFill(double x, double y, std::string_view tile, std::optional<int> border = std::nullopt);

    // --- clipping and world coordinates
    void setViewport(int x1, int y1, int x2, int y2, std::optional<int> fillColour = std::nullopt,
                     std::optional<int> borderColour = std::nullopt);
    void resetViewport();
    void setWorldWindow(double x1, double y1, double x2, double y2, bool yDown);
    void resetWorldWindow();

    // --- whole video memory
    VideoImage dumpVideoMemory() const { return video_; }
    void loadVideoMemory(std::span<const std::uint8_t> image);
    const VideoImage& videoMemory() const { return video_; }

    // --- where the user works: the pixel the pen stands on, set wherever the pen marker is shown.
    // A host that shows part of the screen enlarged keeps it in view; it draws nothing.
    void setFocusPoint(ScreenPoint point) { focus_ = point; }
    ScreenPoint focusPoint() const { return focus_; }

    // Bumped on every change, so a host redraws only when something changed.
    std::uint64_t revision() const { return revision_; }

    // Width and height in pixels of the current graphics mode (640/320 x 200); text modes give
    // their cell grid in pixels.
    int pixelWidth() const;
    int pixelHeight() const { return 200; }

private:
    // A point after the world window and the viewport: physical pixels of the current mode.
    struct Point {
        long long x, y;
    };

    void touch() { ++revision_; }
    void requireGraphics() const;
    raster::Rect screenRect() const;
    raster::Rect clipRect() const;
    raster::Surface surface();
    raster::Surface surface() const;
    unsigned pixelValue(int colour) const;
    // World coordinates (when a window is set) to viewport-relative pixels, rounded to the
    // nearest pixel (halves to even), then to physical pixels.
    Point toPhysical(double x, double y) const;
    long long toPixelRadius(double radius) const;
    // The rectangle given by two corners, checked to lie inside the viewport (error 5 if not).
    raster::Rect blockRect(double x1, double y1, double x2, double y2) const;
    void clearCells();
    void homeCursor();
    void newLine();
    void putCharacter(std::uint8_t ch);
    void checkCell(int row, int column) const;

    struct Viewport {
        int x1 = 0, y1 = 0, x2 = 639, y2 = 199;
        bool set = false;
    };
    struct WorldWindow {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool yDown = false;
        bool set = false;
    };

    int mode_ = 0;
    int textWidth_ = 80;
    int foreground_ = 7;
    int background_ = 0;
    TextCursor cursor_;
    // The last character went into the last column: the next one wraps to the next row first.
    bool pendingWrap_ = false;
    VideoImage video_{};
    std::array<TextCell, 25 * 80> cells_{};
    Viewport viewport_;
    WorldWindow world_;
    std::uint64_t revision_ = 0;
    ScreenPoint focus_ = kFirstFocusPoint;
};

}  // namespace veldris::platform
