/*
 * Expands the screen's contents into a frame of opaque 32-bit pixels, choosing the path by screen
 * mode. The graphics modes copy precomputed pixels for each video byte, while the text path
 * combines glyph rows with the colours of each cell and then inverts the cursor's scan lines over
 * the result. Both paths size the frame first and then write through raw pointers, so the
 * dimensions and the loops must agree. The lookup tables are shared by all calls and built on
 * first use.
 */
#include "platform/FrameRenderer.h"

#include <array>
#include <cstring>

#include "platform/Font8x8.h"
#include "platform/raster/VideoMemory.h"

namespace veldris::platform {

namespace {

// The colour tables hold only red, green and blue, so this alpha is ORed in wherever a colour
// becomes a pixel.
constexpr std::uint32_t kOpaque = 0xFF000000u;

constexpr std::array<std::uint32_t, 16> kTextColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Four-colour mode with its colour switch at 1: black, cyan, red, light grey.
constexpr std::array<std::uint32_t, 4> kFourColours = {0x000000, 0x00AAAA, 0xAA0000, 0xAAAAAA};

struct Tables {
    std::array<std::array<std::uint32_t, 8>, 256> twoColour;   // a byte of the 640 x 200 mode
    std::array<std::array<std::uint32_t, 4>, 256> fourColour;  // a byte of the 320 x 200 mode
    std::array<std::array<std::uint32_t, 8>, 256> bitMask;     // a glyph row: 0 or ~0 a pixel
};

// Built once, on the first call; later calls return the same object, so the references callers
// keep stay valid.
const Tables& tables() {
    static const Tables t = [] {
        Tables tb{};
        for (unsigned b = 0; b < 256; ++b) {
            for (int i = 0; i < 8; ++i) {
                const bool set = (b >> (7 - i)) & 1u;
                tb.twoColour[b][static_cast<std::size_t>(i)] = set ? 0xFFFFFFFFu : kOpaque;
                tb.bitMask[b][static_cast<std::size_t>(i)] = set ? 0xFFFFFFFFu : 0u;
            }
            // Two bits a pixel, highest pair leftmost: byte 0x1B (00 01 10 11) gives black, cyan,
            // red, light grey.
            for (int i = 0; i < 4; ++i)
                tb.fourColour[b][static_cast<std::size_t>(i)] = kOpaque | kFourColours[(b >> (6 - 2 * i)) & 3u];
        }
        return tb;
    }();
    return t;
}

// Pixels that survive from an earlier frame are not cleared; the renderers overwrite them.
void resize(Frame& frame, int width, int height) {
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// Each video byte becomes its pixels through a table: 8 in the two-colour mode, 4 in the four-colour one.
template <std::size_t PixelsPerByte>
void renderGraphics(const VideoImage& video, const std::array<std::array<std::uint32_t, PixelsPerByte>, 256>& lut,
                    Frame& frame) {
    resize(frame, static_cast<int>(raster::kRowBytes * PixelsPerByte), raster::kScreenRows);
    std::uint32_t* out = frame.pixels.data();
    for (int y = 0; y < raster::kScreenRows; ++y) {
        // Source rows are located through rowOffset, while the output pointer simply runs on from
        // one row to the next.
        const std::uint8_t* row = video.data() + raster::rowOffset(y);
        for (int k = 0; k < raster::kRowBytes; ++k, out += PixelsPerByte)
            std::memcpy(out, lut[row[k]].data(), PixelsPerByte * sizeof(std::uint32_t));
    }
}

void renderText(const ScreenDevice& screen, Frame& frame, bool cursorOn) {
    const auto& masks = tables().bitMask;
    const auto& font = font8x8();
    const int columns = screen.textWidth();
    const int width = columns * 8;
    resize(frame, width, 200);
    const auto& cells = screen.textCells();
    for (int row = 0; row < ScreenDevice::kTextRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The step between cell rows is the fixed stride, not the current column count, so
            // narrow text uses only the start of each stride.
            const TextCell& cell = cells[static_cast<std::size_t>(row * ScreenDevice::kCellStride + column)];
            const std::uint32_t fg = kOpaque | kTextColours[cell.fg & 15u];
            const std::uint32_t bg = kOpaque | kTextColours[cell.bg & 15u];
            // Where the mask is ~0, bg ^ diff gives fg; where it is 0, bg stays. This picks the
            // colour without a branch per pixel. Both colours are opaque, so diff has no alpha
            // bits and the result stays opaque.
            const std::uint32_t diff = fg ^ bg;
            const Glyph& glyph = font[cell.ch];
            std::uint32_t* out = frame.pixels.data() +
                                 static_cast<std::size_t>(row * 8) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(column * 8);
            for (int line = 0; line < 8; ++line, out += width) {
                const auto& mask = masks[glyph[static_cast<std::size_t>(line)]];
                for (int i = 0; i < 8; ++i) out[i] = bg ^ (diff & mask[static_cast<std::size_t>(i)]);
            }
        }
    }
    const TextCursor& cursor = screen.cursor();
    if (!cursorOn || !cursor.visible) return;
    // Cursor positions count from 1. One outside the grid must stop here, or the inversion below
    // would write into other cells or past the pixels.
    if (cursor.row < 1 || cursor.row > ScreenDevice::kTextRows || cursor.column < 1 || cursor.column > columns) return;
    // The scan lines from startLine to stopLine, wrapping round the cell when start > stop.
    const int start = cursor.startLine & 7;
    const int stop = cursor.stopLine & 7;
    std::uint32_t* cellTop = frame.pixels.data() +
                             static_cast<std::size_t>((cursor.row - 1) * 8) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>((cursor.column - 1) * 8);
    for (int line = 0; line < 8; ++line) {
        const bool covered = start <= stop ? (line >= start && line <= stop) : (line >= start || line <= stop);
        if (!covered) continue;
        std::uint32_t* out = cellTop + static_cast<std::size_t>(line) * static_cast<std::size_t>(width);
        // Inverts the colour but keeps alpha: 0xFFAA0000 becomes 0xFF55FFFF.
        for (int i = 0; i < 8; ++i) out[i] ^= 0x00FFFFFFu;
    }
}

}  // namespace

// The index wraps to its low four bits, so 17 gives colour 1.
std::uint32_t textColour(int index) { return kOpaque | kTextColours[static_cast<std::size_t>(index & 15)]; }

// The cursor phase matters only on the text path, which also takes any mode other than 1 and 2.
void renderFrame(const ScreenDevice& screen, Frame& frame, bool cursorOn) {
    switch (screen.screenMode()) {
        case 2: renderGraphics(screen.videoMemory(), tables().twoColour, frame); break;
        case 1: renderGraphics(screen.videoMemory(), tables().fourColour, frame); break;
        default: renderText(screen, frame, cursorOn); break;
    }
}

}  // namespace veldris::platform
