#pragma once
// Ellipse outlines and arcs in physical pixels, clipped to the surface's clip rectangle.
#include <optional>

#include "platform/raster/VideoMemory.h"

namespace veldris::platform::raster {

struct Arc {
    double start = 0;  // radians counter-clockwise from three o'clock, 0 ... 2 pi
    double end = 0;
    bool startRadius = false;  // draw a line from the centre to the start point
    bool endRadius = false;
};

// The parametric point of angle t on the ellipse: (cx + rx cos t, cy - ry sin t), rounded.
struct ArcPoint {
    long long x, y;
};
ArcPoint ellipsePoint(long long cx, long long cy, long long rx, long long ry, double t);

// An outline with horizontal radius rx and vertical radius ry (both >= 0). With an arc only
// the outline points whose parametric angle lies from start to end counter-clockwise are
// drawn, and both end points of the arc always are.
void drawEllipse(const Surface& surface, long long cx, long long cy, long long rx, long long ry, unsigned value,
                 const std::optional<Arc>& arc = std::nullopt);

}  // namespace veldris::platform::raster
