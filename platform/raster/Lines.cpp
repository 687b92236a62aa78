#include "platform/raster/Lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/ScreenDevice.h"
#include "platform/raster/PutOps.h"

namespace veldris::platform::raster {

void plot(const Surface& surface, long long x, long long y, unsigned value) {
    if (!surface.clip.contains(x, y)) return;
    applyPixel(surface.row(static_cast<int>(y)), static_cast<int>(x) * surface.bitsPerPixel, surface.bitsPerPixel,
               value, PutAction::Pset);
}

void drawLine(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value,
              std::uint16_t style) {
    const Rect& clip = surface.clip;
    if (clip.empty() || style == 0) return;
    // Every line is walked from its upper end point whichever way round it was given, so a line
    // is always the same pixels. A level line is walked from the second point given, as the
    // machine's BASIC walks it: so a dotted line's dots stand where that BASIC puts them.
    if (y2 <= y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long dx = x2 - x1;
    const long long dy = y2 - y1;  // never negative
    const bool xMajor = (dx < 0 ? -dx : dx) >= dy;
    const long long majorDelta = xMajor ? dx : dy;
    const long long minorDelta = xMajor ? dy : dx;
    const long long steps = majorDelta < 0 ? -majorDelta : majorDelta;
    if (steps == 0) {
        if (style & 0x8000u) plot(surface, x1, y1, value);
        return;
    }
    // Step i: major = majorStart + i * majorSign; minor = minorStart + minorSign * offset, the
    // offset being i * minorLength / steps rounded to the nearest whole pixel, a point exactly
    // halfway taking the pixel on the start's side. Computed per step, not accumulated, so
    // the line is the same pixels however it is clipped.
    const long long majorStart = xMajor ? x1 : y1;
    const long long minorStart = xMajor ? y1 : x1;
    const long long majorSign = majorDelta < 0 ? -1 : 1;
    const long long minorSign = minorDelta < 0 ? -1 : 1;
    const long long minorLength = minorDelta < 0 ? -minorDelta : minorDelta;
    const long long clipLow = xMajor ? clip.x1 : clip.y1;
    const long long clipHigh = xMajor ? clip.x2 : clip.y2;

    // Only the steps whose major coordinate lies inside the clip rectangle.
    const long long first = std::max(majorSign > 0 ? clipLow - majorStart : majorStart - clipHigh, 0LL);
    const long long last = std::min(majorSign > 0 ? clipHigh - majorStart : majorStart - clipLow, steps);
    for (long long i = first; i <= last; ++i) {
        if (!((style >> (15 - (i & 15))) & 1u)) continue;
        const long long major = majorStart + majorSign * i;
        const long long minor = minorStart + minorSign * ((2 * i * minorLength + steps - 1) / (2 * steps));
        if (xMajor)
            plot(surface, major, minor, value);
        else
            plot(surface, minor, major, value);
    }
}

void fillBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Rect& clip = surface.clip;
    const long long left = std::max<long long>(x1, clip.x1);
    const long long right = std::min<long long>(x2, clip.x2);
    const long long top = std::max<long long>(y1, clip.y1);
    const long long bottom = std::min<long long>(y2, clip.y2);
    if (left > right || top > bottom) return;
    std::uint8_t pattern[kRowBytes];
    std::memset(pattern, solidByte(surface.bitsPerPixel, value), sizeof pattern);
    const int bitStart = static_cast<int>(left) * surface.bitsPerPixel;
    const int bitEnd = static_cast<int>(right + 1) * surface.bitsPerPixel;
    for (long long y = top; y <= bottom; ++y)
        applySpan(surface.row(static_cast<int>(y)), bitStart, bitEnd, pattern, PutAction::Pset);
}

void drawBox(const Surface& surface, long long x1, long long y1, long long x2, long long y2, unsigned value) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fillBox(surface, x1, y1, x2, y1, value);
    fillBox(surface, x1, y2, x2, y2, value);
    fillBox(surface, x1, y1, x1, y2, value);
    fillBox(surface, x2, y1, x2, y2, value);
}

}  // namespace veldris::platform::raster
