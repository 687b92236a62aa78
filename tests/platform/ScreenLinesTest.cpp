// Pixels, lines with style masks, boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::litCount;
using test::rawPixel;

using test::graphics;

using Pixel = std::pair<int, int>;

// Takes its argument by value, so the caller's list keeps its walking order while the copy is
// sorted. Pairs compare by x and then y, which is the order litPixels returns, so the two vectors
// can be compared element by element.
std::vector<Pixel> sorted(std::vector<Pixel> pixels) {
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// The lit pixels of the two-colour screen, in (x, y) order.
std::vector<Pixel> litPixels(const ScreenDevice& screen) {
    std::vector<Pixel> pixels;
    // The outer loop runs over x and the inner over y, so the result is already sorted by
    // std::pair's ordering and callers sort only what they expect. The limits fit the 640 by 200
    // screen from graphics(), not the 320-wide one from graphics(1).
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 200; ++y)
            if (rawPixel(screen, x, y)) pixels.push_back({x, y});
    return pixels;
}

TEST(ScreenPixels, GetPixelOutsideTheScreenIsMinusOne) {
    ScreenDevice screen = graphics();
    // The coordinates tried here sit just past an edge, so an off-by-one in the range check shows.
    // The -1 must stay distinct from 0, which the last valid pixel (639, 199) gives when unlit.
    EXPECT_EQ(screen.getPixel(640, 10), -1);
    EXPECT_EQ(screen.getPixel(-1, 10), -1);
    EXPECT_EQ(screen.getPixel(0, 200), -1);
    EXPECT_EQ(screen.getPixel(639, 199), 0);
    screen.setPixel(640, 10, 1);  // outside: nothing happens
    EXPECT_EQ(litCount(screen), 0);
    // The same object now holds a 320-wide screen, so the limit has to follow the mode: 320, valid
    // a moment ago, must now give -1.
    screen = graphics(1);
    EXPECT_EQ(screen.getPixel(320, 10), -1);
    EXPECT_EQ(screen.getPixel(319, 10), 0);
}

TEST(ScreenPixels, FractionalCoordinatesRoundToTheNearestPixelHalvesToEven) {
    ScreenDevice screen = graphics();
    // A tie has to go down here and up in the next call, so neither plain truncation nor rounding
    // halves up would pass both: truncation would put 3.5 at 3, and rounding up would put 2.5 at
    // 3.
    screen.setPixel(2.5, 10.5, 1);  // -> (2, 10)
    screen.setPixel(3.5, 11.5, 1);  // -> (4, 12)
    screen.setPixel(7.4, 20.6, 1);  // -> (7, 21)
    EXPECT_EQ(rawPixel(screen, 2, 10), 1);
    EXPECT_EQ(rawPixel(screen, 4, 12), 1);
    EXPECT_EQ(rawPixel(screen, 7, 21), 1);
    EXPECT_EQ(litCount(screen), 3);
}

struct LineCase {
    int x1, y1, x2, y2;
    // The longer of the two spans plus one: (600, 10)-(40, 190) spans 560 across and 180 down, so
    // 561 pixels, and a single point gives 1.
    int pixels;
};

class ScreenLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScreenLineTest, IncludesBothEndPointsAndOnePixelPerStep) {
    const LineCase c = GetParam();
    // Each case is drawn on a fresh screen in both directions, and the expected values use min and
    // max so that they hold for either.
    for (const bool reversed : {false, true}) {
        ScreenDevice screen = graphics();
        if (reversed)
            screen.drawLine(c.x2, c.y2, c.x1, c.y1, 1);
        else
            screen.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
        EXPECT_EQ(rawPixel(screen, c.x1, c.y1), 1);
        EXPECT_EQ(rawPixel(screen, c.x2, c.y2), 1);
        EXPECT_EQ(litCount(screen), c.pixels);
        // The count alone would accept stray pixels that make up for missing ones. The bounds add
        // that nothing is lit outside the rectangle spanned by the end points.
        const test::Bounds b = test::litBounds(screen);
        EXPECT_EQ(b.x1, std::min(c.x1, c.x2));
        EXPECT_EQ(b.x2, std::max(c.x1, c.x2));
        EXPECT_EQ(b.y1, std::min(c.y1, c.y2));
        EXPECT_EQ(b.y2, std::max(c.y1, c.y2));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ScreenLineTest,
                         ::testing::Values(LineCase{10, 20, 10, 20, 1}, LineCase{0, 8, 639, 8, 640},
                                           LineCase{5, 0, 5, 199, 200}, LineCase{0, 0, 100, 100, 101},
                                           LineCase{0, 0, 10, 3, 11}, LineCase{20, 50, 17, 150, 101},
                                           LineCase{600, 10, 40, 190, 561}));

TEST(ScreenLines, ALineIsTheSamePixelsWhicheverWayRoundItIsDrawn) {
    // The fixed seed gives the same 200 lines on each run, so a failure can be repeated. The seed
    // is unsigned because the multiplication is meant to wrap, which would be undefined for a
    // signed type.
    unsigned seed = 1;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        // The result lies in 0 to range - 1. It is taken from the higher bits because the low bits
        // of a generator with a power-of-two modulus repeat after very short cycles.
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int n = 0; n < 200; ++n) {
        // Separate declarators are evaluated from left to right, so the four values are drawn in a
        // fixed order. Calling next inside drawLine's argument list would leave that order to the
        // compiler.
        const int x1 = next(640), y1 = next(200), x2 = next(640), y2 = next(200);
        ScreenDevice forward = graphics();
        forward.drawLine(x1, y1, x2, y2, 1);
        ScreenDevice backward = graphics();
        backward.drawLine(x2, y2, x1, y1, 1);
        // Comparing all of video memory catches a single differing pixel, ties included. The
        // assertion ends the test at the first mismatch and prints the end points needed to redraw
        // that line.
        ASSERT_EQ(forward.dumpVideoMemory(), backward.dumpVideoMemory()) << x1 << "," << y1 << " " << x2 << "," << y2;
        forward.drawLine(x2, y2, x1, y1, 0);  // erasing it the other way round leaves nothing
        ASSERT_EQ(litCount(forward), 0);
    }
}

TEST(ScreenLines, GentleLineHasOnePixelInEachColumnMovingSteadily) {
    ScreenDevice screen = graphics();
    // The row at column x is 0.3 * x rounded: column 2 is at 0.6 and goes to row 1. Column 5 is at
    // exactly 1.5 and stays on row 1, the side of the upper end, which is why row 1 has four
    // pixels.
    screen.drawLine(0, 0, 10, 3, 1);
    EXPECT_EQ(test::art(screen, 0, 0, 10, 3),
              "##.........\n"
              "..####.....\n"
              "......###..\n"
              ".........##\n");
}

struct StyleCase {
    std::uint16_t style;
    // The mask has 16 bits, so the string is the same 16 characters twice. The second half proves
    // that the mask starts again rather than running out.
    const char* lit;  // the first 32 pixels of the line
};

class ScreenLineStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ScreenLineStyleTest, MaskIsAppliedAlongTheLineBit15FirstAndRepeats) {
    const StyleCase c = GetParam();
    // Read in walking order: a level line from the second point given, whichever end that is;
    // an upright one from its upper end.
    ScreenDevice rightToLeft = graphics();
    rightToLeft.drawLine(0, 50, 31, 50, 1, c.style);
    ScreenDevice leftToRight = graphics();
    leftToRight.drawLine(31, 60, 0, 60, 1, c.style);
    ScreenDevice upwards = graphics();
    // Given from the lower end, unlike the line below it, yet both are read from y = 10 downwards,
    // because an upright line takes its mask from the top in either direction.
    upwards.drawLine(70, 41, 70, 10, 1, c.style);
    ScreenDevice downwards = graphics();
    downwards.drawLine(71, 10, 71, 41, 1, c.style);
    std::string r, l, u, d;
    for (int i = 0; i < 32; ++i) {
        // The index runs back from x = 31, where the mask begins. With 0x1000, bit 12 belongs to
        // step 3, so x = 28 is lit, and x = 12 after the repeat at step 19; in the upright lines
        // the same steps are y = 13 and y = 29.
        r += rawPixel(rightToLeft, 31 - i, 50) ? '1' : '0';
        l += rawPixel(leftToRight, i, 60) ? '1' : '0';
        u += rawPixel(upwards, 70, 10 + i) ? '1' : '0';
        d += rawPixel(downwards, 71, 10 + i) ? '1' : '0';
    }
    EXPECT_EQ(r, c.lit) << "from (31, 50), the second point given";
    EXPECT_EQ(l, c.lit) << "from (0, 60), the second point given";
    EXPECT_EQ(u, c.lit) << "from the upper end, the second point given";
    EXPECT_EQ(d, c.lit) << "from the upper end, the first point given";
}

INSTANTIATE_TEST_SUITE_P(Styles, ScreenLineStyleTest,
                         ::testing::Values(StyleCase{0xFFFF, "11111111111111111111111111111111"},
                                           StyleCase{0x8000, "10000000000000001000000000000000"},
                                           StyleCase{0x8080, "10000000100000001000000010000000"},
                                           StyleCase{0x1000, "00010000000000000001000000000000"},
                                           StyleCase{0xF0F0, "11110000111100001111000011110000"},
                                           StyleCase{0x0000, "00000000000000000000000000000000"}));

// Lines drawn both ways round from (10, 10) into every octant, each with a tie (a point exactly
// halfway between two pixels) at step 2, which must take the pixel on the start's side. The
// start is the upper end point; a level line (below) starts at the second point given.
struct OctantCase {
    // The other end of the line; the first is fixed at (10, 10) in the test body.
    int x2, y2;
    Pixel start;
    // The order matters, since the test picks elements 0 and 2 as the pixels a mask should light.
    // A case therefore needs at least three pixels.
    std::vector<Pixel> pixels;  // in walking order from the start
};

// gtest finds this overload by argument type and uses it to name the case in its messages; without
// it the struct would be shown as raw bytes.
void PrintTo(const OctantCase& c, std::ostream* out) { *out << "(10,10)-(" << c.x2 << "," << c.y2 << ")"; }

class ScreenLineOctantTest : public ::testing::TestWithParam<OctantCase> {};

TEST_P(ScreenLineOctantTest, WalksFromTheUpperEndAndTiesGoToTheStartsSide) {
    const OctantCase c = GetParam();
    for (const bool reversed : {false, true}) {
        ScreenDevice screen = graphics();
        ScreenDevice styled = graphics();
        if (reversed) {
            screen.drawLine(c.x2, c.y2, 10, 10, 1);
            // The mask 0xA000 has bits 15 and 13 set, which are steps 0 and 2. Step 2 is the
            // middle of these five-pixel lines and would be lit from either end, so it is step 0
            // that shows where the walk began.
            styled.drawLine(c.x2, c.y2, 10, 10, 1, 0xA000);
        } else {
            screen.drawLine(10, 10, c.x2, c.y2, 1);
            styled.drawLine(10, 10, c.x2, c.y2, 1, 0xA000);
        }
        // Equal vectors mean that the whole screen matches, so a pixel lit outside the line fails
        // as well as one put on the wrong side of a tie.
        EXPECT_EQ(litPixels(screen), sorted(c.pixels)) << c.x2 << "," << c.y2 << (reversed ? " reversed" : "");
        // Bits 15 and 13: the start pixel and the one two steps further on.
        EXPECT_EQ(litPixels(styled), sorted({c.pixels[0], c.pixels[2]})) << c.x2 << "," << c.y2;
        // Checks the table against itself: if a case listed its pixels from the wrong end, the
        // masked expectation above would be built from the wrong elements.
        EXPECT_EQ(c.pixels[0], c.start);
    }
}

// The same halfway value must resolve both ways depending on the start. The line to (11, 14) is at
// x = 10.5 on step 2 and takes 10, while the line to (11, 6) starts at x = 11, reaches 10.5 on
// step 2 and takes 11. Rounding by value alone, whether down, up or to even, cannot satisfy both.
INSTANTIATE_TEST_SUITE_P(Octants, ScreenLineOctantTest,
                         ::testing::Values(
                             // shallow, one pixel across over four steps: the tie at step 2 stays on the start's row
                             OctantCase{14, 11, {10, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 11}, {14, 11}}},
                             OctantCase{6, 11, {10, 10}, {{10, 10}, {9, 10}, {8, 10}, {7, 11}, {6, 11}}},
                             OctantCase{14, 9, {14, 9}, {{14, 9}, {13, 9}, {12, 9}, {11, 10}, {10, 10}}},
                             OctantCase{6, 9, {6, 9}, {{6, 9}, {7, 9}, {8, 9}, {9, 10}, {10, 10}}},
                             // steep: the tie stays in the start's column
                             OctantCase{11, 14, {10, 10}, {{10, 10}, {10, 11}, {10, 12}, {11, 13}, {11, 14}}},
                             OctantCase{9, 14, {10, 10}, {{10, 10}, {10, 11}, {10, 12}, {9, 13}, {9, 14}}},
                             OctantCase{11, 6, {11, 6}, {{11, 6}, {11, 7}, {11, 8}, {10, 9}, {10, 10}}},
                             OctantCase{9, 6, {9, 6}, {{9, 6}, {9, 7}, {9, 8}, {10, 9}, {10, 10}}},
                             // three across over four steps: 0, .75, 1.5 (tie), 2.25, 3
                             OctantCase{14, 13, {10, 10}, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 13}}},
                             OctantCase{6, 7, {6, 7}, {{6, 7}, {7, 8}, {8, 8}, {9, 9}, {10, 10}}},
                             OctantCase{13, 14, {10, 10}, {{10, 10}, {11, 11}, {11, 12}, {12, 13}, {13, 14}}},
                             OctantCase{7, 6, {7, 6}, {{7, 6}, {8, 7}, {8, 8}, {9, 9}, {10, 10}}},
                             // upright lines start at the top
                             OctantCase{10, 6, {10, 6}, {{10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}}},
                             OctantCase{10, 14, {10, 10}, {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14}}},
                             // the exact diagonal has no ties
                             OctantCase{6, 14, {10, 10}, {{10, 10}, {9, 11}, {8, 12}, {7, 13}, {6, 14}}}));

// The machine's BASIC walks a level line from the second point given: LINE (10,50)-(100,50)
// with the mask 8000 lights 20, 36, ..., 100; given from 100 to 10 it lights 10, 26, ..., 90.
TEST(ScreenLines, ALevelLineStartsAtTheSecondPointGiven) {
    struct Case {
        int x1, x2;
        std::uint16_t style;
        // Listed in ascending x, whatever the walking direction, because it is compared with
        // litPixels without being sorted.
        std::vector<int> lit;
    };
    // The cases with mask 0x0001 pin down the count of steps, since bit 0 is step 15. From 15 that
    // is x = 0; from 16 it is x = 1, and x = 0 is then step 16, where the mask begins again with
    // an unset bit.
    for (const Case& c :
         {Case{10, 100, 0x8000, {20, 36, 52, 68, 84, 100}}, Case{100, 10, 0x8000, {10, 26, 42, 58, 74, 90}},
          Case{6, 10, 0xA000, {8, 10}}, Case{10, 6, 0xA000, {6, 8}}, Case{0, 15, 0x0001, {0}},
          Case{15, 0, 0x0001, {15}}, Case{0, 16, 0x0001, {1}}}) {
        ScreenDevice screen = graphics();
        screen.drawLine(c.x1, 50, c.x2, 50, 1, c.style);
        std::vector<Pixel> expected;
        for (const int x : c.lit) expected.push_back({x, 50});
        EXPECT_EQ(litPixels(screen), expected) << c.x1 << " to " << c.x2;
        ScreenDevice solid = graphics();
        solid.drawLine(c.x1, 50, c.x2, 50, 1);
        // Without a mask the line has no gaps, so the direction affects only where the mask falls
        // and not which pixels belong to the line.
        EXPECT_EQ(litCount(solid), std::abs(c.x2 - c.x1) + 1);
    }
}

TEST(ScreenLines, ShallowLineWithATieKeepsTheStartsRow) {
    for (const bool reversed : {false, true}) {
        ScreenDevice screen = graphics();
        if (reversed)
            screen.drawLine(4, 11, 0, 10, 1);
        else
            screen.drawLine(0, 10, 4, 11, 1);
        // At x = 2 the line is at y = 10.5. Row 10 wins in both directions, because (0, 10) is the
        // upper end and so the start even when it is given second.
        EXPECT_EQ(litPixels(screen), sorted({{0, 10}, {1, 10}, {2, 10}, {3, 11}, {4, 11}}));
    }
}

struct PhaseCase {
    int x1, y1, x2, y2;
    std::uint16_t style;
    // May be listed in any order, since the test sorts it before comparing.
    std::vector<Pixel> lit;
};

// The coordinates are written before std::hex takes effect, so they appear in decimal and the mask
// in hexadecimal, as in the table of cases.
void PrintTo(const PhaseCase& c, std::ostream* out) {
    *out << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") style " << std::hex << c.style;
}

class ScreenLinePhaseTest : public ::testing::TestWithParam<PhaseCase> {};

// Both directions are held to one list, so a level line fits here only if its mask looks the same
// from either end; other level lines depend on the order of their points.
TEST_P(ScreenLinePhaseTest, TheMaskStartsAtTheUpperEndWhicheverWayTheLineIsGiven) {
    const PhaseCase c = GetParam();
    ScreenDevice forward = graphics();
    forward.drawLine(c.x1, c.y1, c.x2, c.y2, 1, c.style);
    ScreenDevice backward = graphics();
    backward.drawLine(c.x2, c.y2, c.x1, c.y1, 1, c.style);
    EXPECT_EQ(litPixels(forward), sorted(c.lit));
    EXPECT_EQ(litPixels(backward), sorted(c.lit));
}

// Both ends are included, so run(5, 8, 5) gives four pixels, and x1 greater than x2 gives an empty
// list.
std::vector<Pixel> run(int x1, int x2, int y) {
    std::vector<Pixel> pixels;
    for (int x = x1; x <= x2; ++x) pixels.push_back({x, y});
    return pixels;
}

// Appends the parts in the order given and neither sorts nor removes duplicates; a pixel present
// in two parts would make the expected list longer than what litPixels can return.
std::vector<Pixel> joined(std::initializer_list<std::vector<Pixel>> parts) {
    std::vector<Pixel> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// With 0x8000 the lit pixels are steps 0, 16 and 32 from the start. For the steep line from (18,
// 3) to (20, 37), x moves 2 over 34 steps, so step 16 is at 18.94 and rounds to (19, 19), and step
// 32 is at 19.88 and rounds to (20, 35).
INSTANTIATE_TEST_SUITE_P(Phases, ScreenLinePhaseTest,
                         ::testing::Values(
                             // upright: from the top down
                             PhaseCase{30, 40, 30, 3, 0x8000, {{30, 3}, {30, 19}, {30, 35}}},
                             // steep, drawn upwards from the lower end: the mask still starts at the top
                             PhaseCase{20, 37, 18, 3, 0x8000, {{18, 3}, {19, 19}, {20, 35}}},
                             // shallow, running up to the right: the upper end is the right one
                             PhaseCase{3, 12, 37, 10, 0x8000, {{37, 10}, {21, 11}, {5, 12}}},
                             // the last bit of the mask falls on the last pixel only when the length fits
                             PhaseCase{0, 0, 15, 15, 0x0001, {{15, 15}}}, PhaseCase{0, 0, 16, 16, 0x0001, {{15, 15}}},
                             // a level line of 36 pixels whose mask ends where it began: four lit bits fall on 5-8,
                             // 21-24 and 37-40 from either end
                             PhaseCase{5, 5, 40, 5, 0xF000, joined({run(5, 8, 5), run(21, 24, 5), run(37, 40, 5)})}));

// A dotted box is four dotted lines: its upright sides start at their top corners, its level
// sides at the second corner given, so a box drawn the other way round has its level sides'
// dots in other columns unless their length fits the mask.
TEST(ScreenLines, DottedBoxSidesFollowTheLineRule) {
    auto box = [](bool reversed) {
        ScreenDevice screen = graphics();
        // The width of 42 steps is not a multiple of the 8 between dots of 0x8080, so the two
        // directions give different columns: 10, 18, ..., 50 from the left and 52, 44, ..., 12
        // from the right.
        const int x1 = 10, y1 = 20, x2 = 52, y2 = 41;
        // Each side ends at the corner where the next one begins, going clockwise on a screen
        // whose y grows downwards. Swapping the two ends of each side turns the direction without
        // changing the box.
        const int corners[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
        for (const auto& side : corners) {
            if (reversed)
                screen.drawLine(side[2], side[3], side[0], side[1], 1, 0x8080);
            else
                screen.drawLine(side[0], side[1], side[2], side[3], 1, 0x8080);
        }
        return screen;
    };
    // Clockwise the top runs from 52 and the bottom from 10; anticlockwise the other way.
    const std::pair<int, int> starts[] = {{52, 10}, {10, 52}};
    for (const bool reversed : {false, true}) {
        const ScreenDevice screen = box(reversed);
        // The bool serves as index 0 or 1, so the first pair of starting columns is the clockwise
        // one.
        const auto [top, bottom] = starts[reversed];
        std::vector<Pixel> expected;
        for (int k = 0; k <= 5; ++k) {
            // Steps inwards from whichever corner the side starts at. Six dots fit, as the last is
            // 40 steps along and the next would be at 48, past the far corner.
            expected.push_back({top + (top == 10 ? 8 * k : -8 * k), 20});
            expected.push_back({bottom + (bottom == 10 ? 8 * k : -8 * k), 41});
        }
        // The upright sides have the same dots in both directions, since they start at y = 20
        // either way; the next dot would be at 44, below the box's last row, 41.
        for (const int y : {20, 28, 36}) expected.insert(expected.end(), {{10, y}, {52, y}});
        std::sort(expected.begin(), expected.end());
        // The corner where the top side starts, (52, 20) or (10, 20), is also the first dot of an
        // upright side and so was added twice. std::unique drops only neighbouring duplicates,
        // hence the sort before it.
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(litPixels(screen), expected) << (reversed ? "anticlockwise" : "clockwise");
    }
}

TEST(ScreenLines, StyleZeroBitsLeaveThePixelAsItWas) {
    ScreenDevice screen = graphics();
    screen.fillBox(0, 0, 639, 199, 1);
    // Drawing in colour 0 on a lit screen separates skipping a pixel from writing 0 to it. The
    // mask 0x8080 has four set bits over 32 pixels, so four go dark and 28 must stay lit.
    screen.drawLine(0, 50, 31, 50, 0, 0x8080);
    EXPECT_EQ(litCount(screen, 0, 50, 31, 50), 28);
}

TEST(ScreenLines, LinesFarOutsideTheScreenAreClipped) {
    ScreenDevice screen = graphics();
    screen.drawLine(-100000, 50, 100000, 50, 1);
    EXPECT_EQ(litCount(screen, 0, 50, 639, 50), 640);
    EXPECT_EQ(litCount(screen), 640);
    screen.clearScreen();
    // Both spans are 400, so the line passes through (0, 0) and leaves the screen after (199,
    // 199). Clipping must keep it on the exact diagonal.
    screen.drawLine(-100, -100, 300, 300, 1);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(rawPixel(screen, i, i), 1);
    EXPECT_EQ(litCount(screen), 200);
    screen.clearScreen();
    // The line crosses the screen's rows, but its x stays at -10 or less, so a test on y alone
    // would not reject it.
    screen.drawLine(-5000, -5000, -10, 300, 1);  // wholly outside
    EXPECT_EQ(litCount(screen), 0);
}

TEST(ScreenLines, ClippingKeepsThePixelsOfTheWholeLine) {
    ScreenDevice whole = graphics();
    whole.drawLine(3, 190, 617, 11, 1, 0xE4E4);
    ScreenDevice clipped = graphics();
    // The first point is moved back by four more spans of (614, -179), to (-2453, 906), so the
    // line is five times as long on the same slope. Both lines have (617, 11) as their upper end,
    // so they walk from the same pixel and settle ties alike.
    clipped.drawLine(3 - 614 * 4, 190 + 179 * 4, 617, 11, 1, 0xFFFF);  // same slope, starting far away
    for (int x = 3; x <= 617; ++x)
        for (int y = 11; y <= 190; ++y)
            if (rawPixel(whole, x, y)) {
                // The check goes one way only: each pixel lit in the masked line must be lit in
                // the solid one. The solid line also fills the mask's gaps, so comparing whole
                // screens would fail.
                ASSERT_EQ(rawPixel(clipped, x, y), 1) << x << "," << y;
            }
}

TEST(ScreenLines, FourColourModeDrawsInItsColours) {
    ScreenDevice screen = graphics(1);
    screen.drawLine(0, 0, 319, 0, 2);
    screen.drawLine(0, 1, 319, 1, 3);
    EXPECT_EQ(screen.getPixel(0, 0), 2);
    EXPECT_EQ(screen.getPixel(319, 0), 2);
    EXPECT_EQ(screen.getPixel(160, 1), 3);
    // Four pixels share a byte at two bits each, so colour 2 (binary 10) repeated gives 0xAA and
    // colour 3 gives 0xFF. Row 1 is read at offset 8192, because odd rows are kept in a separate
    // bank from even ones.
    EXPECT_EQ(screen.videoMemory()[0], 0xAA);
    EXPECT_EQ(screen.videoMemory()[8192], 0xFF);
}

TEST(ScreenBoxes, CornersAreInclusiveInEitherOrder) {
    for (const bool swapped : {false, true}) {
        ScreenDevice screen = graphics();
        if (swapped)
            screen.fillBox(109, 59, 10, 20, 1);
        else
            screen.fillBox(10, 20, 109, 59, 1);
        // Columns 10 to 109 are 100 and rows 20 to 59 are 40, both ends counted. The second count,
        // limited to the box, shows that all of those pixels lie inside it.
        EXPECT_EQ(litCount(screen), 100 * 40);
        EXPECT_EQ(litCount(screen, 10, 20, 109, 59), 100 * 40);
        ScreenDevice outline = graphics();
        if (swapped)
            outline.drawBox(109, 20, 10, 59, 7);
        else
            outline.drawBox(10, 20, 109, 59, 7);
        // The level sides take 100 pixels each, corners included, which leaves 38 of the 40 rows
        // for each upright side. Colour 7 must still light pixels on the two-colour screen, where
        // they read back as 1.
        EXPECT_EQ(litCount(outline), 2 * 100 + 2 * 38);
        EXPECT_EQ(rawPixel(outline, 10, 20), 1);
        EXPECT_EQ(rawPixel(outline, 109, 59), 1);
        EXPECT_EQ(litCount(outline, 11, 21, 108, 58), 0);
    }
}

TEST(ScreenBoxes, ClearingTheStatusRowClearsExactlyPixelRows0To7) {
    ScreenDevice screen = graphics();
    screen.fillBox(0, 0, 639, 199, 1);
    screen.fillBox(0, 0, 639, 7, 0);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 7), 0);
    EXPECT_EQ(litCount(screen, 0, 8, 639, 199), 640 * 192);
}

TEST(ScreenBoxes, BoxesPartlyOffTheScreenAreClipped) {
    ScreenDevice screen = graphics();
    screen.fillBox(-10, -10, 5, 5, 1);
    // Only columns and rows 0 to 5 are on the screen, which makes 6 * 6 pixels.
    EXPECT_EQ(litCount(screen), 36);
    screen.drawBox(630, 190, 700, 300, 1);
    // The top and left sides show 10 pixels each and share the corner (630, 190). The other two
    // sides lie off the screen and must not be drawn along its edge instead, which would raise the
    // count.
    EXPECT_EQ(litCount(screen, 600, 150, 639, 199), 10 + 10 - 1);
    screen.fillBox(1000, 0, 2000, 10, 1);  // wholly outside
    EXPECT_EQ(litCount(screen), 36 + 19);
}

TEST(ScreenBoxes, SmallBoxesAtEveryBitOffsetTouchOnlyTheirPixels) {
    // With eight pixels to a byte, these starts and widths cover runs within one byte, runs that
    // end on a byte boundary and runs over three bytes, such as x = 7 with w = 12, which covers 7
    // to 18.
    for (int x = 0; x < 16; ++x) {
        for (int w = 1; w <= 12; ++w) {
            ScreenDevice screen = graphics();
            screen.fillBox(x, 3, x + w - 1, 3, 1);
            ASSERT_EQ(litCount(screen), w) << x << " " << w;
            // Together with the total above, this proves that the lit pixels are exactly the box:
            // w are lit on the screen and the same w lie inside it.
            ASSERT_EQ(litCount(screen, x, 3, x + w - 1, 3), w) << x << " " << w;
        }
    }
}

TEST(ScreenBoxes, FourColourFillBoxUsesTheColour) {
    ScreenDevice screen = graphics(1);
    screen.fillBox(1, 0, 6, 0, 1);
    // The leftmost pixel is in the highest two bits. 0x15 is 00 01 01 01, so pixel 0 is untouched
    // and 1 to 3 are filled; 0x54 is 01 01 01 00, so 4 to 6 are filled and 7 is untouched.
    EXPECT_EQ(screen.videoMemory()[0], 0x15);
    EXPECT_EQ(screen.videoMemory()[1], 0x54);
    EXPECT_EQ(screen.getPixel(0, 0), 0);
    EXPECT_EQ(screen.getPixel(6, 0), 1);
    EXPECT_EQ(screen.getPixel(7, 0), 0);
}

}  // namespace
}  // namespace veldris::platform
