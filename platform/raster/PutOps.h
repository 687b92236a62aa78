#pragma once
// The five put actions (Pset, Preset, And, Or, Xor), applied either to one pixel or byte-wise
// to a span of bits along a pixel row. Every raster routine writes the video memory through
// these two functions.
#include <cstdint>

namespace veldris::platform {
enum class PutAction;
}

namespace veldris::platform::raster {

// Combines the `bitsPerPixel` bits of the pixel starting at bit `bit` of `row` with `value`.
void applyPixel(std::uint8_t* row, int bit, int bitsPerPixel, unsigned value, PutAction action);

// Combines bits [bitStart, bitEnd) of `row` with the image bits in `image`, which is aligned to
// the row's bytes: image[0] holds the bits for row byte bitStart / 8, image[1] for the next byte
// and so on (bits of image outside the span are ignored).
void applySpan(std::uint8_t* row, int bitStart, int bitEnd, const std::uint8_t* image, PutAction action);

// Reads the pixel value at bit `bit`.
inline unsigned readPixel(const std::uint8_t* row, int bit, int bitsPerPixel) {
    const int shift = 8 - bitsPerPixel - (bit & 7);
    return (row[bit >> 3] >> shift) & ((1u << bitsPerPixel) - 1);
}

}  // namespace veldris::platform::raster
