// Part images to PNG and back: the same file again, runs past the rectangle cut at its edge,
// files without a rectangle or larger than the screen refused, and PNGs fitted as pictures are.
#include "host/convert/PartImageConvert.h"

#include <gtest/gtest.h>
#include <png.h>

#include "formats/PartImageFormat.h"
#include "host/convert/PngCodec.h"
#include "tests/host/convert/PngFixtures.h"

namespace veldris::host {
namespace {

struct PartCase {
    // Becomes the suffix of the test's name, so gtest needs it unique and made of letters, digits
    // or underscores.
    const char* name;
    formats::PartImage image;
};

class PartRoundTrip : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartRoundTrip, PartImageToPngAndBackIsTheSameFile) {
    const std::vector<std::uint8_t> file = formats::encodePartImage(GetParam().image);
    // False keeps one PNG pixel for each screen pixel, which the size checks below rely on.
    const std::vector<std::uint8_t> png = partImageToPng(file, false);
    const DecodedPng decoded = decodePng(png);
    EXPECT_EQ(decoded.image.width, GetParam().image.width);
    EXPECT_EQ(decoded.image.height, GetParam().image.height);
    // The PNG holds only pixels, so the bytes can match only if a case lists its runs row by row,
    // left to right, with a gap between neighbours.
    EXPECT_EQ(pngToPartImage(png, {}), file);
}

// A run is first column, row and the column after its last: {99, 2, 100} lights just the last
// pixel of row 2. HeaderOnly has no runs, yet its 37 x 12 must survive.
INSTANTIATE_TEST_SUITE_P(
    Parts, PartRoundTrip,
    ::testing::Values(PartCase{"OneLitPixel", {1, 1, {{0, 0, 1}}}}, PartCase{"HeaderOnly", {37, 12, {}}},
                      PartCase{"Shapes", {100, 50, {{0, 0, 100}, {3, 1, 9}, {20, 1, 21}, {99, 2, 100}, {0, 49, 50}}}},
                      PartCase{"WholeScreen", {640, 200, {{0, 0, 640}, {1, 199, 639}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartImageToPng, RunsPastTheRightEdgeAreCutAtIt) {
    // Both runs end beyond the width of 10, so columns 5 to 39 become 5 to 9, and the second run
    // keeps column 9 alone.
    const auto file = formats::encodePartImage({10, 2, {{5, 0, 40}, {9, 1, 640}}});
    const auto back = formats::decodePartImage(pngToPartImage(partImageToPng(file, false), {}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->runs, (std::vector<formats::PartRun>{{5, 0, 10}, {9, 1, 10}}));
}

TEST(PartImageToPng, AFileWithoutARectangleOrLargerThanTheScreenIsRefused) {
    EXPECT_THROW(partImageToPng(std::vector<std::uint8_t>(5, 0), false), ConvertError);
    EXPECT_THROW(partImageToPng(formats::encodePartImage({0, 5, {}}), false), ConvertError);
    // One column more than WholeScreen, which converts.
    EXPECT_THROW(partImageToPng(formats::encodePartImage({641, 5, {}}), false), ConvertError);
    EXPECT_THROW(partImageToPng(formats::encodePartImage({30000, 30000, {}}), true), ConvertError);
}

TEST(PartImageToPng, AtTheAspectAPixelIsTwoWideAndFivePointFourTall) {
    // Width doubles, 50 to 100, and height grows 4.8 times, 10 to 48. The lit row 0 covers output
    // rows 0 to 4.8, so row 2 is full white, while row 10 falls in unlit row 2.
    const auto png = partImageToPng(formats::encodePartImage({50, 10, {{0, 0, 50}}}), true);
    const DecodedPng decoded = decodePng(png);
    EXPECT_EQ(decoded.image.width, 100);
    EXPECT_EQ(decoded.image.height, 48);
    EXPECT_EQ(decoded.image.at(50, 2), 255);
    EXPECT_EQ(decoded.image.at(50, 10), 0);
}

TEST(PngToPartImage, ASquarePngBecomesARectangleOfItsShownShape) {
    TwoColourImage square(60, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) square.at(x, y) = 1;
    const auto part = formats::decodePartImage(
        pngToPartImage(makePngFixture(square, {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false}), {}));
    ASSERT_TRUE(part);
    // A square shows square on the monitor at 480 x 200 screen pixels, every row one run.
    EXPECT_EQ(part->width, 480);
    // Full height on a 4:3 screen leaves a square 3/4 of the 640 columns, 480.
    EXPECT_EQ(part->height, 200);
    ASSERT_EQ(part->runs.size(), 200u);
    // The run starts at column 0: the rectangle is the image itself, without the margins a centred
    // picture has.
    EXPECT_EQ(part->runs[7], (formats::PartRun{0, 7, 480}));
}

}  // namespace
}  // namespace veldris::host
