// The block diagram's floor cells, bar corners, face seeds and heights in world units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/ThreeDGeometry.h"

namespace veldris::graph {
namespace {

// Checks the block diagram's arithmetic in world units, where y grows upwards and the floor is a
// diamond from (0, 0) at the back to (0, -2) at the front. The counts give the inset, the inset
// and cell give the bar's corners, and the corners and height give the points inside its faces.
// Heights are scaled so that the table's largest magnitude becomes 2 units. This helper compares
// both coordinates within 1e-6 and names the point in a failure.
void expectPoint(WorldPoint p, float x, float y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
}

TEST(ThreeDGeometry, TheInsetNarrowsWithTheCounts) {
    struct Case {
        int x, y;
        float inset;
    };
    // The larger of the two counts decides: up to 4 gives 0.1, 5 to 7 gives 0.05, and from 8 on
    // there is no inset. The floor's outline stops at the same limit of 8.
    for (const Case& c : {Case{1, 1, 0.1f}, Case{4, 4, 0.1f}, Case{2, 4, 0.1f}, Case{5, 1, 0.05f}, Case{6, 3, 0.05f},
                          Case{3, 7, 0.05f}, Case{7, 7, 0.05f}, Case{8, 3, 0}, Case{3, 8, 0}, Case{20, 20, 0}})
        EXPECT_FLOAT_EQ(barInset(c.x, c.y), c.inset) << c.x << " x " << c.y;
    EXPECT_TRUE(floorOutlined(7, 7));
    EXPECT_FALSE(floorOutlined(8, 3));
    EXPECT_FALSE(floorOutlined(3, 8));
}

TEST(ThreeDGeometry, TheCellsOfATwoByTwoFloorRunFromTheBackCornerToTheFront) {
    // Cell (1, 1) touches the back corner (0, 0); cell (2, 2) the front corner (0, -2).
    const BarOutline back = barOutline(1, 1, 2, 2, 5, 10);
    expectPoint(back.cell, -0.5f, -0.5f, "left corner of cell 1,1");
    expectPoint(back.left, -0.4f, -0.5f, "L");
    expectPoint(back.front, 0, -0.9f, "F");
    expectPoint(back.right, 0.4f, -0.5f, "R");
    expectPoint(back.back, 0, -0.1f, "K");
    EXPECT_FLOAT_EQ(back.height, 1);

    const BarOutline front = barOutline(2, 2, 2, 2, -10, 10);
    expectPoint(front.cell, -0.5f, -1.5f, "left corner of cell 2,2");
    expectPoint({front.cell.x + front.dy, front.cell.y - front.dy}, 0, -2, "the floor's front corner");
    // The sign is kept apart from the height used for drawing, so -10 of 10 stands 2 units high
    // like 10 would.
    EXPECT_FLOAT_EQ(front.signedHeight, -2);
    EXPECT_FLOAT_EQ(front.height, 2);

    const BarOutline right = barOutline(1, 2, 2, 2, 0, 10);
    expectPoint({right.cell.x + right.dx + right.dy, right.cell.y + right.dx - right.dy}, 1, -1, "right corner");
    EXPECT_FLOAT_EQ(right.height, 0);
}

TEST(ThreeDGeometry, TheFaceSeedsLieInsideTheirFaces) {
    const BarOutline bar = barOutline(1, 1, 2, 2, 10, 10);  // L (-0.4,-0.5) F (0,-0.9) R (0.4,-0.5), 2 high
    const FaceSeeds seeds = faceSeeds(bar);
    // The midpoint of L and F is (-0.2, -0.7), raised by half the height of 2. The top's point is
    // the middle between L and R, raised by the full height.
    expectPoint(seeds.frontLeft, -0.2f, -0.7f + 1, "front-left");
    expectPoint(seeds.frontRight, 0.2f, -0.7f + 1, "front-right");
    expectPoint(seeds.top, 0, -0.5f + 2, "top");
}

TEST(ThreeDGeometry, HeightsAndTheirLabelsStaySoundAtTheLimitsOfSinglePrecision) {
    const float big = std::numeric_limits<float>::max();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Doubling the largest value before dividing would overflow to infinity, so the order of the
    // steps matters here.
    EXPECT_FLOAT_EQ(barHeight(big, big), 2);
    EXPECT_FLOAT_EQ(barHeight(-big, big), -2);
    EXPECT_FLOAT_EQ(barHeight(big / 2, big), 1);
    EXPECT_FLOAT_EQ(barHeight(tiny, tiny), 2);
    EXPECT_FLOAT_EQ(barHeight(-tiny, tiny), -2);
    // A table of zeros has a largest magnitude of 0, and the height must then be 0 and not the
    // result of 0 / 0.
    EXPECT_FLOAT_EQ(barHeight(0, 0), 0);
    EXPECT_FLOAT_EQ(heightLabelValue(big, 5), big);
    // Label n stands for n fifths of the largest value. The expected value divides first as well,
    // since four times the largest float overflows.
    EXPECT_FLOAT_EQ(heightLabelValue(big, 4), big / 5 * 4);
    EXPECT_FLOAT_EQ(heightLabelValue(10, 1), 2);
    EXPECT_FLOAT_EQ(heightLabelValue(tiny * 5, 1), tiny);
}

TEST(ThreeDGeometry, TheLargestMagnitudeCountsOnlyTheTable) {
    formats::GraphData data;
    data.xCount = 2;
    data.yCount = 3;
    data.gridValue[1][2] = -7;
    data.gridValue[0][1] = 5;
    // Only indices 0 to 1 by 0 to 2 belong to the table, so values left in the arrays outside the
    // counts must not change the scale.
    data.gridValue[2][0] = 100;  // beyond the rows
    data.gridValue[0][3] = 100;  // beyond the columns
    EXPECT_FLOAT_EQ(largestMagnitude(data), 7);
    data.xCount = 0;
    EXPECT_FLOAT_EQ(largestMagnitude(data), 0);
}

}  // namespace
}  // namespace veldris::graph
