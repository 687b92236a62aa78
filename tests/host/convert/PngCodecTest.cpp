// Reading PNGs of 16 bits a sample: the grey of every linear value is the sRGB formula's, rounded
// as the 8-bit files hold it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/convert/PngCodec.h"

namespace veldris::host {
namespace {

constexpr int kSide = 256;  // 256 x 256 pixels: every 16-bit value once

// The light of pixel i is i, written as libpng writes linear samples (16 bits, gamma 1).
std::vector<std::uint8_t> everyLinearValue() {
    std::vector<std::uint16_t> light(kSide * kSide);
    for (std::size_t i = 0; i < light.size(); ++i) light[i] = static_cast<std::uint16_t>(i);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSide;
    image.height = kSide;
    image.format = PNG_FORMAT_LINEAR_Y;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, light.data(), 0, nullptr));
    std::vector<std::uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, light.data(), 0, nullptr));
    png.resize(size);
    return png;
}

std::uint8_t sRgbGrey(std::uint16_t linear) {
    const double light = linear / 65535.0;
    const double encoded = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

TEST(PngCodec, SixteenBitGreyIsTheSRgbFormulaOfEveryLinearValue) {
    const std::vector<std::uint8_t> png = everyLinearValue();

    // Read as the decoder reads it (linear grey with alpha), libpng hands over every value as
    // written, opaque: the whole 16-bit range reaches the conversion to grey.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    ASSERT_TRUE(image.format & PNG_FORMAT_FLAG_LINEAR);
    image.format = PNG_FORMAT_LINEAR_Y_ALPHA;
    std::vector<std::uint16_t> samples(2 * kSide * kSide);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, samples.data(), 0, nullptr));
    for (int i = 0; i < kSide * kSide; ++i) {
        ASSERT_EQ(samples[2 * static_cast<std::size_t>(i)], i);
        ASSERT_EQ(samples[2 * static_cast<std::size_t>(i) + 1], 65535);
    }

    const DecodedPng decoded = decodePng(png);
    ASSERT_EQ(decoded.image.grey.size(), std::size_t{kSide * kSide});
    for (int i = 0; i < kSide * kSide; ++i)
        ASSERT_EQ(decoded.image.grey[static_cast<std::size_t>(i)], sRgbGrey(static_cast<std::uint16_t>(i)))
            << "linear " << i;
    EXPECT_EQ(decoded.image.grey.front(), 0);
    EXPECT_EQ(decoded.image.grey.back(), 255);
}

}  // namespace
}  // namespace veldris::host
