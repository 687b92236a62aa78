// The floor projection: a point at fraction P of the X-label axis and Q of the Y-label axis at
// height z lies at world (Q - P, z - P - Q). Working values are single precision.
#include "graph/ThreeDGeometry.h"

#include <algorithm>
#include <cmath>

namespace veldris::graph {

// The larger count decides: 4 x 4 gives 0.1, 4 x 5 gives 0.05, and 2 x 8 gives 0.
float barInset(int xCount, int yCount) {
    if (xCount >= 8 || yCount >= 8) return 0;
    if (xCount <= 4 && yCount <= 4) return 0.1f;
    return 0.05f;
}

bool floorOutlined(int xCount, int yCount) { return xCount < 8 && yCount < 8; }

// The sign of the value is kept: -5 with a rangeMax of 10 gives -1.
float barHeight(float value, float rangeMax) {
    if (rangeMax == 0) return 0;
    const double scale = kTallestBar / static_cast<double>(rangeMax);
    return static_cast<float>(static_cast<double>(value) * scale);
}

// Both counts must be above 0, as they are divisors. On a 2 x 2 floor, cell (1, 1) starts at
// (-0.5, -0.5), and its inset of 0.1 puts left at (-0.4, -0.5), front at (0, -0.9), right at (0.4,
// -0.5) and back at (0, -0.1).
BarOutline barOutline(int x, int y, int xCount, int yCount, float value, float rangeMax) {
    BarOutline bar;
    const float dx = 1.0f / static_cast<float>(xCount);
    const float dy = 1.0f / static_cast<float>(yCount);
    const float g = barInset(xCount, yCount);
    const float cx = static_cast<float>(y - 1) / static_cast<float>(yCount) -
                     static_cast<float>(x) / static_cast<float>(xCount);
    const float cy = -static_cast<float>(x) / static_cast<float>(xCount) -
                     static_cast<float>(y - 1) / static_cast<float>(yCount);
    bar.cell = {cx, cy};
    bar.dx = dx;
    bar.dy = dy;
    bar.inset = g;
    bar.left = {cx + g, cy};
    bar.front = {cx + dy, cy - dy + g};
    bar.right = {cx + dy + dx - g, cy - dy + dx};
    bar.back = {cx + dx, cy + dx - g};
    bar.signedHeight = barHeight(value, rangeMax);
    bar.height = std::fabs(bar.signedHeight);
    return bar;
}

// Each front seed is the midpoint of its two inset floor corners, raised by h / 2; the top seed is
// midway between left and right, raised by h.
FaceSeeds faceSeeds(const BarOutline& bar) {
    const float cx = bar.cell.x, cy = bar.cell.y, dx = bar.dx, dy = bar.dy, g = bar.inset, h = bar.height;
    return {{cx + g / 2 + dy / 2, cy + g / 2 - dy / 2 + h / 2},
            {cx - g / 2 + dy + dx / 2, cy + g / 2 - dy + dx / 2 + h / 2},
            {cx + (dx + dy) / 2, cy + h - dy / 2 + dx / 2}};
}

int drawnCount(int count) { return std::clamp(count, 0, formats::kMaxAxisLabels); }

// A NaN cell is passed over, since std::max keeps its first argument when the comparison fails.
float largestMagnitude(const formats::GraphData& data) {
    float largest = 0;
    for (int x = 0; x < drawnCount(data.xCount); ++x)
        for (int y = 0; y < drawnCount(data.yCount); ++y) largest = std::max(largest, std::fabs(data.gridValue[x][y]));
    return largest;
}

float heightLabelValue(float rangeMax, int k) {
    if (k == 5) return rangeMax;
    // Multiplying first keeps k / 5 from being an integer division, which would give 0 for k below
    // 5.
    return static_cast<float>(static_cast<double>(rangeMax) * k / 5);
}

}  // namespace veldris::graph
