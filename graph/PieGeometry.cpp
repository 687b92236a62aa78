// The pie's angles: the magnitudes share 6.28318 radians (a little less than a full turn) in
// proportion, with 0.00001 added to their sum so that it is never 0.
#include "graph/PieGeometry.h"

#include <algorithm>
#include <cmath>

namespace veldris::graph {

namespace {

constexpr float kFullTurn = 6.28318f;
constexpr float kSumFloor = 0.00001f;

// The seed lies 110 pixels across and 50 down the middle direction from the unshifted centre.
constexpr double kSeedAcross = 110;
constexpr double kSeedDown = 50;

}  // namespace

int pieLegendTop(int count) { return 5 + static_cast<int>(std::floor(10 - count / 2.0)); }

int pieTotalRow(int count) { return count < 19 ? count + 6 + static_cast<int>(std::floor(10 - count / 2.0)) : 25; }

PieLayout pieLayout(const formats::GraphData& data) {
    PieLayout layout;
    layout.count = std::clamp(data.itemCount, 0, formats::kMaxItems);
    const int n = layout.count;
    layout.legendTop = pieLegendTop(n);
    layout.totalRow = pieTotalRow(n);

    std::array<float, formats::kMaxItems> magnitude{};
    for (int i = 0; i < n; ++i) magnitude[i] = std::fabs(data.itemValue[i]);
    float sum = kSumFloor;
    double wideSum = kSumFloor;
    for (int i = 0; i < n; ++i) {
        sum += magnitude[i];
        wideSum += magnitude[i];
    }
    const double whole = std::isfinite(sum) ? sum : wideSum;

    float shown = 0;
    double wideShown = 0;
    for (int i = 0; i < n; ++i) {
        shown += data.itemValue[i];
        wideShown += data.itemValue[i];
    }
    layout.total = std::isfinite(shown) ? shown : wideShown;

    double angle = 0;
    for (int i = 0; i < n; ++i) {
        PieWedge& w = layout.wedges[i];
        const double before = angle;
        angle += static_cast<double>(magnitude[i]) * kFullTurn / whole;
        w.middle = (before + angle) / 2;
        w.start = before + kWedgeGap;
        w.end = angle - kWedgeGap;
        w.drawn = w.start < w.end;
        w.filled = magnitude[i] > whole / 60;
        w.centreX = kPieCentreX + kPieExplode * std::cos(w.middle);
        w.centreY = kPieCentreY - kPieExplode * std::sin(w.middle);
        w.seedX = kPieCentreX + kSeedAcross * std::cos(w.middle);
        w.seedY = kPieCentreY - kSeedDown * std::sin(w.middle);
    }
    return layout;
}

}  // namespace veldris::graph
