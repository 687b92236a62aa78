// Video memory to a 640 x 200 two-colour image and back.
#include "host/convert/PictureImages.h"

#include "platform/raster/VideoMemory.h"

namespace veldris::host {

// Both directions find rows through rowOffset, as video memory interlaces them, and convert
// between one bit and one byte a pixel.
TwoColourImage pictureFromVideo(const platform::VideoImage& video) {
    TwoColourImage picture(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        const std::uint8_t* row = video.data() + platform::raster::rowOffset(y);
        // Pixel 10 is bit 5 of byte 1.
        for (int x = 0; x < kPictureWidth; ++x) picture.at(x, y) = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return picture;
}

platform::VideoImage videoFromPicture(const TwoColourImage& picture) {
    // Must start zeroed, since lit pixels are only ORed in: a smaller picture leaves the rest
    // unlit, a larger one is cropped.
    platform::VideoImage video{};
    for (int y = 0; y < kPictureHeight && y < picture.height; ++y) {
        std::uint8_t* row = video.data() + platform::raster::rowOffset(y);
        for (int x = 0; x < kPictureWidth && x < picture.width; ++x)
            if (picture.at(x, y)) row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
    }
    return video;
}

}  // namespace veldris::host
