#pragma once
// Points, lines and boxes in physical pixels, clipped to the surface's clip rectangle.
// Coordinates are 64-bit so that lines running far outside the screen clip exactly.
#include <cstdint>

#include "platform/raster/VideoMemory.h"

namespace veldris::platform::raster {

// Sets one pixel to `value` when it lies inside the clip rectangle.
void plot(const Surface& surface, long long x, long long y, unsigned value);

// A straight line with both end points. Step i along the line (0 at the first end point, one
// step per pixel of the longer axis) is plotted when bit (15 - i mod 16) of `style` is set.
void drawLine(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value,
              std::uint16_t style = 0xFFFF);

// Filled rectangle and outline, corners inclusive and in either order.
void fillBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value);
void drawBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value);

}  // namespace veldris::platform::raster
