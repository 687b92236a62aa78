#pragma once
// Points, lines and boxes in physical pixels, clipped to the surface's clip rectangle.
// Coordinates are 64-bit so that lines running far outside the screen clip exactly.
#include <cstdint>

#include "platform/raster/VideoMemory.h"

namespace veldris::platform::raster {

// Sets one pixel to `value` when it lies inside the clip rectangle.
void plot(const Surface& surface, long long x, long long y, unsigned value);

// A straight line with both end points, walked from its upper end point (from the second point
// given when it is level) one step per pixel of the longer axis; a point exactly halfway between
// two pixels takes the pixel on the start's side. Step i (0 at the start) is plotted when bit
// (15 - i mod 16) of `style` is set, so bit 15 falls on the start pixel.
void drawLine(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value,
              std::uint16_t style = 0xFFFF);

// Filled rectangle and outline, corners inclusive and in either order.
void fillBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value);
void drawBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value);

}  // namespace veldris::platform::raster
