// Pixels, lines with style masks, boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::litCount;
using test::rawPixel;

using test::graphics;

TEST(ScreenPixels, GetPixelOutsideTheScreenIsMinusOne) {
    ScreenDevice screen = graphics();
    EXPECT_EQ(screen.getPixel(640, 10), -1);
    EXPECT_EQ(screen.getPixel(-1, 10), -1);
    EXPECT_EQ(screen.getPixel(0, 200), -1);
    EXPECT_EQ(screen.getPixel(639, 199), 0);
    screen.setPixel(640, 10, 1);  // outside: nothing happens
    EXPECT_EQ(litCount(screen), 0);
    screen = graphics(1);
    EXPECT_EQ(screen.getPixel(320, 10), -1);
    EXPECT_EQ(screen.getPixel(319, 10), 0);
}

TEST(ScreenPixels, FractionalCoordinatesRoundToTheNearestPixelHalvesToEven) {
    ScreenDevice screen = graphics();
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
    int pixels;
};

class ScreenLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScreenLineTest, IncludesBothEndPointsAndOnePixelPerStep) {
    const LineCase c = GetParam();
    for (const bool reversed : {false, true}) {
        ScreenDevice screen = graphics();
        if (reversed)
            screen.drawLine(c.x2, c.y2, c.x1, c.y1, 1);
        else
            screen.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
        EXPECT_EQ(rawPixel(screen, c.x1, c.y1), 1);
        EXPECT_EQ(rawPixel(screen, c.x2, c.y2), 1);
        EXPECT_EQ(litCount(screen), c.pixels);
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
    unsigned seed = 1;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int n = 0; n < 200; ++n) {
        const int x1 = next(640), y1 = next(200), x2 = next(640), y2 = next(200);
        ScreenDevice forward = graphics();
        forward.drawLine(x1, y1, x2, y2, 1);
        ScreenDevice backward = graphics();
        backward.drawLine(x2, y2, x1, y1, 1);
        ASSERT_EQ(forward.dumpVideoMemory(), backward.dumpVideoMemory()) << x1 << "," << y1 << " " << x2 << "," << y2;
        forward.drawLine(x2, y2, x1, y1, 0);  // erasing it the other way round leaves nothing
        ASSERT_EQ(litCount(forward), 0);
    }
}

TEST(ScreenLines, GentleLineHasOnePixelInEachColumnMovingSteadily) {
    ScreenDevice screen = graphics();
    screen.drawLine(0, 0, 10, 3, 1);
    EXPECT_EQ(test::art(screen, 0, 0, 10, 3),
              "##.........\n"
              "..###......\n"
              ".....####..\n"
              ".........##\n");
}

struct StyleCase {
    std::uint16_t style;
    const char* lit;  // the first 32 pixels of the line
};

class ScreenLineStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ScreenLineStyleTest, MaskIsAppliedAlongTheLineBit15FirstAndRepeats) {
    const StyleCase c = GetParam();
    ScreenDevice horizontal = graphics();
    horizontal.drawLine(0, 50, 31, 50, 1, c.style);
    ScreenDevice vertical = graphics();
    vertical.drawLine(70, 10, 70, 41, 1, c.style);
    ScreenDevice backwards = graphics();
    backwards.drawLine(31, 60, 0, 60, 1, c.style);
    std::string h, v, b;
    for (int i = 0; i < 32; ++i) {
        h += rawPixel(horizontal, i, 50) ? '1' : '0';
        v += rawPixel(vertical, 70, 10 + i) ? '1' : '0';
        b += rawPixel(backwards, 31 - i, 60) ? '1' : '0';
    }
    EXPECT_EQ(h, c.lit);
    EXPECT_EQ(v, c.lit);
    EXPECT_EQ(b, c.lit);  // the mask starts at the first end point
}

INSTANTIATE_TEST_SUITE_P(Styles, ScreenLineStyleTest,
                         ::testing::Values(StyleCase{0xFFFF, "11111111111111111111111111111111"},
                                           StyleCase{0x8000, "10000000000000001000000000000000"},
                                           StyleCase{0x8080, "10000000100000001000000010000000"},
                                           StyleCase{0x1000, "00010000000000000001000000000000"},
                                           StyleCase{0xF0F0, "11110000111100001111000011110000"},
                                           StyleCase{0x0000, "00000000000000000000000000000000"}));

TEST(ScreenLines, StyleZeroBitsLeaveThePixelAsItWas) {
    ScreenDevice screen = graphics();
    screen.fillBox(0, 0, 639, 199, 1);
    screen.drawLine(0, 50, 31, 50, 0, 0x8080);
    EXPECT_EQ(litCount(screen, 0, 50, 31, 50), 28);
}

TEST(ScreenLines, LinesFarOutsideTheScreenAreClipped) {
    ScreenDevice screen = graphics();
    screen.drawLine(-100000, 50, 100000, 50, 1);
    EXPECT_EQ(litCount(screen, 0, 50, 639, 50), 640);
    EXPECT_EQ(litCount(screen), 640);
    screen.clearScreen();
    screen.drawLine(-100, -100, 300, 300, 1);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(rawPixel(screen, i, i), 1);
    EXPECT_EQ(litCount(screen), 200);
    screen.clearScreen();
    screen.drawLine(-5000, -5000, -10, 300, 1);  // wholly outside
    EXPECT_EQ(litCount(screen), 0);
}

TEST(ScreenLines, ClippingKeepsThePixelsOfTheWholeLine) {
    ScreenDevice whole = graphics();
    whole.drawLine(3, 190, 617, 11, 1, 0xE4E4);
    ScreenDevice clipped = graphics();
    clipped.drawLine(3 - 614 * 4, 190 + 179 * 4, 617, 11, 1, 0xFFFF);  // same slope, starting far away
    for (int x = 3; x <= 617; ++x)
        for (int y = 11; y <= 190; ++y)
            if (rawPixel(whole, x, y)) {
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
        EXPECT_EQ(litCount(screen), 100 * 40);
        EXPECT_EQ(litCount(screen, 10, 20, 109, 59), 100 * 40);
        ScreenDevice outline = graphics();
        if (swapped)
            outline.drawBox(109, 20, 10, 59, 7);
        else
            outline.drawBox(10, 20, 109, 59, 7);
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
    EXPECT_EQ(litCount(screen), 36);
    screen.drawBox(630, 190, 700, 300, 1);
    EXPECT_EQ(litCount(screen, 600, 150, 639, 199), 10 + 10 - 1);
    screen.fillBox(1000, 0, 2000, 10, 1);  // wholly outside
    EXPECT_EQ(litCount(screen), 36 + 19);
}

TEST(ScreenBoxes, SmallBoxesAtEveryBitOffsetTouchOnlyTheirPixels) {
    for (int x = 0; x < 16; ++x) {
        for (int w = 1; w <= 12; ++w) {
            ScreenDevice screen = graphics();
            screen.fillBox(x, 3, x + w - 1, 3, 1);
            ASSERT_EQ(litCount(screen), w) << x << " " << w;
            ASSERT_EQ(litCount(screen, x, 3, x + w - 1, 3), w) << x << " " << w;
        }
    }
}

TEST(ScreenBoxes, FourColourFillBoxUsesTheColour) {
    ScreenDevice screen = graphics(1);
    screen.fillBox(1, 0, 6, 0, 1);
    EXPECT_EQ(screen.videoMemory()[0], 0x15);
    EXPECT_EQ(screen.videoMemory()[1], 0x54);
    EXPECT_EQ(screen.getPixel(0, 0), 0);
    EXPECT_EQ(screen.getPixel(6, 0), 1);
    EXPECT_EQ(screen.getPixel(7, 0), 0);
}

}  // namespace
}  // namespace veldris::platform
