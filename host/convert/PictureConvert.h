#pragma once
// The picture converters as pure functions on file bytes: a picture file (.PIK) to PNG and back.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "host/convert/PictureImages.h"

namespace veldris::host {

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a grey image becomes two colours.
struct TwoColourChoice {
    std::optional<int> threshold;  // 0-255; none: the image's mean
    bool dither = false;           // Floyd-Steinberg instead of a threshold
};

// A picture file as a PNG: at its own 640 x 200 pixels, one bit a pixel, or with `aspect` at the
// monitor's 4:3 (1280 x 960, grey) as the window shows it. Throws ConvertError when the bytes are
// not a picture file.
std::vector<std::uint8_t> pictureFileToPng(std::span<const std::uint8_t> pictureFile, bool aspect);

// Any PNG as a picture file: fitted into 640 x 200 with the monitor's pixel shape, centred on
// black, made two-colour as `choice` says. A PNG of the screen's own 640 x 200 or of the --aspect
// 1280 x 960 is the whole screen, read at its pixel centres, so that the program's own PNGs come
// back as the pictures they were. Throws PngError for bytes that are not a sound PNG.
std::vector<std::uint8_t> pngToPictureFile(std::span<const std::uint8_t> png, const TwoColourChoice& choice);

// The steps both picture kinds share: a two-colour image as PNG bytes, and PNG bytes as a
// two-colour image at the size it takes in the screen.
std::vector<std::uint8_t> twoColourToPng(const TwoColourImage& image, bool aspect);
TwoColourImage pngToTwoColour(std::span<const std::uint8_t> png, const TwoColourChoice& choice);

}  // namespace veldris::host
