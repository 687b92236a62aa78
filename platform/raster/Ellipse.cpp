#include "platform/raster/Ellipse.h"

#include <cmath>
#include <numbers>

#include "platform/raster/Lines.h"

namespace veldris::platform::raster {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Calls emit(x, y) for the outline points of the quadrant x >= 0, y >= 0 (y counted upwards),
// from (0, b) to (a, 0), each 8-connected to the one before: the midpoint rule, stepping x
// while the slope is gentle and y once it is steep.
template <class Emit>
void quadrant(long long a, long long b, Emit emit) {
    if (a == 0 || b == 0) {
        for (long long x = 0; x <= a; ++x) emit(x, 0LL);
        for (long long y = 1; y <= b; ++y) emit(0LL, y);
        return;
    }
    using Wide = __int128;
    const Wide a2 = static_cast<Wide>(a) * a;
    const Wide b2 = static_cast<Wide>(b) * b;
    long long x = 0;
    long long y = b;
    while (b2 * x <= a2 * y && y > 0) {
        emit(x, y);
        ++x;
        // Is the midpoint between y and y - 1 at the new x outside the ellipse?
        const Wide twoY = 2 * static_cast<Wide>(y) - 1;
        if (4 * b2 * x * x + a2 * twoY * twoY - 4 * a2 * b2 > 0) --y;
    }
    long long lastX = x;
    while (y >= 0) {
        emit(x, y);
        lastX = x;
        --y;
        // Is the midpoint between x and x + 1 at the new y inside the ellipse?
        const Wide twoX = 2 * static_cast<Wide>(x) + 1;
        if (b2 * twoX * twoX + 4 * a2 * static_cast<Wide>(y) * y - 4 * a2 * b2 < 0) ++x;
    }
    for (long long xx = lastX + 1; xx <= a; ++xx) emit(xx, 0LL);  // very flat ellipses
}

bool inArc(double t, const Arc& arc) {
    // t is within 0 ... 2 pi; an arc ending at 2 pi also takes in the point at angle 0.
    if (arc.start <= arc.end) return (t >= arc.start && t <= arc.end) || t + kTwoPi <= arc.end;
    return t >= arc.start || t <= arc.end;  // through three o'clock
}

}  // namespace

ArcPoint ellipsePoint(long long cx, long long cy, long long rx, long long ry, double t) {
    return {cx + static_cast<long long>(std::nearbyint(static_cast<double>(rx) * std::cos(t))),
            cy - static_cast<long long>(std::nearbyint(static_cast<double>(ry) * std::sin(t)))};
}

void drawEllipse(const Surface& surface, long long cx, long long cy, long long rx, long long ry, unsigned value,
                 const std::optional<Arc>& arc) {
    const Rect& clip = surface.clip;
    if (clip.empty() || cx + rx < clip.x1 || cx - rx > clip.x2 || cy + ry < clip.y1 || cy - ry > clip.y2) {
        // Wholly outside; radius lines of an arc may still cross the clip rectangle.
        if (!arc) return;
    } else {
        const double wx = static_cast<double>(rx > 0 ? rx : 1);
        const double wy = static_cast<double>(ry > 0 ? ry : 1);
        quadrant(rx, ry, [&](long long x, long long y) {
            const long long xs[2] = {x, -x};
            const long long ys[2] = {y, -y};
            for (const long long px : xs) {
                for (const long long py : ys) {
                    if (arc) {
                        double t = std::atan2(static_cast<double>(py) * wx, static_cast<double>(px) * wy);
                        if (t < 0) t += kTwoPi;
                        if (!inArc(t, *arc)) continue;
                    }
                    plot(surface, cx + px, cy - py, value);
                }
            }
        });
    }
    if (!arc) return;
    const ArcPoint start = ellipsePoint(cx, cy, rx, ry, arc->start);
    const ArcPoint end = ellipsePoint(cx, cy, rx, ry, arc->end);
    plot(surface, start.x, start.y, value);
    plot(surface, end.x, end.y, value);
    if (arc->startRadius) drawLine(surface, cx, cy, start.x, start.y, value);
    if (arc->endRadius) drawLine(surface, cx, cy, end.x, end.y, value);
}

}  // namespace veldris::platform::raster
