// Part images to PNG and back through the part-image format.
#include "host/convert/PartImageConvert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formats/PartImageFormat.h"
#include "host/convert/PngCodec.h"
#include "host/convert/Resample.h"

namespace veldris::host {

namespace {

// The monitor shows a pixel 2 wide to 4.8 tall when 640 x 200 fill 1280 x 960.
constexpr double kAspectScaleAcross = 2.0;
constexpr double kAspectScaleDown = 4.8;

}  // namespace

TwoColourImage partImagePixels(std::span<const std::uint8_t> partImage) {
    const auto image = formats::decodePartImage(partImage);
    if (!image) throw ConvertError("not a part image (it holds no rectangle)");
    // Checked before the pixels are allocated. Callers that centre the rectangle on the screen
    // also rely on it, since they copy without checking bounds.
    if (image->width > kPictureWidth || image->height > kPictureHeight)
        throw ConvertError("not a part image (its rectangle of " + std::to_string(image->width) + " x " +
                           std::to_string(image->height) + " is larger than the screen)");
    TwoColourImage pixels(image->width, image->height);
    for (const formats::PartRun& run : image->runs) {
        if (run.row < 0 || run.row >= image->height) continue;
        // A run covers start up to but not including end. In a rectangle 100 wide, a run from 90
        // to 120 lights 90 to 99, and a run that ends at or before its start lights nothing.
        for (int x = std::max(run.start, 0); x < std::min(run.end, image->width); ++x) pixels.at(x, run.row) = 1;
    }
    return pixels;
}

std::vector<std::uint8_t> partImageToPng(std::span<const std::uint8_t> partImage, bool aspect) {
    const TwoColourImage pixels = partImagePixels(partImage);
    // twoColourToPng is asked for plain pixels only, because its aspect form stretches to the full
    // 1280 x 960. A rectangle is scaled by the factors instead: 100 x 33 becomes 200 x 158, from
    // 158.4 rounded.
    if (!aspect) return twoColourToPng(pixels, false);
    GreyImage grey;
    grey.width = pixels.width;
    grey.height = pixels.height;
    grey.grey.resize(pixels.lit.size());
    for (std::size_t i = 0; i < pixels.lit.size(); ++i) grey.grey[i] = pixels.lit[i] ? 255 : 0;
    return encodeGreyPng(sharpScale(grey, static_cast<int>(std::lround(pixels.width * kAspectScaleAcross)),
                                    static_cast<int>(std::lround(pixels.height * kAspectScaleDown))));
}

std::vector<std::uint8_t> pngToPartImage(std::span<const std::uint8_t> png, const TwoColourChoice& choice) {
    const TwoColourImage pixels = pngToTwoColour(png, choice);
    formats::PartImage image{pixels.width, pixels.height, {}};
    for (int y = 0; y < pixels.height; ++y) {
        int x = 0;
        // Each turn either steps over one unlit pixel or takes a whole lit stretch, so x always
        // advances. The row 0 1 1 0 1 gives runs 1 to 3 and 4 to 5, and a row without lit pixels
        // gives none.
        while (x < pixels.width) {
            if (!pixels.at(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < pixels.width && pixels.at(x, y)) ++x;
            image.runs.push_back({start, y, x});
        }
    }
    return formats::encodePartImage(image);
}

}  // namespace veldris::host
