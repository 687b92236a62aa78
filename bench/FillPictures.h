#pragma once
// The pictures the fill benchmarks fill: 640 x 192 two-colour drawing areas (screen rows 8 to
// 199, as below the status rows) with white walls on black, each filled from the same point.
#include <array>
#include <cstdint>
#include <string>

#include "platform/raster/VideoMemory.h"

namespace veldris::bench {

constexpr int kPictureTop = 8;
constexpr int kPictureBottom = 199;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = kPictureBottom - kPictureTop + 1;
constexpr int kSeedX = 321;
constexpr int kSeedY = 101;

// The last one is a pocket of nine pixels round the seed: a fill's fixed cost.
enum class FillPicture {
    OpenArea,
    Comb,
    Spiral,
    Pockets,
    Noise,
    Maze,
    NarrowSpiral,
    DotLattice,
    Staircase,
    TinyPocket
};
inline constexpr std::array kFillPictures{FillPicture::OpenArea,     FillPicture::Comb,       FillPicture::Spiral,
                                          FillPicture::Pockets,      FillPicture::Noise,      FillPicture::Maze,
                                          FillPicture::NarrowSpiral, FillPicture::DotLattice, FillPicture::Staircase,
                                          FillPicture::TinyPocket};

std::string pictureName(FillPicture picture);

// The whole video memory (16,384 bytes) of the picture; the seed point is always black.
std::array<std::uint8_t, 16384> drawFillPicture(FillPicture picture);

// The two-colour surface over `memory`, clipped to the drawing area.
platform::raster::Surface fillSurface(std::uint8_t* memory);

inline bool pixelSet(const std::uint8_t* memory, int x, int y) {
    return (memory[platform::raster::rowOffset(y) + x / 8] >> (7 - x % 8)) & 1u;
}

}  // namespace veldris::bench
