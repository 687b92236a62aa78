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

// An outline with horizontal radius rx and vertical radius ry (both >= 0). With an arc the
// outline is drawn counter-clockwise from the point nearest the start's parametric point to the
// one nearest the end's, one unbroken run; both parametric end points are always drawn too.
void drawEllipse(const Surface& surface, long long cx, long long cy, long long rx, long long ry, unsigned value,
                 const std::optional<Arc>& arc = std::nullopt);

}  // namespace veldris::platform::raster
