#include "platform/raster/Ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

struct Offset {
    long long x, y;  // from the centre, y counted upwards
};

// The outline of the first quadrant in drawing order, from (0, b) to (a, 0). A flat or a thin
// ellipse is a line, traced from its tip to the centre as the parametric point would.
std::vector<Offset> quadrantPoints(long long a, long long b) {
    std::vector<Offset> points;
    if (a == 0 || b == 0) {
        for (long long y = b; y > 0; --y) points.push_back({0, y});
        for (long long x = 0; x <= a; ++x) points.push_back({x, 0});
        return points;
    }
    quadrant(a, b, [&](long long x, long long y) { points.push_back({x, y}); });
    return points;
}

// The whole outline counter-clockwise from three o'clock, each point 8-connected to the next
// and the last to the first: the four quadrants joined without repeating the points on the axes.
std::vector<Offset> outlineCounterClockwise(long long a, long long b) {
    const std::vector<Offset> q = quadrantPoints(a, b);
    const std::size_t n = q.size();
    std::vector<Offset> ring;
    ring.reserve(4 * n);
    for (std::size_t i = n; i-- > 0;) ring.push_back(q[i]);                     // (a, 0) up to (0, b)
    for (std::size_t i = 1; i < n; ++i) ring.push_back({-q[i].x, q[i].y});      // on to (-a, 0)
    for (std::size_t i = n - 1; i-- > 0;) ring.push_back({-q[i].x, -q[i].y});   // on to (0, -b)
    for (std::size_t i = 1; i + 1 < n; ++i) ring.push_back({q[i].x, -q[i].y});  // back towards (a, 0)
    return ring;
}

// The outline point nearest to `target`; among equally near ones (a line traced twice) the
// one nearest to `expected`, where the angle alone would put it along the ring.
std::size_t nearestOnRing(const std::vector<Offset>& ring, Offset target, double expected) {
    const double n = static_cast<double>(ring.size());
    std::size_t best = 0;
    long long bestDistance = -1;
    double bestAlong = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const long long dx = ring[i].x - target.x;
        const long long dy = ring[i].y - target.y;
        const long long distance = dx * dx + dy * dy;
        const double apart = std::fabs(static_cast<double>(i) - expected);
        const double along = std::min(apart, n - apart);
        if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && along < bestAlong)) {
            best = i;
            bestDistance = distance;
            bestAlong = along;
        }
    }
    return best;
}

// Draws the part of the ring from the point nearest the arc's start to the point nearest its
// end, counter-clockwise: a run as long as the angle from start to end asks for, so that an
// arc of nearly a whole turn is not taken for a short one, nor the other way round.
void drawRingPart(const Surface& surface, long long cx, long long cy, const std::vector<Offset>& ring, const Arc& arc,
                  Offset start, Offset end, unsigned value) {
    const auto n = static_cast<long long>(ring.size());
    const double perRadian = static_cast<double>(n) / kTwoPi;
    const double sweep = arc.end >= arc.start ? arc.end - arc.start : arc.end - arc.start + kTwoPi;
    const auto first = static_cast<long long>(nearestOnRing(ring, start, arc.start * perRadian));
    const auto last = static_cast<long long>(nearestOnRing(ring, end, arc.end * perRadian));
    // Steps forward from first to last, taken as near as it can be to what the sweep asks for.
    const double wanted = sweep * perRadian;
    long long steps = ((last - first) % n + n) % n;
    for (const long long other : {steps - n, steps + n})
        if (std::fabs(static_cast<double>(other) - wanted) < std::fabs(static_cast<double>(steps) - wanted))
            steps = other;
    long long from = first;
    if (steps < 0) {  // the end's point lies just before the start's: the short run between them
        from = last;
        steps = -steps;
    }
    steps = std::min(steps, n - 1);
    for (long long k = 0; k <= steps; ++k) {
        const Offset& p = ring[static_cast<std::size_t>((from + k) % n)];
        plot(surface, cx + p.x, cy - p.y, value);
    }
}

}  // namespace

ArcPoint ellipsePoint(long long cx, long long cy, long long rx, long long ry, double t) {
    return {cx + static_cast<long long>(std::nearbyint(static_cast<double>(rx) * std::cos(t))),
            cy - static_cast<long long>(std::nearbyint(static_cast<double>(ry) * std::sin(t)))};
}

void drawEllipse(const Surface& surface, long long cx, long long cy, long long rx, long long ry, unsigned value,
                 const std::optional<Arc>& arc) {
    const Rect& clip = surface.clip;
    const bool outside = clip.empty() || cx + rx < clip.x1 || cx - rx > clip.x2 || cy + ry < clip.y1 ||
                         cy - ry > clip.y2;
    if (!arc) {
        if (outside) return;
        quadrant(rx, ry, [&](long long x, long long y) {
            plot(surface, cx + x, cy - y, value);
            plot(surface, cx - x, cy - y, value);
            plot(surface, cx + x, cy + y, value);
            plot(surface, cx - x, cy + y, value);
        });
        return;
    }
    const ArcPoint start = ellipsePoint(cx, cy, rx, ry, arc->start);
    const ArcPoint end = ellipsePoint(cx, cy, rx, ry, arc->end);
    // Wholly outside, the radius lines of an arc may still cross the clip rectangle.
    if (!outside)
        drawRingPart(surface, cx, cy, outlineCounterClockwise(rx, ry), *arc, {start.x - cx, cy - start.y},
                     {end.x - cx, cy - end.y}, value);
    plot(surface, start.x, start.y, value);
    plot(surface, end.x, end.y, value);
    if (arc->startRadius) drawLine(surface, cx, cy, start.x, start.y, value);
    if (arc->endRadius) drawLine(surface, cx, cy, end.x, end.y, value);
}

}  // namespace veldris::platform::raster
