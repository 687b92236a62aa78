#pragma once
// The block diagram's floor, bars and labels in the world units of its window: a floor of
// xCount x yCount cells seen from above at an angle, its back corner at (0, 0), left corner at
// (-1, -1), right corner at (1, -1) and front corner at (0, -2); heights go straight up, the
// tallest bar 2 units.
#include "core/ProgramState.h"

namespace veldris::graph {

// The plot area and its world window: x from -1.2 to 1.2, y from -2 to 2, y upwards.
constexpr int kBlockViewLeft = 96;
constexpr int kBlockViewTop = 33;
constexpr int kBlockViewRight = 566;
constexpr int kBlockViewBottom = 177;
constexpr float kBlockWorldX = 1.2f;
constexpr float kBlockWorldY = 2;
constexpr float kTallestBar = 2;

struct WorldPoint {
    float x = 0, y = 0;
};

// The empty strip between neighbouring bars: wide for few cells, none from 8 cells on.
float barInset(int xCount, int yCount);

// The floor outline is drawn only while both counts are under 8 (more cells would crowd it).
bool floorOutlined(int xCount, int yCount);

// One bar on cell (x, y), both 1-based: its four floor corners, already moved in by the
// inset, and its height. Its top corners are the same points raised by `height`.
struct BarOutline {
    WorldPoint cell;  // the cell's own left corner, before the inset
    float dx = 0, dy = 0, inset = 0;
    WorldPoint left, front, right, back;
    float height = 0;  // |h|, what the box is drawn with
    float signedHeight = 0;
};
BarOutline barOutline(int x, int y, int xCount, int yCount, float value, float rangeMax);

// The bar height of a value: value x 2 / rangeMax, worked in double precision so that neither
// the smallest nor the largest rangeMax of single precision overflows; 0 when rangeMax is 0.
float barHeight(float value, float rangeMax);

// Where the three visible faces are filled from: front-left, front-right and top.
struct FaceSeeds {
    WorldPoint frontLeft, frontRight, top;
};
FaceSeeds faceSeeds(const BarOutline& bar);

// Bars whose front faces are shallower than this are not painted in front; the top always is.
constexpr float kFlatBar = 0.02f;

// The largest magnitude of the grid's cells 1..xCount x 1..yCount (0 for none).
float largestMagnitude(const formats::GraphData& data);

// The value a height label stands for: rangeMax x k / 5, k = 1..5, without overflow.
float heightLabelValue(float rangeMax, int k);

// The counts as the chart draws them: 0 ... 20 each.
int drawnCount(int count);

}  // namespace veldris::graph
