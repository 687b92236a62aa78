#pragma once
// The two in-memory images the picture converters pass between their steps: a grey image (one
// byte a pixel, 0 black to 255 white) and a two-colour image (one byte a pixel, 1 lit), and the
// screen's picture as such a two-colour image.
#include <cstdint>
#include <vector>

#include "platform/ScreenDevice.h"

namespace veldris::host {

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grey;  // rows top to bottom

    std::uint8_t at(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
};

struct TwoColourImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> lit;  // 1 where the pixel is lit (colour 1), else 0

    TwoColourImage() = default;
    TwoColourImage(int w, int h) : width(w), height(h), lit(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t& at(int x, int y) { return lit[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return lit[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const TwoColourImage&, const TwoColourImage&) = default;
};

inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 200;

// The two-colour screen held in video memory (interlaced rows, leftmost pixel in bit 7), and back.
TwoColourImage pictureFromVideo(const platform::VideoImage& video);
platform::VideoImage videoFromPicture(const TwoColourImage& picture);

}  // namespace veldris::host
