// The span fill against a plain pixel-by-pixel flood fill on random pictures and on the fill
// benchmarks' pictures: the same region painted with the same tile bytes, in both graphics
// modes, inside clip rectangles that cut words and bytes, from seeds anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "bench/FillPictures.h"
#include "platform/ScreenDevice.h"
#include "platform/raster/Fills.h"
#include "platform/raster/PutOps.h"

namespace veldris::platform::raster {
namespace {

using Memory = std::array<std::uint8_t, 16384>;

// Breadth-first over single pixels: the 4-connected pixels around the seed that are not of the
// border colour, inside the clip; then each pixel takes its bits of the row's tile byte.
void referenceFill(const Surface& s, int x, int y, unsigned border, const std::vector<std::uint8_t>& tile) {
    const int bpp = s.bitsPerPixel;
    if (!s.clip.contains(x, y) || readPixel(s.row(y), x * bpp, bpp) == border) return;
    std::vector<char> seen(static_cast<std::size_t>(kScreenRows * s.width()), 0);
    std::vector<std::pair<int, int>> queue{{x, y}}, region;
    seen[static_cast<std::size_t>(y * s.width() + x)] = 1;
    while (!queue.empty()) {
        const auto [px, py] = queue.back();
        queue.pop_back();
        region.push_back({px, py});
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (!s.clip.contains(nx, ny)) continue;
            char& mark = seen[static_cast<std::size_t>(ny * s.width() + nx)];
            if (mark || readPixel(s.row(ny), nx * bpp, bpp) == border) continue;
            mark = 1;
            queue.push_back({nx, ny});
        }
    }
    const unsigned mask = (1u << bpp) - 1;
    for (const auto& [px, py] : region) {
        const unsigned byte = tile.empty() ? 0 : tile[static_cast<std::size_t>(py) % tile.size()];
        const int bit = px * bpp;
        const unsigned value = (byte >> (8 - bpp - (bit & 7))) & mask;
        std::uint8_t& b = s.row(py)[bit >> 3];
        const int shift = 8 - bpp - (bit & 7);
        b = static_cast<std::uint8_t>((b & ~(mask << shift)) | (value << shift));
    }
}

struct Case {
    const char* name;
    int bitsPerPixel;
    Rect clip;
    int wallsInTen;  // how many pixels in ten are of the border colour
    unsigned border;
    std::vector<std::uint8_t> tile;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FillRegionReference : public ::testing::TestWithParam<Case> {};

TEST_P(FillRegionReference, FillsTheSamePixelsAsAPixelByPixelFill) {
    const Case& c = GetParam();
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        Memory ours{};
        std::uniform_int_distribution<int> tenth(0, 9), value(0, static_cast<int>((1u << c.bitsPerPixel) - 1));
        Surface s{ours.data(), c.bitsPerPixel, Rect{0, 0, kRowBits / c.bitsPerPixel - 1, kScreenRows - 1}};
        for (int y = 0; y < kScreenRows; ++y)
            for (int x = 0; x < s.width(); ++x) {
                unsigned v = static_cast<unsigned>(value(random));
                if (tenth(random) < c.wallsInTen)
                    v = c.border;
                else if (v == c.border)
                    v = (v + 1) & s.maxValue();
                applyPixel(s.row(y), x * c.bitsPerPixel, c.bitsPerPixel, v, PutAction::Pset);
            }
        Memory theirs = ours;
        std::uniform_int_distribution<int> sx(c.clip.x1, c.clip.x2), sy(c.clip.y1, c.clip.y2);
        const int x = sx(random), y = sy(random);
        Surface a{ours.data(), c.bitsPerPixel, c.clip};
        Surface b{theirs.data(), c.bitsPerPixel, c.clip};
        fillRegion(a, x, y, c.border, c.tile);
        referenceFill(b, x, y, c.border, c.tile);
        ASSERT_EQ(ours, theirs) << c.name << ", round " << round << ", seed " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FillRegionReference,
    ::testing::Values(
        Case{"two colours, whole screen, sparse walls", 1, {0, 0, 639, 199}, 3, 1, {0xFF}},
        Case{"two colours, ragged clip, dense walls, tile", 1, {13, 9, 574, 187}, 4, 1, {0x81, 0x42, 0x24, 0x18, 0x3C}},
        Case{"two colours, black border, narrow clip", 1, {63, 0, 130, 199}, 3, 0, {0x55, 0xAA}},
        Case{"two colours, empty tile", 1, {1, 1, 638, 198}, 2, 1, {}},
        Case{"four colours, whole screen", 2, {0, 0, 319, 199}, 3, 3, {0x1B, 0xE4}},
        Case{"four colours, ragged clip, border 0", 2, {31, 5, 289, 190}, 3, 0, {0xAA, 0x55, 0xFF}},
        Case{"four colours, border 2, clip on a word", 2, {32, 8, 95, 150}, 2, 2, {0x6C}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The benchmarks' pictures (mazes, spirals, combs, lattices: long narrow corridors and runs that
// cross words), read in both modes, each filled from random seeds inside random clip
// rectangles with random tiles and borders.
TEST(FillRegionReference, FillsTheSamePixelsOnTheBenchmarkPictures) {
    std::mt19937 random(25);
    for (const bench::FillPicture picture : bench::kFillPictures) {
        const Memory drawn = bench::drawFillPicture(picture);
        for (int round = 0; round < 16; ++round) {
            const int bpp = round % 2 ? 2 : 1;
            const int width = kRowBits / bpp;
            std::uniform_int_distribution<int> column(0, width - 1), row(0, kScreenRows - 1), byte(0, 255),
                length(0, 9), value(0, (1 << bpp) - 1);
            // Every other round fills the whole screen from the benchmark's own seed.
            Rect clip{0, 0, width - 1, kScreenRows - 1};
            int x = bench::kSeedX / bpp, y = bench::kSeedY;
            if (round % 4 >= 2) {
                const int x1 = column(random), x2 = column(random), y1 = row(random), y2 = row(random);
                clip = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
                x = std::uniform_int_distribution<int>(clip.x1, clip.x2)(random);
                y = std::uniform_int_distribution<int>(clip.y1, clip.y2)(random);
            }
            const unsigned border = bpp == 1 ? 1 : static_cast<unsigned>(value(random));
            std::vector<std::uint8_t> tile(static_cast<std::size_t>(length(random)));
            for (auto& b : tile) b = static_cast<std::uint8_t>(byte(random));
            if (round == 0) tile = {0xFF};
            Memory ours = drawn, theirs = drawn;
            fillRegion(Surface{ours.data(), bpp, clip}, x, y, border, tile);
            referenceFill(Surface{theirs.data(), bpp, clip}, x, y, border, tile);
            ASSERT_EQ(ours, theirs) << bench::pictureName(picture) << ", round " << round << ", seed " << x << "," << y;
            if (round == 0) {
                EXPECT_NE(ours, drawn) << bench::pictureName(picture) << ": the fill painted something";
            }
        }
    }
}

}  // namespace
}  // namespace veldris::platform::raster
