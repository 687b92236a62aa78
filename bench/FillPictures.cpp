// Draws the fill benchmarks' pictures straight into video memory, so that no drawing routine
// under test shapes them.
#include "bench/FillPictures.h"

#include <random>
#include <utility>
#include <vector>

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

// A square spiral of one-pixel walls `pitch` pixels apart, winding in from the edges to the middle.
void drawSpiral(Memory& m, int pitch) {
    int left = 0, top = kPictureTop, right = kPictureWidth - 1, bottom = kPictureBottom;
    const auto hline = [&](int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x) setPixel(m, x, y);
    };
    const auto vline = [&](int x, int y1, int y2) {
        for (int y = y1; y <= y2; ++y) setPixel(m, x, y);
    };
    while (right - left > 2 * pitch && bottom - top > 2 * pitch) {
        hline(left, right, top);
        vline(right, top, bottom);
        hline(left, right, bottom);
        vline(left, top + pitch, bottom);
        left += pitch;
        top += pitch;
        right -= pitch;
        bottom -= pitch;
        hline(left - pitch, left, top);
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

// A maze of one-pixel corridors between one-pixel walls: the cells are the pixels at odd
// offsets from the picture's corner, joined by a depth-first walk from a fixed seed into one
// tree, so the fill follows every corridor and turns at almost every step.
void drawMaze(Memory& m) {
    for (int y = kPictureTop; y <= kPictureBottom; ++y)
        for (int x = 0; x < kPictureWidth; ++x) setPixel(m, x, y);
    const auto clear = [&](int x, int y) {
        m[static_cast<std::size_t>(platform::raster::rowOffset(y) + x / 8)] &= static_cast<std::uint8_t>(
            ~(0x80u >> (x % 8)));
    };
    constexpr int kColumns = kPictureWidth / 2, kRows = kPictureHeight / 2;
    std::vector<char> visited(kColumns * kRows, 0);
    std::vector<std::pair<int, int>> path{{0, 0}};
    std::mt19937 random(2024);
    visited[0] = 1;
    clear(1, kPictureTop + 1);
    while (!path.empty()) {
        const auto [cx, cy] = path.back();
        std::array<std::pair<int, int>, 4> next;
        int count = 0;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx >= 0 && nx < kColumns && ny >= 0 && ny < kRows && !visited[ny * kColumns + nx])
                next[static_cast<std::size_t>(count++)] = {nx, ny};
        }
        if (count == 0) {
            path.pop_back();
            continue;
        }
        const auto [nx, ny] = next[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, count - 1)(random))];
        visited[ny * kColumns + nx] = 1;
        clear(cx + nx + 1, kPictureTop + cy + ny + 1);  // the wall between the two cells
        clear(2 * nx + 1, kPictureTop + 2 * ny + 1);
        path.push_back({nx, ny});
    }
}

// A white dot on every other pixel of every other row: the fill's spans on those rows are one
// pixel each, 320 to a row.
void drawDotLattice(Memory& m) {
    for (int y = kPictureTop; y <= kPictureBottom; y += 2)
        for (int x = 0; x < kPictureWidth; x += 2) setPixel(m, x, y);
}

// The comb's walls slanted one pixel a row: one-pixel diagonals five pixels apart, so that
// every span overlaps the one above it only in part. The top row and the left column are open
// and join the bands.
void drawStaircase(Memory& m) {
    for (int y = kPictureTop + 1; y <= kPictureBottom; ++y)
        for (int x = 1; x < kPictureWidth; ++x)
            if ((x - y) % 5 == 4 || (x - y) % 5 == -1) setPixel(m, x, y);
}

// A box round the seed with three by three pixels inside it.
void drawTinyPocket(Memory& m) {
    for (int k = -2; k <= 2; ++k) {
        setPixel(m, kSeedX + k, kSeedY - 2);
        setPixel(m, kSeedX + k, kSeedY + 2);
        setPixel(m, kSeedX - 2, kSeedY + k);
        setPixel(m, kSeedX + 2, kSeedY + k);
    }
}

}  // namespace

std::string pictureName(FillPicture picture) {
    switch (picture) {
        case FillPicture::OpenArea: return "open area";
        case FillPicture::Comb: return "comb";
        case FillPicture::Spiral: return "spiral";
        case FillPicture::Pockets: return "pockets";
        case FillPicture::Noise: return "noise";
        case FillPicture::Maze: return "maze";
        case FillPicture::NarrowSpiral: return "spiral of 1-px corridors";
        case FillPicture::DotLattice: return "dot lattice";
        case FillPicture::Staircase: return "staircase";
        case FillPicture::TinyPocket: return "pocket of 3 x 3";
    }
    return {};
}

Memory drawFillPicture(FillPicture picture) {
    Memory m{};
    switch (picture) {
        case FillPicture::OpenArea: break;
        case FillPicture::Comb: drawComb(m); break;
        case FillPicture::Spiral: drawSpiral(m, 3); break;
        case FillPicture::Pockets: drawPockets(m); break;
        case FillPicture::Noise: drawNoise(m); break;
        case FillPicture::Maze: drawMaze(m); break;
        case FillPicture::NarrowSpiral: drawSpiral(m, 2); break;
        case FillPicture::DotLattice: drawDotLattice(m); break;
        case FillPicture::Staircase: drawStaircase(m); break;
        case FillPicture::TinyPocket: drawTinyPocket(m); break;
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
