#include "platform/raster/TextCells.h"

#include <array>
#include <cstring>

#include "platform/raster/VideoMemory.h"

namespace veldris::platform::raster {

namespace {

// A glyph row in the four-colour mode: each bit becomes two bits (colour 3 or 0).
constexpr std::array<std::uint16_t, 256> kDoubled = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 2) | (((b >> i) & 1u) ? 3u : 0u);
        table[b] = static_cast<std::uint16_t>(v);
    }
    return table;
}();

// Back from two bits a pixel to one bit a pixel: a pixel is set when either of its bits is.
constexpr std::uint8_t halve(std::uint8_t high, std::uint8_t low) {
    unsigned v = (static_cast<unsigned>(high) << 8) | low;
    unsigned out = 0;
    for (int i = 7; i >= 0; --i) out = (out << 1) | (((v >> (2 * i)) & 3u) ? 1u : 0u);
    return static_cast<std::uint8_t>(out);
}

}  // namespace

void drawGlyph(std::uint8_t* memory, int bitsPerPixel, int row, int column, const Glyph& glyph) {
    for (int line = 0; line < 8; ++line) {
        std::uint8_t* dst = memory + rowOffset(row * 8 + line);
        if (bitsPerPixel == 1) {
            dst[column] = glyph[static_cast<std::size_t>(line)];
        } else {
            const std::uint16_t v = kDoubled[glyph[static_cast<std::size_t>(line)]];
            dst[2 * column] = static_cast<std::uint8_t>(v >> 8);
            dst[2 * column + 1] = static_cast<std::uint8_t>(v);
        }
    }
}

Glyph readGlyph(const std::uint8_t* memory, int bitsPerPixel, int row, int column) {
    Glyph glyph{};
    for (int line = 0; line < 8; ++line) {
        const std::uint8_t* src = memory + rowOffset(row * 8 + line);
        glyph[static_cast<std::size_t>(line)] = bitsPerPixel == 1 ? src[column]
                                                                  : halve(src[2 * column], src[2 * column + 1]);
    }
    return glyph;
}

void scrollUpOneTextRow(std::uint8_t* memory) {
    // Rows y and y + 8 lie in the same field, four field rows apart.
    constexpr int shift = 4 * kRowBytes;
    constexpr int fieldBytes = (kScreenRows / 2) * kRowBytes;
    for (const int field : {0, kOddFieldOffset}) {
        std::memmove(memory + field, memory + field + shift, fieldBytes - shift);
        std::memset(memory + field + fieldBytes - shift, 0, shift);
    }
}

}  // namespace veldris::platform::raster
