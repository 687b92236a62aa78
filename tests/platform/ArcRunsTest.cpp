// Arcs are one unbroken run of the ellipse's own outline between their two end points, on
// round, flat and thin ellipses alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::rawPixel;

constexpr double kPi = std::numbers::pi;
// The centre of every shape here. With 100 rows above it, a vertical radius of 90 and its spare
// row still fit on the screen (rows 9 to 191).
constexpr int kCx = 320;
constexpr int kCy = 100;

// Lit pixels of the whole two-colour screen, counted in the video memory.
int litBits(const ScreenDevice& screen) {
    // One bit is one pixel in this mode, so counting bits needs no coordinates and also finds
    // pixels lit outside the area a test looks at.
    int n = 0;
    for (const std::uint8_t byte : screen.videoMemory()) n += std::popcount(byte);
    return n;
}

// The rectangle the shapes of a test lie in, one pixel to spare.
struct Area {
    int x1, y1, x2, y2;
};

// The number of 8-connected groups of lit pixels inside `area`.
int groups(const ScreenDevice& screen, const Area& area) {
    // Kept between calls so that the 128,000 marks are not allocated anew for each arc. They must
    // be cleared each time, or marks from the previous screen would hide groups.
    static std::vector<char> seen;
    seen.assign(640 * 200, 0);
    int count = 0;
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x) {
            // A lit pixel without a mark starts a new group. The search below marks all that it
            // reaches, so each group is counted once.
            if (!rawPixel(screen, x, y) || seen[static_cast<std::size_t>(y * 640 + x)]) continue;
            ++count;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[static_cast<std::size_t>(y * 640 + x)] = 1;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        // This must come before `seen` is indexed. It also means that two pieces
                        // joined just outside the area count as two groups.
                        if (nx < area.x1 || ny < area.y1 || nx > area.x2 || ny > area.y2) continue;
                        auto& mark = seen[static_cast<std::size_t>(ny * 640 + nx)];
                        if (mark || !rawPixel(screen, nx, ny)) continue;
                        // Marked when put on the stack, not when taken off, so a pixel with
                        // several lit neighbours enters it once.
                        mark = 1;
                        open.emplace_back(nx, ny);
                    }
            }
        }
    return count;
}

struct Shape {
    int radius;
    double aspect;
    int rx, ry;  // the radii the device makes of them
    // Radii 50 and 3 give columns 269 to 371 and rows 96 to 104.
    Area area() const { return {kCx - rx - 1, kCy - ry - 1, kCx + rx + 1, kCy + ry + 1}; }
};

// The parametric point of an angle, as the end points are placed.
std::pair<int, int> endPoint(const Shape& s, double t) {
    // Rows count downwards, so the sine is subtracted: for radii 50 and 3 a quarter turn gives
    // (320, 97).
    return {kCx + static_cast<int>(std::nearbyint(s.rx * std::cos(t))),
            kCy - static_cast<int>(std::nearbyint(s.ry * std::sin(t)))};
}

// GoogleTest finds this by argument-dependent lookup and names the shape with it when a case
// fails.
void PrintTo(const Shape& s, std::ostream* out) { *out << "radii " << s.rx << " and " << s.ry; }

class ArcRuns : public ::testing::TestWithParam<Shape> {};

// 21 starts and 7 sweeps make 147 arcs for each shape, all compared with one complete outline
// drawn on a screen of its own.
TEST_P(ArcRuns, EveryArcIsOneRunOfTheOutlineWithBothEndPoints) {
    const Shape s = GetParam();
    ScreenDevice whole = test::graphics();
    whole.drawEllipse(kCx, kCy, s.radius, 1, std::nullopt, std::nullopt, s.aspect);
    const Area area = s.area();
    for (double startDegrees = 0; startDegrees < 360; startDegrees += 17.3)
        for (const double sweepDegrees : {0.0, 1.7, 13.7, 89.0, 181.0, 250.0, 359.0}) {
            const double start = startDegrees * kPi / 180;
            // The end is brought back below a full turn: 346 + 89 degrees becomes 75, so the start
            // is the larger angle and the arc runs through 0. A sweep of 0 makes both angles
            // equal.
            const double end = std::fmod(startDegrees + sweepDegrees, 360.0) * kPi / 180;
            ScreenDevice arc = test::graphics();
            arc.drawEllipse(kCx, kCy, s.radius, 1, start, end, s.aspect);
            const auto a = endPoint(s, start);
            const auto b = endPoint(s, end);
            ASSERT_EQ(groups(arc, area), 1) << startDegrees << " + " << sweepDegrees;
            ASSERT_EQ(rawPixel(arc, a.first, a.second), 1) << startDegrees << " + " << sweepDegrees;
            ASSERT_EQ(rawPixel(arc, b.first, b.second), 1) << startDegrees << " + " << sweepDegrees;
            // Nothing but the outline and the two end points.
            ASSERT_EQ(litBits(arc), test::litCount(arc, area.x1, area.y1, area.x2, area.y2));
            for (int y = area.y1; y <= area.y2; ++y)
                for (int x = area.x1; x <= area.x2; ++x)
                    if (rawPixel(arc, x, y) && !rawPixel(whole, x, y)) {
                        // A rounded end point may fall beside the pixels of the outline, so these
                        // two places alone may be lit where the whole ellipse is dark.
                        ASSERT_TRUE((x == a.first && y == a.second) || (x == b.first && y == b.second))
                            << startDegrees << " + " << sweepDegrees << " at " << x << "," << y;
                    }
        }
}

TEST_P(ArcRuns, AnArcAndTheRestOfTheTurnCoverTheWholeOutline) {
    const Shape s = GetParam();
    ScreenDevice whole = test::graphics();
    whole.drawEllipse(kCx, kCy, s.radius, 1, std::nullopt, std::nullopt, s.aspect);
    // The second arc starts where the first one ends. For 4.0 and 0.5 the first arc runs through
    // angle 0, for the other pairs the second one does.
    for (const auto& [from, to] : {std::pair{0.3, 2.0}, std::pair{1.0, 5.5}, std::pair{4.0, 0.5}}) {
        ScreenDevice both = test::graphics();
        both.drawEllipse(kCx, kCy, s.radius, 1, from, to, s.aspect);
        both.drawEllipse(kCx, kCy, s.radius, 1, to, from, s.aspect);
        const Area area = s.area();
        for (int y = area.y1; y <= area.y2; ++y)
            for (int x = area.x1; x <= area.x2; ++x)
                if (rawPixel(whole, x, y)) {
                    ASSERT_EQ(rawPixel(both, x, y), 1) << from << " " << to << " at " << x << "," << y;
                }
    }
}

// Up to 1 the aspect shrinks the vertical radius, above 1 the horizontal one: 50 x 0.06 = 3 down,
// 90 / (90 / 11) = 11 across. Radii of 1 and 0 test outlines that are almost or wholly a line.
INSTANTIATE_TEST_SUITE_P(Shapes, ArcRuns,
                         ::testing::Values(Shape{50, 1.0, 50, 50}, Shape{50, 0.06, 50, 3}, Shape{11, 0.27, 11, 3},
                                           Shape{95, 95.0 / 300, 95, 30}, Shape{90, 90.0 / 11, 11, 90},
                                           Shape{300, 1.0 / 300, 300, 1}, Shape{60, 60.0, 1, 60}, Shape{7, 1.0, 7, 7},
                                           Shape{40, 0.0, 40, 0}));

TEST(ArcRuns, AWholeTurnAndAPointAreNotMistakenForEachOther) {
    ScreenDevice whole = test::graphics();
    whole.drawEllipse(kCx, kCy, 40, 1, std::nullopt, std::nullopt, 1.0);
    ScreenDevice nearlyWhole = test::graphics();
    // The gap is 40 x 0.0001 = 0.004 pixels wide, too small to leave a pixel dark.
    nearlyWhole.drawEllipse(kCx, kCy, 40, 1, 0.0, 2 * kPi - 0.0001, 1.0);
    EXPECT_EQ(nearlyWhole.dumpVideoMemory(), whole.dumpVideoMemory());
    ScreenDevice point = test::graphics();
    // Two pixels are allowed, as the end points may round to neighbouring ones.
    point.drawEllipse(kCx, kCy, 40, 1, 1.0, 1.0001, 1.0);
    EXPECT_LE(test::litCount(point), 2);
}

}  // namespace
}  // namespace veldris::platform
