// Picture files to PNG and back.
#include "host/convert/PictureConvert.h"

#include "formats/PictureFormat.h"
#include "host/convert/PngCodec.h"
#include "host/convert/Resample.h"
#include "host/convert/TwoColour.h"

namespace veldris::host {

std::vector<std::uint8_t> twoColourToPng(const TwoColourImage& image, bool aspect) {
    if (!aspect) return encodeTwoColourPng(image);
    GreyImage grey;
    grey.width = image.width;
    grey.height = image.height;
    grey.grey.resize(image.lit.size());
    // Full white and black, since the scaler works on grey levels.
    for (std::size_t i = 0; i < image.lit.size(); ++i) grey.grey[i] = image.lit[i] ? 255 : 0;
    return encodeGreyPng(sharpScale(grey, kAspectWidth, kAspectHeight));
}

TwoColourImage pngToTwoColour(std::span<const std::uint8_t> png, const TwoColourChoice& choice) {
    const DecodedPng decoded = decodePng(png);
    const Placement place = fitToScreen(decoded.image.width, decoded.image.height, decoded.shape);
    // Averaging by area would blend rows of the program's own 1280 x 960 PNGs: a screen row covers
    // 4.8 of theirs, so their row 4 would count towards screen rows 0 and 1. Sampling at centres
    // takes each pixel from inside its own block.
    const GreyImage fitted = isScreenGrid(decoded.image.width, decoded.image.height)
                                 ? sampleAtPixelCentres(decoded.image, place.width, place.height)
                                 : resampleByArea(decoded.image, place.width, place.height);
    // Dithering wins when both are set, and the threshold is then ignored.
    return choice.dither ? ditherToTwoColours(fitted) : thresholdToTwoColours(fitted, choice.threshold);
}

std::vector<std::uint8_t> pictureFileToPng(std::span<const std::uint8_t> pictureFile, bool aspect) {
    const auto video = formats::decodePictureFile(pictureFile);
    if (!video)
        throw ConvertError("not a picture file (a picture file is " + std::to_string(formats::kPictureFileBytes) +
                           " bytes long)");
    // The decoded bytes are copied into the type that pictureFromVideo takes.
    platform::VideoImage memory{};
    std::copy(video->begin(), video->end(), memory.begin());
    return twoColourToPng(pictureFromVideo(memory), aspect);
}

std::vector<std::uint8_t> pngToPictureFile(std::span<const std::uint8_t> png, const TwoColourChoice& choice) {
    const TwoColourImage image = pngToTwoColour(png, choice);
    // Centred on the unlit screen.
    const int left = (kPictureWidth - image.width) / 2, top = (kPictureHeight - image.height) / 2;
    // The copy below checks no bounds and relies on the fitted image being no larger than the
    // screen. An image of 333 x 200 gets left 153 and top 0, the odd spare column falling on the
    // right.
    TwoColourImage screen(kPictureWidth, kPictureHeight);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) screen.at(left + x, top + y) = image.at(x, y);
    return formats::encodePictureFile(videoFromPicture(screen));
}

}  // namespace veldris::host
