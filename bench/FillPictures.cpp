// Draws the fill benchmarks' pictures straight into video memory, so that no drawing routine
// under test shapes them.
#include "bench/FillPictures.h"

#include <random>

namespace veldris::bench {

namespace {

using Memory = std::array<std::uint8_t, 16384>;

void setPixel(Memory& m, int x, int y) {
    m[static_cast<std::size_t>(platform::raster::rowOffset(y) + x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
}

// One-pixel walls every 5 pixels from the top row to the row above the bottom one; the bottom
// row joins the 128 teeth, so the fill walks every tooth as one span a row.
void drawComb(Memory& m) {
    for (int x = 4; x < kPictureWidth; x += 5)
        for (int y = kPictureTop; y < kPictureBottom; ++y) setPixel(m, x, y);
}

// A square spiral of one-pixel walls two pixels apart, winding in from the edges to the middle.
void drawSpiral(Memory& m) {
    int left = 0, top = kPictureTop, right = kPictureWidth - 1, bottom = kPictureBottom;
    const auto hline = [&](int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x) setPixel(m, x, y);
    };
    const auto vline = [&](int x, int y1, int y2) {
        for (int y = y1; y <= y2; ++y) setPixel(m, x, y);
    };
    while (right - left > 6 && bottom - top > 6) {
        hline(left, right, top);
        vline(right, top, bottom);
        hline(left, right, bottom);
        vline(left, top + 3, bottom);
        left += 3;
        top += 3;
        right -= 3;
        bottom -= 3;
        hline(left - 3, left, top);
    }
}

// A checkerboard of 8 x 8 cells whose dark cells are closed boxes: the fill runs round the
// pockets along the lanes and never enters one.
void drawPockets(Memory& m) {
    for (int cy = 0; cy < kPictureHeight / 8; ++cy)
        for (int cx = 0; cx < kPictureWidth / 8; ++cx) {
            if ((cx + cy) % 2) continue;
            const int x0 = cx * 8 + 1, y0 = kPictureTop + cy * 8 + 1;
            for (int k = 0; k < 6; ++k) {
                setPixel(m, x0 + k, y0);
                setPixel(m, x0 + k, y0 + 5);
                setPixel(m, x0, y0 + k);
                setPixel(m, x0 + 5, y0 + k);
            }
        }
}

// Three pixels in ten white, from a fixed seed: above the percolation threshold of the black
// ones, so the fill reaches most of the picture along ragged spans.
void drawNoise(Memory& m) {
    std::mt19937 random(1987);
    std::uniform_int_distribution<int> tenth(0, 9);
    for (int y = kPictureTop; y <= kPictureBottom; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            if (tenth(random) < 3) setPixel(m, x, y);
}

}  // namespace

std::string pictureName(FillPicture picture) {
    switch (picture) {
        case FillPicture::OpenArea: return "open area";
        case FillPicture::Comb: return "comb";
        case FillPicture::Spiral: return "spiral";
        case FillPicture::Pockets: return "pockets";
        case FillPicture::Noise: return "noise";
    }
    return {};
}

Memory drawFillPicture(FillPicture picture) {
    Memory m{};
    switch (picture) {
        case FillPicture::OpenArea: break;
        case FillPicture::Comb: drawComb(m); break;
        case FillPicture::Spiral: drawSpiral(m); break;
        case FillPicture::Pockets: drawPockets(m); break;
        case FillPicture::Noise: drawNoise(m); break;
    }
    m[static_cast<std::size_t>(platform::raster::rowOffset(kSeedY) + kSeedX / 8)] &= static_cast<std::uint8_t>(
        ~(0x80u >> (kSeedX % 8)));
    return m;
}

platform::raster::Surface fillSurface(std::uint8_t* memory) {
    platform::raster::Surface s;
    s.memory = memory;
    s.bitsPerPixel = 1;
    s.clip = {0, kPictureTop, kPictureWidth - 1, kPictureBottom};
    return s;
}

}  // namespace veldris::bench
