// The processor's sharp scaling: one-pixel stripes come out equally heavy with edges soft by
// one device pixel at most, integer scaling gives exact blocks, and a second draw redraws only
// the rows that show changed frame rows, giving the same picture as a full draw.
#include "host/view/CpuSharpScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace veldris::host {
namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 200;
// Both are opaque and differ in the colour bits alone, so XOR with 0x00FFFFFF turns one into the
// other and leaves the alpha byte as it is.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// With rows set the stripes lie horizontally, otherwise vertically. Even rows or columns are white
// and odd ones black, the finest pattern the frame can hold.
platform::Frame stripedFrame(bool rows) {
    platform::Frame f{kFrameWidth, kFrameHeight, std::vector<std::uint32_t>(kFrameWidth * kFrameHeight)};
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            f.pixels[y * kFrameWidth + x] = ((rows ? y : x) % 2 == 0) ? kWhite : kBlack;
    return f;
}

// The size of the output in device pixels and the direction of the stripes drawn into it.
struct Output {
    int width;
    int height;
    bool rows;
};

void PrintTo(const Output& o, std::ostream* out) {
    *out << o.width << "x" << o.height << (o.rows ? " rows" : " columns");
}

struct Drawn {
    std::vector<std::uint32_t> pixels;
    FrameScaling scaling;
    // The width is passed in because the buffer does not record it; rows follow one another
    // without padding.
    std::uint32_t at(int x, int y, int width) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The whole frame in one band, as the window shows it at 1x.
ViewLayout wholeFrame(const platform::Frame& frame, int width, int height, ScaleMode mode) {
    return ScreenView().layout(frame.width, frame.height, width, height, mode);
}

// The buffer starts out filled with a colour that is neither black nor white, so a pixel the
// scaler leaves unwritten shows up in the comparisons. The scaling is worked out separately to
// tell the tests where the picture lies in the output.
Drawn drawWhole(const platform::Frame& frame, int width, int height, ScaleMode mode) {
    Drawn d{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0x12345678u),
            scaleFrame(frame.width, frame.height, width, height, mode)};
    CpuSharpScaler scaler;
    // The pitch is in bytes, four to a pixel, and the last argument asks for a full draw.
    scaler.draw(frame, d.pixels.data(), width * 4, width, height, wholeFrame(frame, width, height, mode), true);
    return d;
}

// Brightness (0 to 1) across the stripes along the middle of the picture.
std::vector<double> profile(const Output& o, FrameScaling& scaling) {
    const Drawn d = drawWhole(stripedFrame(o.rows), o.width, o.height, ScaleMode::Sharp);
    scaling = d.scaling;
    // Sampling stays within the shown picture, because a black border would otherwise count as
    // part of the stripes.
    const PixelRect& s = d.scaling.shown;
    std::vector<double> p;
    const int across = o.rows ? s.height : s.width;
    for (int i = 0; i < across; ++i) {
        const int x = o.rows ? s.x + s.width / 2 : s.x + i;
        const int y = o.rows ? s.y + i : s.y + s.height / 2;
        // The frame holds just black and white, so one colour channel is enough; this takes bits 8
        // to 15, giving 0 for black and 1 for white.
        p.push_back(((d.at(x, y, o.width) >> 8) & 0xFF) / 255.0);
    }
    return p;
}

class CpuSharpStripes : public ::testing::TestWithParam<Output> {};

TEST_P(CpuSharpStripes, EveryStripeWeighsTheSameAndEdgesAreSoftByOnePixelAtMost) {
    FrameScaling scaling;
    const std::vector<double> p = profile(GetParam(), scaling);
    ASSERT_FALSE(p.empty());
    const int stripes = GetParam().rows ? kFrameHeight : kFrameWidth;
    // Device pixels per frame pixel: a picture 960 high gives 960 / 200 = 4.8 for each row.
    const double share = static_cast<double>(p.size()) / stripes;
    std::vector<double> weights(stripes / 2, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Maps the centre of a device pixel back to the frame. Group k collects positions 2k - 0.5
        // to 2k + 1.5, which is white stripe 2k with half of the black one on either side, so
        // blended edge pixels count towards the stripe they belong to. At 4.8 per row, pixel 9
        // lies at 9.5 / 4.8 = 1.98 and goes to group 1. The clamp keeps the last half pixel out of
        // a group past the end.
        const double source = (i + 0.5) / share;
        weights[std::clamp(static_cast<int>((source + 0.5) / 2.0), 0, stripes / 2 - 1)] += p[i];
    }
    // The first and last groups are left out because the picture's edge gives them a different
    // extent. The others must add up to the width of one frame pixel.
    for (std::size_t s = 1; s + 1 < weights.size(); ++s) EXPECT_NEAR(weights[s], share, 0.25) << "stripe " << 2 * s;
    if (GetParam().rows) {
        // Values close to black or white count as pure, so rounding is not taken for a soft edge.
        // Two blended pixels in a row would mean an edge spread over more than one.
        auto between = [](double b) { return b > 0.03 && b < 0.97; };
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            ASSERT_FALSE(between(p[i]) && between(p[i + 1])) << "device pixels " << i << " and " << i + 1;
    }
}

// A picture 1280 wide gives a column exactly 2 pixels, while one 960 high gives a row 4.8, so
// whole and fractional factors are both covered.
INSTANTIATE_TEST_SUITE_P(Windows, CpuSharpStripes,
                         ::testing::Values(Output{1280, 960, true}, Output{1280, 960, false}, Output{1366, 768, true},
                                           Output{1366, 768, false}, Output{970, 727, true}, Output{1600, 1200, false},
                                           Output{1920, 1080, true}));

TEST(CpuSharpScaler, IntegerScalingGivesExactBlocksInABlackBorder) {
    platform::Frame f = stripedFrame(false);
    // Gives column 7 a different colour in each row, with the row number in the lowest byte, where
    // 0 to 199 fits. Plain column stripes look the same in every row and would hide a vertical
    // slip.
    for (int y = 0; y < kFrameHeight; ++y) f.pixels[y * kFrameWidth + 7] = 0xFF00FF00u | static_cast<std::uint32_t>(y);
    const Drawn d = drawWhole(f, 1400, 1000, ScaleMode::Integer);
    const PixelRect& s = d.scaling.shown;
    ASSERT_FALSE(d.scaling.smoothed);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1400; ++x) {
            const bool inside = x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height;
            // Dividing by the factor finds the frame pixel of a block: with a factor of 2, offsets
            // 14 and 15 both lead back to column 7. Outside the picture black is expected, so the
            // border must be written too.
            const std::uint32_t expected =
                inside ? f.pixels[((y - s.y) / d.scaling.factorY) * kFrameWidth + (x - s.x) / d.scaling.factorX]
                       : kBlack;
            ASSERT_EQ(d.at(x, y, 1400), expected) << x << "," << y;
        }
}

TEST(CpuSharpScaler, RedrawsOnlyTheRowsShowingChangedFrameRows) {
    constexpr int kWidth = 1366, kHeight = 768;
    platform::Frame f = stripedFrame(true);
    const FrameScaling scaling = scaleFrame(kFrameWidth, kFrameHeight, kWidth, kHeight, ScaleMode::Sharp);
    const ViewLayout layout = wholeFrame(f, kWidth, kHeight, ScaleMode::Sharp);
    std::vector<std::uint32_t> out(kWidth * kHeight);
    CpuSharpScaler scaler;
    // The full draw has to come first: it gives the scaler the frame that later draws are compared
    // with.
    scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, true);
    EXPECT_TRUE(scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, false).empty());

    // Inverts 200 pixels of a single frame row.
    for (int x = 100; x < 300; ++x) f.pixels[77 * kFrameWidth + x] ^= 0x00FFFFFFu;
    const std::vector<std::uint32_t> before = out;
    const std::vector<OutputBand> bands = scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, false);
    ASSERT_EQ(bands.size(), 1u);
    const double rowHeight = static_cast<double>(scaling.shown.height) / kFrameHeight;
    // A row rarely starts on a device pixel boundary, so its band may include partly covered rows
    // at both ends. With 3.84 device pixels to a row the limit is 3 + 2 = 5.
    EXPECT_LE(bands[0].height, static_cast<int>(rowHeight) + 2);
    EXPECT_NEAR(bands[0].y, scaling.shown.y + 77 * rowHeight, 2);
    for (int y = 0; y < kHeight; ++y) {
        if (y >= bands[0].y && y < bands[0].y + bands[0].height) continue;
        ASSERT_TRUE(
            std::equal(before.begin() + y * kWidth, before.begin() + (y + 1) * kWidth, out.begin() + y * kWidth))
            << "row " << y << " outside the band was written";
    }
    // The partial redraw has to end in the same picture as a full draw by another scaler into
    // another buffer.
    EXPECT_EQ(out, drawWhole(f, kWidth, kHeight, ScaleMode::Sharp).pixels);
}

// Each draw remembers what it drew: a pixel changed and then changed back is drawn back, at 1x
// and zoomed alike.
TEST(CpuSharpScaler, APixelChangedBackIsDrawnBack) {
    constexpr int kWidth = 1280, kHeight = 960;
    for (const int zoom : {1, 8}) {
        SCOPED_TRACE(std::to_string(zoom) + "x");
        ScreenView view;
        // The zoom is centred on column 320 and row 99, so the pixel changed below is in view at
        // 8x as well.
        view.setZoom(zoom, {320, 99});
        const ViewLayout layout = view.layout(kFrameWidth, kFrameHeight, kWidth, kHeight, ScaleMode::Sharp);
        platform::Frame f = stripedFrame(true);
        std::vector<std::uint32_t> out(kWidth * kHeight);
        CpuSharpScaler scaler;
        scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, true);
        const std::vector<std::uint32_t> first = out;
        f.pixels[99 * kFrameWidth + 300] ^= 0x00FFFFFFu;
        EXPECT_FALSE(scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, false).empty());
        f.pixels[99 * kFrameWidth + 300] ^= 0x00FFFFFFu;
        // The scaler must compare with the changed frame it drew last. Measured against the first
        // frame this one shows no difference, and the inverted pixel would stay on the output.
        EXPECT_FALSE(scaler.draw(f, out.data(), kWidth * 4, kWidth, kHeight, layout, false).empty());
        EXPECT_EQ(out, first);
    }
}

// The view at 8x around the middle of the screen, drawn into a 1280 x 960 output.
struct Zoomed {
    static constexpr int kWidth = 1280, kHeight = 960;
    ViewLayout layout;
    std::vector<std::uint32_t> out = std::vector<std::uint32_t>(kWidth * kHeight);
    std::uint32_t at(int x, int y) const { return out[static_cast<std::size_t>(y) * kWidth + x]; }

    // At 8x the output shows 640 / 8 = 80 columns, 16 device pixels to each.
    explicit Zoomed(int zoom = 8, bool grid = false) {
        ScreenView view;
        view.setZoom(zoom, {320, 99});
        view.setGrid(grid);
        layout = view.layout(kFrameWidth, kFrameHeight, kWidth, kHeight, ScaleMode::Sharp);
    }
    std::vector<OutputBand> draw(CpuSharpScaler& scaler, const platform::Frame& frame, bool full) {
        return scaler.draw(frame, out.data(), kWidth * 4, kWidth, kHeight, layout, full);
    }
};

platform::Frame blankFrame(std::uint32_t colour) {
    return {kFrameWidth, kFrameHeight, std::vector<std::uint32_t>(kFrameWidth * kFrameHeight, colour)};
}

TEST(CpuSharpScaler, ZoomedRedrawsOnlyTheBlockOfAChangedPixel) {
    platform::Frame f = stripedFrame(true);
    Zoomed zoomed;
    CpuSharpScaler scaler;
    zoomed.draw(scaler, f, true);
    EXPECT_TRUE(zoomed.draw(scaler, f, false).empty());

    // A pixel outside the part shown (280-359 x 87-110) changes nothing in the output.
    f.pixels[50 * kFrameWidth + 100] ^= 0x00FFFFFFu;
    EXPECT_TRUE(zoomed.draw(scaler, f, false).empty());

    // A pixel inside redraws its block of 16 x 38.4 output pixels and a row of blend each side.
    f.pixels[99 * kFrameWidth + 300] ^= 0x00FFFFFFu;
    const std::vector<OutputBand> bands = zoomed.draw(scaler, f, false);
    ASSERT_EQ(bands.size(), 1u);
    // Band 1 is the magnified part, below the status row.
    const PixelRect& place = zoomed.layout.bands[1].scaling.shown;
    // The shown part begins at column 280, so column 300 starts at 20 * 16 = 320.
    EXPECT_EQ(bands[0].x, (300 - 280) * 16);
    EXPECT_EQ(bands[0].width, 16);
    // 38.4 rounds up to 39, and a blended row on each side makes 41.
    EXPECT_LE(bands[0].height, 41);
    // Frame row 99 is the 13th of the 24 rows shown, so its block starts halfway down the band.
    EXPECT_NEAR(bands[0].y, place.y + (99 - 87) * place.height / 24.0, 2);
    Zoomed whole;
    CpuSharpScaler fresh;
    whole.draw(fresh, f, true);
    EXPECT_EQ(zoomed.out, whole.out);
}

TEST(CpuSharpScaler, TheGridLiesBetweenThePixelsWithEveryEighthLineStronger) {
    for (const int zoom : {4, 8}) {
        for (const std::uint32_t paper : {kBlack, kWhite}) {
            SCOPED_TRACE(std::to_string(zoom) + (paper == kBlack ? "x on black" : "x on white"));
            Zoomed zoomed(zoom, true);
            CpuSharpScaler scaler;
            zoomed.draw(scaler, blankFrame(paper), true);
            const PixelRect& place = zoomed.layout.bands[1].scaling.shown;
            const int firstColumn = zoomed.layout.bands[1].firstColumn;
            // An ordinary line is the paper moved a quarter of the way to its opposite: 0x40 up
            // from black, or 0x40 down from white to 0xBF.
            const std::uint32_t line = paper == kBlack ? 0xFF404040u : 0xFFBFBFBFu;
            // Along a row in the middle of a pixel: a line where each column of pixels begins.
            const int y = place.y + place.height / (2 * (192 / zoom));
            int lines = 0, eighths = 0;
            for (int x = 0; x < Zoomed::kWidth; ++x) {
                const std::uint32_t seen = zoomed.at(x, y);
                const int scale = Zoomed::kWidth / (640 / zoom);
                // No line is drawn at the left edge of the output, hence x > 0.
                const bool begins = x > 0 && x % scale == 0;
                // The stronger lines follow the columns of the frame, not of the window. From
                // column 280 with 16 pixels to a column, x = 128 begins column 288, a multiple of
                // 8.
                const bool eighth = begins && (firstColumn + x / scale) % 8 == 0;
                ASSERT_EQ(seen, eighth ? kGridGrey : begins ? line : paper) << "column " << x;
                lines += begins;
                eighths += eighth;
            }
            EXPECT_EQ(lines, 640 / zoom - 1);
            // 80 columns contain 10 multiples of 8. If the first column is one of them, as 280 is,
            // it lies on the edge without a line and 9 remain.
            EXPECT_EQ(eighths, 640 / zoom / 8 - (firstColumn % 8 == 0 ? 1 : 0));
            // Down a column in the middle of a pixel: one line row between two rows of pixels.
            int rowLines = 0;
            // Half a column in from the left, so the count does not run down a vertical line.
            const int middle = Zoomed::kWidth / (640 / zoom) / 2;
            for (int y = place.y; y < place.y + place.height; ++y) rowLines += zoomed.at(middle, y) != paper;
            // Counting device rows also shows that a line is one row thick: 24 rows of pixels at
            // 8x have 23 lines between them.
            EXPECT_EQ(rowLines, 192 / zoom - 1);
            // Never over the status row.
            for (int y = 0; y < place.y; ++y)
                for (int x = 0; x < Zoomed::kWidth; ++x) ASSERT_EQ(zoomed.at(x, y), paper) << x << "," << y;
        }
    }
}

TEST(CpuSharpScaler, AChangedPixelUnderTheGridKeepsItsLines) {
    platform::Frame f = blankFrame(kBlack);
    Zoomed zoomed(8, true);
    CpuSharpScaler scaler;
    zoomed.draw(scaler, f, true);
    // The run crosses columns 296 and 304, both multiples of 8, so ordinary and stronger lines
    // have to be restored over the new colour.
    for (int x = 295; x < 305; ++x) f.pixels[99 * kFrameWidth + x] = kWhite;
    zoomed.draw(scaler, f, false);
    Zoomed whole(8, true);
    CpuSharpScaler fresh;
    whole.draw(fresh, f, true);
    // A fresh scaler's full draw is the reference, so a line lost or tinted wrongly by the partial
    // redraw would show.
    EXPECT_EQ(zoomed.out, whole.out);
}

}  // namespace
}  // namespace veldris::host
