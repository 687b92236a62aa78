#pragma once
// PNG files as bytes, both ways, through libpng's simplified interface. Pictures written at the
// screen's own pixels carry a pHYs chunk with the old monitor's pixel shape (5 wide to 12 tall,
// which is 640 x 200 shown at 4:3), so that reading them back takes them pixel for pixel.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "host/convert/PictureImages.h"
#include "platform/FrameRenderer.h"

namespace veldris::host {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The width to height of one pixel as the file's pHYs chunk says; square without one.
struct PixelShape {
    std::uint32_t across = 1;  // pixels per unit across (a wider pixel has fewer)
    std::uint32_t down = 1;    // pixels per unit down

    bool isMonitorShape() const;
};

struct DecodedPng {
    GreyImage image;  // any depth, palette, alpha (over black) or interlacing, as grey
    PixelShape shape;
};

// Throws PngError with libpng's reason for bytes that are not a whole, sound PNG, or that
// describe an image too large to hold.
DecodedPng decodePng(std::span<const std::uint8_t> bytes);

// A one-bit PNG, black where unlit and white where lit, with the monitor's pixel shape.
std::vector<std::uint8_t> encodeTwoColourPng(const TwoColourImage& picture);
// The same file from rows already one bit a pixel, as video memory holds them (the first pixel
// in the top bit of the first byte, lit 1), each (width + 7) / 8 bytes: written as they are, with
// no byte a pixel in between.
std::vector<std::uint8_t> encodePackedTwoColourPng(int width, std::span<const std::uint8_t* const> rows);
// An 8-bit grey PNG with square pixels.
std::vector<std::uint8_t> encodeGreyPng(const GreyImage& image);
// An RGB PNG of a frame; `monitorShape` marks it as having the monitor's pixels.
std::vector<std::uint8_t> encodeFramePng(const platform::Frame& frame, bool monitorShape);
// A one-bit PNG of `indices` (one byte a pixel, 0 or 1) in the two colours given as 0xRRGGBB.
std::vector<std::uint8_t> encodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::uint32_t colour0, std::uint32_t colour1);

}  // namespace veldris::host
