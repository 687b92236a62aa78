// Circles, ellipses, arcs and wedges.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <ostream>
#include <string>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::litBounds;
using test::litCount;
using test::rawPixel;

constexpr double kPi = std::numbers::pi;

using test::graphics;

// Every lit pixel has a lit 8-neighbour (the outline has no isolated pixels), or a single
// pixel is lit.
bool connected(const ScreenDevice& screen) {
    // An empty screen passes too, so a test that needs something drawn must check that as well.
    // Two separate lines would also pass, since no path between them is looked for.
    if (litCount(screen) <= 1) return true;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < test::screenWidth(screen); ++x) {
            if (!rawPixel(screen, x, y)) continue;
            bool neighbour = false;
            // The position is tested against the screen edges before it is read, and `dx || dy`
            // leaves out the pixel itself, which would otherwise be its own neighbour.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && x + dx >= 0 && y + dy >= 0 && y + dy < 200 &&
                        x + dx < test::screenWidth(screen) && rawPixel(screen, x + dx, y + dy))
                        neighbour = true;
            if (!neighbour) return false;
        }
    return true;
}

TEST(Curves, RadiusTenWithoutAspectIs21WideAnd9HighInTheTwoColourMode) {
    ScreenDevice screen = graphics();
    screen.drawEllipse(320, 100, 10, 1);
    const test::Bounds b = litBounds(screen);
    // 10 pixels on either side and the centre column.
    EXPECT_EQ(b.width(), 21);
    EXPECT_EQ(b.height(), 9);  // vertical radius 10 x 107/256 = 4.18 -> 4
    EXPECT_EQ(b.x1, 310);
    EXPECT_EQ(b.y1, 96);
    // The ends of both axes are lit and the centre is dark: an outline, not a disc.
    EXPECT_EQ(rawPixel(screen, 330, 100), 1);
    EXPECT_EQ(rawPixel(screen, 320, 96), 1);
    EXPECT_EQ(rawPixel(screen, 320, 100), 0);
}

TEST(Curves, FourColourModeDefaultAspectIs213Over256) {
    ScreenDevice screen = graphics(1);
    screen.drawEllipse(160, 100, 10, 2);
    const test::Bounds b = litBounds(screen);
    EXPECT_EQ(b.width(), 21);
    EXPECT_EQ(b.height(), 17);  // 10 x 213/256 = 8.3 -> 8
    // The rightmost point, 160 + 10, must carry the colour asked for, not merely be lit.
    EXPECT_EQ(screen.getPixel(170, 100), 2);
}

// The sizes are those of the lit pixels, twice a radius plus one.
struct AspectCase {
    double radius;
    double aspect;
    int width, height;
};

class CurvesAspectTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(CurvesAspectTest, BelowOneShrinksTheVerticalRadiusFromOneOnTheHorizontal) {
    const AspectCase c = GetParam();
    ScreenDevice screen = graphics();
    // Up to aspect 1 the radius is the horizontal one, above it the vertical one. Radius 10 with
    // aspect 2.0 gives 10 / 2 = 5 across, so 11 wide and 21 high.
    screen.drawEllipse(320, 100, c.radius, 1, std::nullopt, std::nullopt, c.aspect);
    const test::Bounds b = litBounds(screen);
    EXPECT_EQ(b.width(), c.width);
    EXPECT_EQ(b.height(), c.height);
    // Radius 0 lights one pixel, which `connected` accepts.
    EXPECT_TRUE(connected(screen));
}

// 90 x 107/256 = 37.6 -> 38 gives a height of 77, and 60 x 0.3 = 18 gives a width of 37.
INSTANTIATE_TEST_SUITE_P(Aspects, CurvesAspectTest,
                         ::testing::Values(AspectCase{10, 1.0, 21, 21}, AspectCase{10, 0.5, 21, 11},
                                           AspectCase{10, 2.0, 11, 21}, AspectCase{40, 0.25, 81, 21},
                                           AspectCase{40, 4.0, 21, 81}, AspectCase{10, 0.0, 21, 1},
                                           AspectCase{90, 107.0 / 256, 181, 77}, AspectCase{0, 1.0, 1, 1},
                                           // steps of 1/256: 0.3 -> 77/256, radius 50 -> 15.04
                                           AspectCase{50, 0.3, 101, 31}, AspectCase{60, 1.0 / 0.3, 37, 121}));

TEST(Curves, EllipseIsSymmetricAndClosed) {
    ScreenDevice screen = graphics();
    screen.drawEllipse(320, 100, 150, 1, std::nullopt, std::nullopt, 0.45);
    // The ranges reach past the radii of 150 and 67, so stray pixels outside the outline are
    // compared with their mirror images too.
    for (int dy = -80; dy <= 80; ++dy)
        for (int dx = 0; dx <= 160; ++dx) {
            const int v = rawPixel(screen, 320 + dx, 100 + dy);
            ASSERT_EQ(rawPixel(screen, 320 - dx, 100 + dy), v);
            ASSERT_EQ(rawPixel(screen, 320 + dx, 100 - dy), v);
        }
    EXPECT_TRUE(connected(screen));
    const int outline = litCount(screen);
    // A gap in the outline would let the fill out to the corner and to the rows above the ellipse,
    // which the next checks expect dark.
    screen.floodFill(320, 100, 1);
    EXPECT_EQ(rawPixel(screen, 0, 0), 0);
    EXPECT_EQ(rawPixel(screen, 320, 10), 0);
    // The inside holds about pi x 150 x 67 = 31,600 pixels, so 10,000 more shows that the fill
    // spread well beyond its start.
    EXPECT_GT(litCount(screen), outline + 10000);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 30), 0);
}

TEST(Curves, ManySizesGiveClosedOutlines) {
    for (int r = 1; r <= 40; r += 3)
        for (const double aspect : {0.1, 0.42, 1.0, 3.0}) {
            ScreenDevice screen = graphics();
            screen.drawEllipse(320, 100, r, 1, std::nullopt, std::nullopt, aspect);
            ASSERT_TRUE(connected(screen)) << r << " " << aspect;
            // Taken before the fill, because afterwards the lit pixels reach the edges of the
            // screen.
            const test::Bounds outline = litBounds(screen);
            // Filling the outside leaves exactly the inside unlit, all of it within the outline.
            screen.floodFill(0, 0, 1);
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 640; ++x)
                    if (!rawPixel(screen, x, y)) {
                        // The comparison is strict: an unlit pixel in the outermost row or column
                        // of the outline still belongs to the outside, so the fill should have
                        // reached it.
                        ASSERT_TRUE(x > outline.x1 && x < outline.x2 && y > outline.y1 && y < outline.y2)
                            << r << " " << aspect << " leaks at " << x << "," << y;
                    }
            // With a radius of 0 the ellipse is a line through the centre, which is then lit. From
            // a size of 3 on, the centre lies inside and must stay dark.
            if (outline.width() > 2 && outline.height() > 2) {
                EXPECT_EQ(rawPixel(screen, 320, 100), 0) << r << " " << aspect;
            }
        }
}

TEST(Curves, ArcDrawsFromStartToEndCounterClockwiseWithBothEndPoints) {
    ScreenDevice screen = graphics();
    screen.drawEllipse(320, 100, 50, 1, 0.0, kPi / 2, 1.0);
    EXPECT_EQ(rawPixel(screen, 370, 100), 1);  // three o'clock
    EXPECT_EQ(rawPixel(screen, 320, 50), 1);   // twelve o'clock
    // Column 320 and row 100 hold the two end points, so the halves that must be dark stop at
    // column 319 and start at row 101.
    EXPECT_EQ(litCount(screen, 0, 0, 319, 199), 0);
    EXPECT_EQ(litCount(screen, 0, 101, 639, 199), 0);
    EXPECT_TRUE(connected(screen));
    EXPECT_EQ(rawPixel(screen, 320, 100), 0);  // no radius lines
}

TEST(Curves, ArcFromStartBeyondEndWrapsThroughThreeOClock) {
    ScreenDevice screen = graphics();
    // From six o'clock through three to twelve. An arc drawn the other way round would light the
    // left half.
    screen.drawEllipse(320, 100, 50, 1, 3 * kPi / 2, kPi / 2, 1.0);
    EXPECT_EQ(rawPixel(screen, 370, 100), 1);
    EXPECT_EQ(rawPixel(screen, 320, 50), 1);
    EXPECT_EQ(rawPixel(screen, 320, 150), 1);
    EXPECT_EQ(litCount(screen, 0, 0, 319, 199), 0);
}

TEST(Curves, ArcEndPointsOnAFlatEllipse) {
    ScreenDevice screen = graphics();
    screen.drawEllipse(320, 100, 100, 1, kPi / 4, 3 * kPi / 4);  // default aspect: vertical radius 42
    // Each radius is scaled by itself: 100 x 0.707 -> 71 across and 42 x 0.707 = 29.7 -> 30 up, so
    // on the screen the end point does not lie on a 45 degree line.
    const int ex = static_cast<int>(std::nearbyint(100 * std::cos(kPi / 4)));
    const int ey = static_cast<int>(std::nearbyint(42 * std::sin(kPi / 4)));
    EXPECT_EQ(rawPixel(screen, 320 + ex, 100 - ey), 1);
    EXPECT_EQ(rawPixel(screen, 320 - ex, 100 - ey), 1);
    EXPECT_EQ(rawPixel(screen, 320, 58), 1);
    // The end points lie on row 70. Two rows of slack are left, and from row 73 down all must be
    // dark.
    EXPECT_EQ(litCount(screen, 0, 100 - ey + 3, 639, 199), 0);
}

TEST(Curves, NegativeAnglesAddRadiusLines) {
    ScreenDevice screen = graphics();
    // The size of the angle gives the direction and its sign asks for the line. 0.0001 radians
    // moves the end by 0.005 pixels, so the line lies on row 100.
    screen.drawEllipse(320, 100, 50, 1, -0.0001, kPi / 2, 1.0);  // start negative: one line
    EXPECT_EQ(rawPixel(screen, 320, 100), 1);
    for (int x = 320; x <= 370; ++x) EXPECT_EQ(rawPixel(screen, x, 100), 1) << x;
    EXPECT_EQ(litCount(screen, 321, 51, 639, 99) > 0, true);
    // Row 50 belongs to the arc and row 100 to the first line, so the rows between them would show
    // a second one.
    for (int y = 51; y < 100; ++y) EXPECT_EQ(rawPixel(screen, 320, y), 0) << y;  // no second line
}

TEST(Curves, TwoNegativeAnglesDrawAClosedWedgeThatTileFillFills) {
    ScreenDevice screen = graphics();
    // The arc runs from 0.5 to 2.0, and a line from each end to the centre closes it.
    screen.drawEllipse(320, 100, 80, 1, -0.5, -2.0, 1.0);
    EXPECT_TRUE(connected(screen));
    // Points inside and outside the wedge, by angle and distance from the centre.
    auto at = [](double angle, double distance) {
        return std::pair<int, int>{static_cast<int>(std::lround(320 + distance * std::cos(angle))),
                                   static_cast<int>(std::lround(100 - distance * std::sin(angle)))};
    };
    // 1.25 is halfway between the two angles. 3.5 lies outside them, and distance 95 lies beyond
    // the arc of radius 80.
    const auto inside = at(1.25, 40);
    const auto outside = at(3.5, 40);
    const auto beyond = at(1.25, 95);
    const int outline = litCount(screen);
    // A tile with all bits set lights every pixel it covers, so the lit count afterwards measures
    // the area.
    screen.tileFill(inside.first, inside.second, std::string(8, '\xFF'));
    EXPECT_EQ(rawPixel(screen, inside.first, inside.second), 1);
    EXPECT_EQ(rawPixel(screen, outside.first, outside.second), 0);
    EXPECT_EQ(rawPixel(screen, beyond.first, beyond.second), 0);
    EXPECT_EQ(rawPixel(screen, 0, 0), 0);
    // A sector of 1.5 radians of radius 80 is about 4800 pixels.
    const int filled = litCount(screen) - outline;
    // Half of 80 x 80 x 1.5 is 4800. The pixels of the outline are taken off, so the result is a
    // little lower, while a leak would go far over the upper limit.
    EXPECT_GT(filled, 4000);
    EXPECT_LT(filled, 5200);
}

struct AngleCase {
    double angle;
    bool legal;
};

// Nine digits tell a whole turn from the next larger single-precision number. With the usual six
// both would print as 6.28319.
void PrintTo(const AngleCase& c, std::ostream* out) { *out << std::setprecision(9) << c.angle; }

class CurvesAngleTest : public ::testing::TestWithParam<AngleCase> {};

// Angles are single-precision numbers: one whose size is 2 pi as such a number is a whole turn,
// anything larger is an illegal function call, whatever its sign, as a start or as an end.
TEST_P(CurvesAngleTest, AnglesBeyondAWholeTurnAreRefused) {
    const AngleCase c = GetParam();
    ScreenDevice circle = graphics();
    circle.drawEllipse(320, 100, 50, 1, std::nullopt, std::nullopt, 1.0);
    const int fullCircle = litCount(circle);

    ScreenDevice asEnd = graphics();
    ScreenDevice asStart = graphics();
    if (!c.legal) {
        test::expectDeviceError(5, [&] { asEnd.drawEllipse(320, 100, 50, 1, 0.0, c.angle, 1.0); });
        test::expectDeviceError(5, [&] { asStart.drawEllipse(320, 100, 50, 1, c.angle, kPi, 1.0); });
        // An angle is refused before anything is drawn.
        EXPECT_EQ(litCount(asEnd), 0);
        EXPECT_EQ(litCount(asStart), 0);
        return;
    }
    // From 0 to a whole turn is the whole circle (a radius line too for a negative angle).
    asEnd.drawEllipse(320, 100, 50, 1, 0.0, c.angle, 1.0);
    // Row 100 is left out since a radius line may lie on it. The allowance of 4 makes up for the
    // pixels the circle itself has there.
    EXPECT_GE(litCount(asEnd, 0, 0, 639, 99) + litCount(asEnd, 0, 101, 639, 199), fullCircle - 4) << c.angle;
    // Column 345 is halfway to three o'clock, where nothing but a radius line can light a pixel.
    EXPECT_EQ(rawPixel(asEnd, 345, 100), c.angle < 0 ? 1 : 0) << c.angle;
    // From a whole turn to pi is the upper half, as from 0.
    asStart.drawEllipse(320, 100, 50, 1, c.angle, kPi, 1.0);
    // An unbroken upper half crosses about 100 columns, so a count of 60 or less means that a good
    // part is missing.
    EXPECT_GT(litCount(asStart, 0, 0, 639, 99), 60) << c.angle;
    EXPECT_EQ(litCount(asStart, 0, 101, 639, 199), 0) << c.angle;
}

// As a single-precision number 2 pi becomes 6.28318548, a little more than the double 6.28318531,
// so both are accepted as a whole turn.
const float kTurn = static_cast<float>(2 * kPi);
// The step is taken between floats, about 0.0000005. A step between doubles would round back to
// the whole turn.
const double kJustOver = std::nextafter(kTurn, 7.0f);

// 6.28318 lies just below the limit and 6.2832 just above it. Each size comes with both signs,
// apart from 4 pi.
INSTANTIATE_TEST_SUITE_P(Angles, CurvesAngleTest,
                         ::testing::Values(AngleCase{2 * kPi, true}, AngleCase{-2 * kPi, true}, AngleCase{kTurn, true},
                                           AngleCase{-kTurn, true}, AngleCase{6.28318, true}, AngleCase{-6.28318, true},
                                           AngleCase{kJustOver, false}, AngleCase{-kJustOver, false},
                                           AngleCase{6.2832, false}, AngleCase{-6.2832, false}, AngleCase{7.0, false},
                                           AngleCase{-7.0, false}, AngleCase{4 * kPi, false}, AngleCase{1e30, false},
                                           AngleCase{-1e30, false}));

TEST(Curves, RadiusUnderAWorldWindowIsInWorldXUnits) {
    ScreenDevice screen = graphics();
    screen.setWorldWindow(0, 0, 63.9, 19.9, true);  // x scale 639 / 63.9 = 10 pixels a unit
    // 2 units x 10 = 20 pixels, so the ellipse is 41 wide. The centre 32 x 10 = 320 puts its left
    // edge at 300.
    screen.drawEllipse(32, 10, 2, 1, std::nullopt, std::nullopt, 1.0);
    const test::Bounds b = litBounds(screen);
    EXPECT_EQ(b.width(), 41);
    EXPECT_EQ(b.height(), 41);
    EXPECT_EQ(b.x1, 300);
}

TEST(Curves, ClippedEllipsesAndFailures) {
    ScreenDevice screen = graphics();
    // Three quarters of the circle lie at negative positions. They must be dropped without an
    // error while the rest is drawn.
    screen.drawEllipse(0, 0, 30, 1, std::nullopt, std::nullopt, 1.0);
    EXPECT_EQ(rawPixel(screen, 30, 0), 1);
    EXPECT_EQ(rawPixel(screen, 0, 30), 1);
    // Passes by not raising an error.
    screen.drawEllipse(5000, 5000, 30, 1);  // wholly outside
    test::expectDeviceError(5, [&] { screen.drawEllipse(100, 100, -3, 1); });
    // In mode 0, the text mode, the same call fails although its radius is a legal one.
    screen.setScreenMode(0);
    test::expectDeviceError(5, [&] { screen.drawEllipse(100, 100, 3, 1); });
}

}  // namespace
}  // namespace veldris::platform
