// Pictures to PNG and back: exact round trips, PNGs of every kind libpng writes, refused files,
// the fitting into the screen with the monitor's pixel shape, thresholds, dithering and the
// even enlargement of --aspect.
#include "host/convert/PictureConvert.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <numeric>
#include <random>

#include "formats/PictureFormat.h"
#include "host/convert/PngCodec.h"
#include "host/convert/Resample.h"
#include "host/convert/TwoColour.h"
#include "tests/host/convert/PngFixtures.h"

namespace veldris::host {
namespace {

enum class Pattern { Blank, AllLit, Checks, Noise, Frame, OneDot };

TwoColourImage pictureOf(Pattern pattern) {
    TwoColourImage picture(kPictureWidth, kPictureHeight);
    std::mt19937 random(7);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            bool lit = false;
            switch (pattern) {
                case Pattern::Blank: break;
                case Pattern::AllLit: lit = true; break;
                case Pattern::Checks: lit = ((x / 3) + (y / 2)) % 2 == 0; break;
                case Pattern::Noise: lit = random() % 2 == 0; break;
                case Pattern::Frame: lit = x == 0 || y == 0 || x == kPictureWidth - 1 || y == kPictureHeight - 1; break;
                case Pattern::OneDot: lit = x == 639 && y == 199; break;
            }
            picture.at(x, y) = lit ? 1 : 0;
        }
    return picture;
}

std::vector<std::uint8_t> pictureFile(const TwoColourImage& picture) {
    return formats::encodePictureFile(videoFromPicture(picture));
}

class RoundTrip : public ::testing::TestWithParam<Pattern> {};

TEST_P(RoundTrip, PictureToPngAndBackIsTheSamePicture) {
    const std::vector<std::uint8_t> original = pictureFile(pictureOf(GetParam()));
    const std::vector<std::uint8_t> png = pictureFileToPng(original, false);
    const DecodedPng decoded = decodePng(png);
    EXPECT_EQ(decoded.image.width, 640);
    EXPECT_EQ(decoded.image.height, 200);
    EXPECT_TRUE(decoded.shape.isMonitorShape());
    EXPECT_EQ(pngToPictureFile(png, {}), original);
    EXPECT_EQ(pngToPictureFile(png, {.threshold = std::nullopt, .dither = true}), original);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RoundTrip,
                         ::testing::Values(Pattern::Blank, Pattern::AllLit, Pattern::Checks, Pattern::Noise,
                                           Pattern::Frame, Pattern::OneDot));

TEST(PictureToPng, TruePixelsAreOneBitAPixel) {
    const std::vector<std::uint8_t> png = pictureFileToPng(pictureFile(pictureOf(Pattern::Checks)), false);
    // IHDR's bit depth and colour type: one-bit palette.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 1);
    EXPECT_EQ(png[25], PNG_COLOR_TYPE_PALETTE);
}

TEST(PictureToPng, BytesThatAreNoPictureAreRefused) {
    const std::vector<std::uint8_t> tooShort(16390, 0);
    EXPECT_THROW(pictureFileToPng(tooShort, false), ConvertError);
}

std::vector<PngFixtureKind> fixtureKinds() {
    std::vector<PngFixtureKind> kinds;
    for (int depth : {1, 2, 4, 8, 16}) kinds.push_back({"grey" + std::to_string(depth), PNG_COLOR_TYPE_GRAY, depth});
    for (int depth : {1, 2, 4, 8}) kinds.push_back({"palette" + std::to_string(depth), PNG_COLOR_TYPE_PALETTE, depth});
    for (int depth : {8, 16}) {
        kinds.push_back({"rgb" + std::to_string(depth), PNG_COLOR_TYPE_RGB, depth});
        kinds.push_back({"greyAlpha" + std::to_string(depth), PNG_COLOR_TYPE_GRAY_ALPHA, depth});
        kinds.push_back({"rgba" + std::to_string(depth), PNG_COLOR_TYPE_RGBA, depth});
    }
    const std::size_t plain = kinds.size();
    for (std::size_t i = 0; i < plain; ++i) {
        PngFixtureKind interlaced = kinds[i];
        interlaced.name += "Interlaced";
        interlaced.interlaced = true;
        kinds.push_back(interlaced);
    }
    return kinds;
}

class AnyPng : public ::testing::TestWithParam<PngFixtureKind> {};

TEST_P(AnyPng, ReadsAsTheSamePicture) {
    const TwoColourImage picture = pictureOf(Pattern::Noise);
    const std::vector<std::uint8_t> png = makePngFixture(picture, GetParam());
    const DecodedPng decoded = decodePng(png);
    ASSERT_EQ(decoded.image.width, 640);
    ASSERT_EQ(decoded.image.height, 200);
    for (std::size_t i = 0; i < picture.lit.size(); ++i)
        ASSERT_EQ(decoded.image.grey[i], picture.lit[i] ? 255 : 0) << "pixel " << i;
    EXPECT_EQ(pngToPictureFile(png, {}), pictureFile(picture));
}

class PngWithAlpha : public ::testing::TestWithParam<PngFixtureKind> {};

TEST_P(PngWithAlpha, TransparentPartsAreTheUnlitScreen) {
    const std::vector<std::uint8_t> png = makePngFixture(pictureOf(Pattern::Checks), GetParam(), true);
    EXPECT_EQ(pngToPictureFile(png, {}), pictureFile(pictureOf(Pattern::Blank)));
}

std::vector<PngFixtureKind> kindsWithAlpha() {
    std::vector<PngFixtureKind> kinds;
    for (const PngFixtureKind& kind : fixtureKinds())
        if (kind.colourType & PNG_COLOR_MASK_ALPHA) kinds.push_back(kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnyPng, ::testing::ValuesIn(fixtureKinds()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Kinds, PngWithAlpha, ::testing::ValuesIn(kindsWithAlpha()),
                         [](const auto& info) { return info.param.name; });

struct Damage {
    const char* name;
    // What is done to a sound PNG.
    std::vector<std::uint8_t> (*apply)(std::vector<std::uint8_t>);
};

const Damage kDamages[] = {
    {"Empty", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>{}; }},
    {"NotAPng",
     [](std::vector<std::uint8_t> png) {
         png[1] = 'X';
         return png;
     }},
    {"SignatureOnly",
     [](std::vector<std::uint8_t> png) {
         png.resize(8);
         return png;
     }},
    {"HeaderCut",
     [](std::vector<std::uint8_t> png) {
         png.resize(20);
         return png;
     }},
    {"CutInTheImageData",
     [](std::vector<std::uint8_t> png) {
         png.resize(png.size() / 2);
         return png;
     }},
    {"NoEndChunk",
     [](std::vector<std::uint8_t> png) {
         // The image data whole, the end chunk gone: libpng would still have the image, but a
         // file cut anywhere is refused alike.
         png.resize(png.size() - 12);
         return png;
     }},
    {"ImageDataDamaged",
     [](std::vector<std::uint8_t> png) {
         for (std::size_t i = png.size() / 2; i < png.size() / 2 + 16; ++i) png[i] ^= 0x5A;
         return png;
     }},
    {"HugeSize",
     [](std::vector<std::uint8_t> png) {
         // 60000 x 60000 pixels claimed, with the header's check sum made right.
         png[16] = 0, png[17] = 0, png[18] = 0xEA, png[19] = 0x60;
         png[20] = 0, png[21] = 0, png[22] = 0xEA, png[23] = 0x60;
         const uLong crc = crc32(crc32(0, nullptr, 0), png.data() + 12, 17);
         for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
         return png;
     }},
};

class DamagedPng : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPng, IsRefusedWithAReason) {
    const std::vector<std::uint8_t> sound = makePngFixture(pictureOf(Pattern::Noise),
                                                           {"grey8", PNG_COLOR_TYPE_GRAY, 8});
    const std::vector<std::uint8_t> damaged = GetParam().apply(sound);
    try {
        pngToPictureFile(damaged, {});
        FAIL() << "a damaged PNG converted";
    } catch (const PngError& failure) {
        EXPECT_GT(std::string(failure.what()).size(), 10u) << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPng, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    int width, height;
    PixelShape shape;
    Placement expected;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheShapeTheImageShows) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitToScreen(c.width, c.height, c.shape), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Fit,
                         ::testing::Values(
                             // 4:3 in square pixels fills the 4:3 screen.
                             FitCase{1280, 960, {}, {0, 0, 640, 200}}, FitCase{400, 300, {}, {0, 0, 640, 200}},
                             // A square shows square: 3/4 of the screen's width, all of its height.
                             FitCase{100, 100, {}, {80, 0, 480, 200}},
                             // Wide: all of the width, the height as the shape asks, centred.
                             FitCase{2000, 100, {}, {0, 93, 640, 13}},
                             // The monitor's own pixels are taken as they are.
                             FitCase{640, 200, {12, 5}, {0, 0, 640, 200}},
                             FitCase{320, 100, {24, 10}, {160, 50, 320, 100}},
                             // Too large even so: fitted with that shape.
                             FitCase{1280, 400, {12, 5}, {0, 0, 640, 200}},
                             // The screen's own grid and the --aspect picture's fill the screen whatever shape they
                             // claim: a 640 x 200 image is a screen whose shape was not written down.
                             FitCase{640, 200, {}, {0, 0, 640, 200}}, FitCase{1280, 960, {12, 5}, {0, 0, 640, 200}},
                             // One row off the grid, the shape counts again.
                             FitCase{640, 201, {}, {0, 58, 640, 84}}));

GreyImage greyOf(int width, int height, std::vector<std::uint8_t> values) {
    GreyImage image;
    image.width = width;
    image.height = height;
    image.grey = std::move(values);
    return image;
}

struct ThresholdCase {
    const char* name;
    std::vector<std::uint8_t> grey;
    std::optional<int> threshold;
    std::vector<std::uint8_t> lit;
};

class Threshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(Threshold, LightsWhatIsAboveIt) {
    const ThresholdCase& c = GetParam();
    const GreyImage image = greyOf(static_cast<int>(c.grey.size()), 1, c.grey);
    EXPECT_EQ(thresholdToTwoColours(image, c.threshold).lit, c.lit);
}

INSTANTIATE_TEST_SUITE_P(Cases, Threshold,
                         ::testing::Values(
                             // The mean of 10, 20, 30, 200 is 65.
                             ThresholdCase{"MeanByDefault", {10, 20, 30, 200}, std::nullopt, {0, 0, 0, 1}},
                             ThresholdCase{"MeanOfADarkImage", {0, 0, 0, 3}, std::nullopt, {0, 0, 0, 1}},
                             ThresholdCase{"Given", {10, 20, 30, 200}, 15, {0, 1, 1, 1}},
                             ThresholdCase{"AtTheThresholdIsUnlit", {100, 101}, 100, {0, 1}},
                             ThresholdCase{"Zero", {0, 1}, 0, {0, 1}},
                             ThresholdCase{"AllWhite", {255, 255, 255}, std::nullopt, {1, 1, 1}},
                             ThresholdCase{"AllBlack", {0, 0}, std::nullopt, {0, 0}},
                             ThresholdCase{"AllDarkGrey", {100, 100}, std::nullopt, {0, 0}},
                             ThresholdCase{"AllLightGrey", {180, 180}, std::nullopt, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Dither : public ::testing::TestWithParam<int> {};

TEST_P(Dither, LightsAsManyPixelsAsTheGreyIsBright) {
    const int grey = GetParam();
    const GreyImage image = greyOf(200, 100, std::vector<std::uint8_t>(200 * 100, static_cast<std::uint8_t>(grey)));
    const TwoColourImage dithered = ditherToTwoColours(image);
    const double lit = std::accumulate(dithered.lit.begin(), dithered.lit.end(), 0.0) / dithered.lit.size();
    EXPECT_NEAR(lit, grey / 255.0, 0.01);
    // Not one block of lit pixels: in every row of a mid grey, lit and unlit alternate closely.
    if (grey == 128) {
        int changes = 0;
        for (int x = 1; x < 200; ++x) changes += dithered.at(x, 50) != dithered.at(x - 1, 50);
        EXPECT_GT(changes, 150);
    }
}

INSTANTIATE_TEST_SUITE_P(Greys, Dither, ::testing::Values(0, 32, 64, 128, 200, 255));

TEST(PngToPicture, ASquareImageLandsCentredInItsShape) {
    // A white 90 x 90 square on a 100 x 100 black square, square pixels: 480 x 200 on the screen.
    TwoColourImage square(100, 100);
    for (int y = 5; y < 95; ++y)
        for (int x = 5; x < 95; ++x) square.at(x, y) = 1;
    const auto png = makePngFixture(square, {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false});
    const auto file = pngToPictureFile(png, {});
    platform::VideoImage video{};
    std::copy(file.begin() + 7, file.end(), video.begin());
    const TwoColourImage screen = pictureFromVideo(video);
    // The border is 5/100 of 480 columns (24) and of 200 rows (10), behind the 80 black columns.
    EXPECT_EQ(screen.at(80 + 23, 100), 0);
    EXPECT_EQ(screen.at(80 + 25, 100), 1);
    EXPECT_EQ(screen.at(80 + 480 - 26, 100), 1);
    EXPECT_EQ(screen.at(80 + 480 - 23, 100), 0);
    EXPECT_EQ(screen.at(320, 9), 0);
    EXPECT_EQ(screen.at(320, 11), 1);
    EXPECT_EQ(screen.at(320, 188), 1);
    EXPECT_EQ(screen.at(320, 191), 0);
    EXPECT_EQ(screen.at(79, 100), 0);
}

// The lit pixels of each column of a converted picture, of 200.
std::vector<int> litByColumn(const std::vector<std::uint8_t>& file) {
    platform::VideoImage video{};
    std::copy(file.begin() + 7, file.end(), video.begin());
    const TwoColourImage screen = pictureFromVideo(video);
    std::vector<int> lit(kPictureWidth, 0);
    for (int x = 0; x < kPictureWidth; ++x)
        for (int y = 0; y < kPictureHeight; ++y) lit[static_cast<std::size_t>(x)] += screen.at(x, y);
    return lit;
}

TEST(PngToPicture, TheChoiceOfTwoColoursIsTheOneGiven) {
    // A grey ramp from black at the left to white at the right, 4:3: it fills the screen.
    GreyImage ramp;
    ramp.width = 256;
    ramp.height = 192;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) ramp.grey.push_back(static_cast<std::uint8_t>(x));
    const std::vector<std::uint8_t> png = encodeGreyPng(ramp);
    // By the mean (127.5): the right half lit, every row alike.
    const auto byMean = litByColumn(pngToPictureFile(png, {}));
    EXPECT_EQ(byMean[318], 0);
    EXPECT_EQ(byMean[322], 200);
    // Above 200: from 201/256 of the width on.
    const auto byThreshold = litByColumn(pngToPictureFile(png, {.threshold = 200, .dither = false}));
    EXPECT_EQ(byThreshold[500], 0);
    EXPECT_EQ(byThreshold[505], 200);
    // Dithered: as many lit as the grey is bright, column by column.
    const auto dithered = litByColumn(pngToPictureFile(png, {.threshold = std::nullopt, .dither = true}));
    for (int x : {80, 160, 320, 480, 560}) EXPECT_NEAR(dithered[static_cast<std::size_t>(x)], x * 200 / 640, 16) << x;
}

class Aspect : public ::testing::TestWithParam<int> {};

// Every screen row gets the same weight in the 4:3 picture: the brightness of one lit row,
// summed down a column, is the same wherever that row is.
TEST_P(Aspect, EveryRowGetsTheSameShare) {
    TwoColourImage picture(kPictureWidth, kPictureHeight);
    const int row = GetParam();
    for (int x = 0; x < kPictureWidth; ++x) picture.at(x, row) = 1;
    const DecodedPng decoded = decodePng(pictureFileToPng(pictureFile(picture), true));
    ASSERT_EQ(decoded.image.width, 1280);
    ASSERT_EQ(decoded.image.height, 960);
    EXPECT_FALSE(decoded.shape.isMonitorShape());
    double weight = 0;
    for (int y = 0; y < 960; ++y) weight += decoded.image.at(600, y) / 255.0;
    EXPECT_NEAR(weight, 960.0 / 200.0, 0.05);
    // Softened by at most one output row at either edge: the row's middle is full white.
    const int middle = static_cast<int>((row + 0.5) * 960 / 200);
    EXPECT_EQ(decoded.image.at(600, middle), 255);
}

INSTANTIATE_TEST_SUITE_P(Rows, Aspect, ::testing::Values(1, 2, 7, 24, 100, 151, 198));

// Patterns as fine as the screen's pixels: a checkerboard of single pixels, lines one pixel wide
// across and down, and a lone pixel in each corner.
TwoColourImage finePatterns() {
    TwoColourImage picture(kPictureWidth, kPictureHeight);
    for (int y = 8; y < 100; ++y)
        for (int x = 0; x < 320; ++x) picture.at(x, y) = (x + y) % 2;
    for (int x = 320; x < kPictureWidth; x += 3) picture.at(x, 150) = 1;
    for (int y = 100; y < kPictureHeight; y += 2)
        for (int x = 330; x < 640; ++x) picture.at(x, y) = 1;
    for (int y = 8; y < 100; ++y) picture.at(400, y) = picture.at(401, y) = picture.at(403, y) = 1;
    for (int x : {0, 639})
        for (int y : {0, 199}) picture.at(x, y) = 1;
    return picture;
}

GreyImage greyOfPicture(const TwoColourImage& picture) {
    GreyImage grey{picture.width, picture.height, {}};
    for (const std::uint8_t lit : picture.lit) grey.grey.push_back(lit ? 255 : 0);
    return grey;
}

struct GridCase {
    const char* name;
    std::vector<std::uint8_t> (*png)(const TwoColourImage&);
    bool litIsWhite = true;  // dithering gives two colours back only from black and white
};

const GridCase kGridCases[] = {
    {"AspectPicture", [](const TwoColourImage& picture) { return pictureFileToPng(pictureFile(picture), true); }},
    {"AspectInColour",
     [](const TwoColourImage& picture) {
         // As the screenshots and the README's pictures are: RGB, grey on black.
         GreyImage big = sharpScale(greyOfPicture(picture), kAspectWidth, kAspectHeight);
         platform::Frame frame{big.width, big.height, {}};
         for (const std::uint8_t grey : big.grey) frame.pixels.push_back(0xFF000000u | grey * 0x010101u * 2 / 3);
         return encodeFramePng(frame, false);
     },
     false},
    {"ScreenSizeSquarePixels", [](const TwoColourImage& picture) { return encodeGreyPng(greyOfPicture(picture)); }},
    {"ScreenSizeMonitorPixels",
     [](const TwoColourImage& picture) { return pictureFileToPng(pictureFile(picture), false); }},
};

class ScreenGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(ScreenGrid, FinePatternsComeBackPixelForPixel) {
    const std::vector<std::uint8_t> original = pictureFile(finePatterns());
    const std::vector<std::uint8_t> png = GetParam().png(finePatterns());
    EXPECT_EQ(pngToPictureFile(png, {}), original);
    EXPECT_EQ(pngToPictureFile(png, {.threshold = 100, .dither = false}), original);
    if (GetParam().litIsWhite) {
        EXPECT_EQ(pngToPictureFile(png, {.threshold = std::nullopt, .dither = true}), original);
    }
}

INSTANTIATE_TEST_SUITE_P(Pngs, ScreenGrid, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenGrid, EveryOtherSizeIsStillAveraged) {
    // One white column in the middle: on the 1280 x 960 grid it is the column screen column 320 is
    // read from; one pixel wider, the same column is averaged with its black neighbour.
    for (const int width : {1280, 1281}) {
        GreyImage image{width, 960, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 960, 0)};
        for (int y = 0; y < 960; ++y) image.grey[static_cast<std::size_t>(y) * width + 641] = 255;
        const auto lit = litByColumn(pngToPictureFile(encodeGreyPng(image), {.threshold = 200, .dither = false}));
        EXPECT_EQ(std::accumulate(lit.begin(), lit.end(), 0), width == 1280 ? 200 : 0) << width;
        if (width == 1280) {
            EXPECT_EQ(lit[320], 200);
        }
    }
}

}  // namespace
}  // namespace veldris::host
