#pragma once
// Region fills in physical pixels: the region is the 4-connected set of pixels around the
// start point that are not of the border colour, inside the clip rectangle, found on the
// pixels as they are before the fill. It is painted with a tile laid on the screen's own grid:
// row y takes tile byte (y mod tile length) as the video-memory byte over each of its bytes
// (in the two-colour mode pixel x takes bit 7 - x mod 8). A solid colour is a one-byte tile.
// The fill works on spans of bits and always ends, whatever the tile.
#include <cstdint>
#include <span>

#include "platform/raster/VideoMemory.h"

namespace veldris::platform::raster {

// `border` is a pixel value of the surface's mode. An empty tile paints 0.
void fillRegion(const Surface& surface, int x, int y, unsigned border, std::span<const std::uint8_t> tile);

}  // namespace veldris::platform::raster
