#pragma once
// The storage layer of the emulated adapter: how the graphics modes address the 16,384-byte
// video memory, and the physical drawing surface (memory, pixel depth and clip rectangle)
// that every raster routine works on.
//
// Both graphics modes use the same bytes: 80 bytes a pixel row, even rows from offset 0, odd
// rows from offset 8192 (interlaced), the leftmost bit of a byte (bit 7) first. A two-colour
// pixel is one bit, a four-colour pixel two adjacent bits, so every routine works in "bits"
// along a row: pixel x of a mode with b bits a pixel covers bits b*x ... b*x + b - 1.
#include <cstdint>

namespace veldris::platform::raster {

constexpr int kRowBytes = 80;
constexpr int kRowBits = kRowBytes * 8;
constexpr int kScreenRows = 200;
constexpr int kOddFieldOffset = 8192;

// Byte offset of pixel row y (0-199) in the video memory.
constexpr int rowOffset(int y) { return (y & 1) ? kOddFieldOffset + (y >> 1) * kRowBytes : (y >> 1) * kRowBytes; }

// An inclusive rectangle in physical pixels.
struct Rect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1 || y2 < y1; }
    bool contains(long long x, long long y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

// The video memory as a graphics mode shows it, with the rectangle drawing is clipped to.
struct Surface {
    std::uint8_t* memory = nullptr;  // kVideoMemoryBytes bytes
    int bitsPerPixel = 1;            // 1 (640 x 200) or 2 (320 x 200)
    Rect clip;                       // physical pixels, inside the screen

    int width() const { return kRowBits / bitsPerPixel; }
    std::uint8_t* row(int y) const { return memory + rowOffset(y); }
    // The largest pixel value (1 or 3).
    unsigned maxValue() const { return (1u << bitsPerPixel) - 1; }
};

// A byte whose every pixel has `value` (already a pixel value of the mode).
constexpr std::uint8_t solidByte(int bitsPerPixel, unsigned value) {
    return bitsPerPixel == 1 ? (value ? 0xFF : 0x00) : static_cast<std::uint8_t>((value & 3u) * 0x55u);
}

}  // namespace veldris::platform::raster
