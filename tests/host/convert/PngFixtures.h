#pragma once
// PNG files of every kind libpng writes, made by the tests themselves with libpng's full
// interface: the same two-colour picture in any colour type, bit depth and interlacing.
#include <cstdint>
#include <string>
#include <vector>

#include "host/convert/PictureImages.h"

namespace veldris::host {

struct PngFixtureKind {
    std::string name;
    int colourType;  // PNG_COLOR_TYPE_...
    int bitDepth;
    bool interlaced = false;
    bool monitorShape = true;  // with a pHYs chunk of the monitor's pixel shape
};

// Lit pixels white, unlit black, every pixel opaque; or, with `transparentLit`, the lit pixels
// white but fully transparent (formats with alpha only).
std::vector<std::uint8_t> makePngFixture(const TwoColourImage& picture, const PngFixtureKind& kind,
                                         bool transparentLit = false);

}  // namespace veldris::host
