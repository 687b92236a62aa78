// The pie's wedges, fills and legend rows worked out from the items.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "graph/PieGeometry.h"

namespace veldris::graph {
namespace {

// Feeds small item lists to the pie layout and checks the angles, pixel points and legend rows
// that come back. The helper appends values at the running count, so the list's length becomes the
// item count and an empty list gives an empty data set. Angles are in radians from 0 to 6.28318,
// and a drawn wedge gives up 0.0002 at both ends as a gap. Shares go by magnitude, while the total
// keeps the signs.
formats::GraphData items(std::initializer_list<float> values) {
    formats::GraphData data;
    for (float v : values) data.itemValue[data.itemCount++] = v;
    return data;
}

TEST(PieGeometry, OneItemIsAWholeWedgeShiftedToTheLeft) {
    const PieLayout pie = pieLayout(items({1}));
    ASSERT_EQ(pie.count, 1);
    const PieWedge& w = pie.wedges[0];
    EXPECT_TRUE(w.drawn);
    EXPECT_TRUE(w.filled);
    EXPECT_DOUBLE_EQ(w.start, 0.0002);
    EXPECT_NEAR(w.end, 6.28298, 1e-4);
    EXPECT_NEAR(w.middle, std::numbers::pi, 1e-3);
    // The wedge's centre moves 5 pixels along its middle angle. A middle of pi moves it left to
    // 445, and the half wedge pointing up in the next test moves from 120 to 115.
    EXPECT_NEAR(w.centreX, 445, 1e-3);
    EXPECT_NEAR(w.centreY, 120, 1e-2);
    EXPECT_NEAR(w.seedX, 340, 1e-2);
    EXPECT_NEAR(w.seedY, 120, 1e-1);
    EXPECT_EQ(pie.legendTop, 14);
    EXPECT_EQ(pie.totalRow, 16);
    EXPECT_DOUBLE_EQ(pie.total, 1);
}

TEST(PieGeometry, OneAndMinusOneAreTwoEqualHalvesTotallingZero) {
    const PieLayout pie = pieLayout(items({1, -1}));
    const double half = 6.28318 / 2.00001;  // the sum is kept above 0 by 0.00001
    EXPECT_NEAR(pie.wedges[0].end + 0.0002, half, 1e-6);
    EXPECT_NEAR(pie.wedges[1].start - 0.0002, half, 1e-6);
    EXPECT_NEAR(pie.wedges[1].end - pie.wedges[1].start, pie.wedges[0].end - pie.wedges[0].start, 1e-9);
    EXPECT_TRUE(pie.wedges[0].filled && pie.wedges[1].filled);
    EXPECT_NEAR(pie.wedges[0].middle, std::numbers::pi / 2, 1e-4);  // the first half points up
    EXPECT_NEAR(pie.wedges[0].centreY, 115, 1e-3);
    EXPECT_DOUBLE_EQ(pie.total, 0);
}

TEST(PieGeometry, ZeroAndHairlineItemsHaveNoWedgeAndSmallOnesNoFill) {
    // 1/60 of the total or less stays unfilled; 0, and anything narrower than its two gaps,
    // has no wedge at all.
    const PieLayout pie = pieLayout(items({100, 0, 1, 0.001f, 1.5f}));
    // The sizes add up to 102.501, so the fill limit is about 1.71 and only 100 is above it. The
    // item of 0.001 spans about 0.00006 radians, less than the 0.0004 its two gaps take, while 1
    // spans about 0.06 and is drawn.
    EXPECT_TRUE(pie.wedges[0].drawn && pie.wedges[0].filled);
    EXPECT_FALSE(pie.wedges[1].drawn);
    EXPECT_FALSE(pie.wedges[1].filled);
    EXPECT_TRUE(pie.wedges[2].drawn);
    EXPECT_FALSE(pie.wedges[2].filled);
    EXPECT_FALSE(pie.wedges[3].drawn);
    EXPECT_TRUE(pie.wedges[4].drawn);
    EXPECT_FALSE(pie.wedges[4].filled);  // 1.5 of 102.5: less than 1/60
    for (int i = 0; i < 5; ++i) EXPECT_LT(pie.wedges[i].end, 6.28318) << i;
}

TEST(PieGeometry, LegendRowsAreCentredAroundRowFourteen) {
    struct Case {
        int count, top, total;
    };
    // The top row is 15 less half the count, rounded up. The total follows after one blank row: 3
    // items fill rows 13 to 15 and the total is on 17. With 20 items, rows 5 to 24 are full, so
    // the total moves up to row 25, directly below them.
    for (const Case& c : {Case{0, 15, 16}, Case{1, 14, 16}, Case{2, 14, 17}, Case{3, 13, 17}, Case{10, 10, 21},
                          Case{18, 6, 25}, Case{19, 5, 25}, Case{20, 5, 25}}) {
        EXPECT_EQ(pieLegendTop(c.count), c.top) << c.count;
        EXPECT_EQ(pieTotalRow(c.count), c.total) << c.count;
    }
}

TEST(PieGeometry, NoItemsDivideByNothing) {
    const PieLayout pie = pieLayout(items({}));
    EXPECT_EQ(pie.count, 0);
    EXPECT_DOUBLE_EQ(pie.total, 0);
}

TEST(PieGeometry, TheLargestValuesStillShareTheTurnAndSumWithoutOverflow) {
    const float big = std::numeric_limits<float>::max();
    formats::GraphData data;
    data.itemCount = 20;
    for (int i = 0; i < 20; ++i) data.itemValue[i] = i % 2 ? -big : big;
    data.itemValue[19] = big;  // eleven of the largest and nine of its negative
    const PieLayout pie = pieLayout(data);
    for (int i = 0; i < 20; ++i) {
        const PieWedge& w = pie.wedges[i];
        EXPECT_TRUE(w.drawn && w.filled) << i;
        EXPECT_NEAR(w.end - w.start, 6.28318 / 20 - 0.0004, 1e-6) << i;
        EXPECT_TRUE(std::isfinite(w.centreX) && std::isfinite(w.seedY)) << i;
    }
    // Eleven less nine leaves two of the largest value. That is beyond single precision, so the
    // total has to be summed in double.
    EXPECT_DOUBLE_EQ(pie.total, 2.0 * big);
}

TEST(PieGeometry, TheSmallestValuesAreTooNarrowToShow) {
    const PieLayout pie = pieLayout(items({std::numeric_limits<float>::denorm_min(), -1e-38f}));
    EXPECT_FALSE(pie.wedges[0].drawn);
    EXPECT_FALSE(pie.wedges[1].drawn);
}

}  // namespace
}  // namespace veldris::graph
