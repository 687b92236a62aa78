// The clip viewport and the world window.
#include <gtest/gtest.h>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::expectDeviceError;
using test::litCount;
using test::rawPixel;

using test::graphics;

// Checks how a screen turns the coordinates of a drawing call into pixels. The tests take fresh
// screens from graphics(), narrow them with a viewport, a world window or both, and draw. They
// then read the result mostly through rawPixel and litCount, which take screen positions whatever
// window is set, so the mapping under test is not used to judge itself. A world window is scaled
// onto the viewport, or onto the whole 640 by 200 screen when no viewport is set.
TEST(Viewport, CoordinatesCountFromItsTopLeftCorner) {
    ScreenDevice screen = graphics();
    screen.setViewport(100, 50, 200, 150);
    screen.setPixel(0, 0, 1);
    screen.setPixel(100, 100, 1);
    EXPECT_EQ(rawPixel(screen, 100, 50), 1);
    EXPECT_EQ(rawPixel(screen, 200, 150), 1);
    EXPECT_EQ(screen.getPixel(0, 0), 1);
    EXPECT_EQ(litCount(screen), 2);
}

// The far corner belongs to the viewport, so 100 to 200 makes 101 columns, numbered 0 to 100.
// Column 100 reads 0 because it is unlit, column 101 reads -1 because it is outside, and a caller
// can tell the two apart.
TEST(Viewport, GetPixelOutsideTheViewportIsMinusOne) {
    ScreenDevice screen = graphics();
    screen.setViewport(100, 50, 200, 150);
    EXPECT_EQ(screen.getPixel(-1, 0), -1);
    EXPECT_EQ(screen.getPixel(0, -1), -1);
    EXPECT_EQ(screen.getPixel(101, 0), -1);
    EXPECT_EQ(screen.getPixel(100, 101), -1);
    EXPECT_EQ(screen.getPixel(100, 100), 0);
    screen.resetViewport();
    EXPECT_EQ(screen.getPixel(640, 0), -1);
    EXPECT_EQ(screen.getPixel(639, 0), 0);
}

TEST(Viewport, DrawingIsClippedToIt) {
    ScreenDevice screen = graphics();
    // Columns 100 to 199 and rows 50 to 149, ends included, give the 100 by 100 pixels that the
    // counts below expect.
    screen.setViewport(100, 50, 199, 149);
    screen.fillBox(-50, -50, 500, 500, 1);
    EXPECT_EQ(litCount(screen), 100 * 100);
    EXPECT_EQ(litCount(screen, 100, 50, 199, 149), 100 * 100);
    screen.clearScreen();
    // Viewport row 50 is screen row 100. Of the 801 columns the line spans, the 100 inside the
    // viewport remain.
    screen.drawLine(-100, 50, 700, 50, 1);
    EXPECT_EQ(litCount(screen), 100);
    EXPECT_EQ(litCount(screen, 100, 100, 199, 100), 100);
    screen.clearScreen();
    screen.drawEllipse(50, 50, 80, 1, std::nullopt, std::nullopt, 1.0);  // larger than the viewport
    // The strips left and right are counted first, then those above and below, which together make
    // up the whole screen outside the viewport.
    EXPECT_EQ(litCount(screen, 0, 0, 99, 199) + litCount(screen, 200, 0, 639, 199), 0);
    EXPECT_EQ(litCount(screen, 0, 0, 639, 49) + litCount(screen, 0, 150, 639, 199), 0);
    screen.setPixel(150, 150, 1);
    // The point maps to screen (250, 200), outside the viewport and one row below the screen, so
    // the last row that exists is read instead.
    EXPECT_EQ(rawPixel(screen, 250, 200 - 1), 0);
}

TEST(Viewport, FillColourClearsItAndBorderColourFramesItOnePixelOutside) {
    ScreenDevice screen = graphics();
    screen.fillBox(0, 0, 639, 199, 1);
    screen.setViewport(100, 50, 199, 149, 0, 0);  // black inside, black frame
    EXPECT_EQ(litCount(screen, 99, 49, 200, 150), 0);
    // The frame adds one pixel on each side, so 100 by 100 inside becomes 102 by 102 cleared out
    // of a fully lit screen.
    EXPECT_EQ(litCount(screen), 640 * 200 - 102 * 102);
    screen.resetViewport();
    screen.clearScreen();
    screen.setViewport(100, 50, 199, 149, std::nullopt, 1);
    // Top and bottom of the frame are 102 pixels long with their corners; the two sides add the
    // 100 rows between them.
    EXPECT_EQ(litCount(screen), 2 * 102 + 2 * 100);
    EXPECT_EQ(rawPixel(screen, 99, 49), 1);
    EXPECT_EQ(rawPixel(screen, 200, 150), 1);
    EXPECT_EQ(litCount(screen, 100, 50, 199, 149), 0);
    screen.setViewport(0, 0, 639, 199, std::nullopt, 1);  // a frame off the screen: nothing
    screen.setViewport(300, 100, 310, 110, 1);
    EXPECT_EQ(litCount(screen, 300, 100, 310, 110), 121);
}

TEST(Viewport, BlocksUseViewportCoordinatesAndMustFitInIt) {
    ScreenDevice screen = graphics();
    screen.setViewport(100, 50, 199, 149);
    screen.fillBox(0, 0, 9, 9, 1);
    const BlockImage image = screen.getBlock(0, 0, 9, 9);
    EXPECT_EQ(image.bitWidth(), 10);
    screen.putBlock(90, 90, image, PutAction::Pset);
    EXPECT_EQ(litCount(screen, 190, 140, 199, 149), 100);
    // The block is 10 wide, so from 91 it would end at column 100, one past the last. A block is
    // refused with error 5 where a line or box would be clipped.
    expectDeviceError(5, [&] { screen.putBlock(91, 0, image, PutAction::Pset); });
    expectDeviceError(5, [&] { (void)screen.getBlock(-1, 0, 5, 5); });
    expectDeviceError(5, [&] { (void)screen.getBlock(0, 0, 100, 5); });
    expectDeviceError(5, [&] { screen.setViewport(0, 0, 640, 10); });
    expectDeviceError(5, [&] { screen.setViewport(-1, 0, 10, 10); });
}

TEST(WorldWindow, MapsOntoTheViewportWithTheLargerYAtTheTop) {
    ScreenDevice screen = graphics();
    screen.setViewport(200, 50, 300, 150);  // 101 pixels wide and high
    screen.setWorldWindow(0, 0, 10, 10, false);
    screen.setPixel(5, 10, 1);  // -> viewport column 50, top row
    EXPECT_EQ(rawPixel(screen, 250, 50), 1);
    screen.setPixel(0, 0, 1);
    EXPECT_EQ(rawPixel(screen, 200, 150), 1);
    screen.setPixel(10, 0, 1);
    EXPECT_EQ(rawPixel(screen, 300, 150), 1);
    EXPECT_EQ(litCount(screen), 3);
    // Reading goes through the same mapping as drawing, so the world point that was set is found
    // again.
    EXPECT_EQ(screen.getPixel(5, 10), 1);
}

// Only the vertical direction differs from the window with y upwards: (0, 0) now lands in the top
// left corner of the viewport and (10, 10) in the bottom right.
TEST(WorldWindow, YDownPutsTheSmallerYAtTheTop) {
    ScreenDevice screen = graphics();
    screen.setViewport(200, 50, 300, 150);
    screen.setWorldWindow(0, 0, 10, 10, true);
    screen.setPixel(0, 0, 1);
    screen.setPixel(10, 10, 1);
    EXPECT_EQ(rawPixel(screen, 200, 50), 1);
    EXPECT_EQ(rawPixel(screen, 300, 150), 1);
}

TEST(WorldWindow, CornersAreSorted) {
    ScreenDevice a = graphics();
    a.setWorldWindow(10, 10, 0, 0, false);
    ScreenDevice b = graphics();
    b.setWorldWindow(0, 0, 10, 10, false);
    // The points include both ends and two between them, so a mirrored or shifted axis on either
    // screen would show in the memory comparison.
    for (const double x : {0.0, 2.5, 7.0, 10.0}) {
        a.setPixel(x, x, 1);
        b.setPixel(x, x, 1);
    }
    EXPECT_EQ(a.dumpVideoMemory(), b.dumpVideoMemory());
    EXPECT_EQ(rawPixel(a, 0, 199), 1);
    EXPECT_EQ(rawPixel(a, 639, 0), 1);
}

TEST(WorldWindow, MappedPositionsRoundToTheNearestPixelHalvesToEven) {
    ScreenDevice screen = graphics();
    screen.setViewport(0, 0, 10, 10);         // 11 pixels
    screen.setWorldWindow(0, 0, 4, 4, true);  // 2.5 pixels a unit
    EXPECT_EQ(screen.getPixel(1, 0), 0);
    screen.setPixel(1, 0, 1);  // 2.5 -> 2
    // Both halves are needed to pin the rule down: rounding up would turn 2.5 into 3, and cutting
    // off would turn 7.5 into 7.
    screen.setPixel(3, 0, 1);  // 7.5 -> 8
    screen.setPixel(0, 1, 1);  // 2.5 -> 2
    EXPECT_EQ(rawPixel(screen, 2, 0), 1);
    EXPECT_EQ(rawPixel(screen, 8, 0), 1);
    EXPECT_EQ(rawPixel(screen, 0, 2), 1);
    EXPECT_EQ(litCount(screen), 3);
}

TEST(WorldWindow, WholeNumberedCoordinatesAreWorldCoordinatesToo) {
    ScreenDevice screen = graphics();
    screen.setWorldWindow(-1, -1, 1, 1, false);  // no viewport: the whole screen
    screen.drawLine(-1, 0, 1, 0, 1);
    EXPECT_EQ(litCount(screen, 0, 100, 639, 100), 640);  // y 0 -> 199 / 2 = 99.5 -> 100
    screen.clearScreen();
    screen.fillBox(0, 0, 1, 1, 1);  // the top right quarter
    // x 0 maps to 639 / 2 = 319.5, rounded to 320, which leaves columns 320 to 639. y 0 maps to
    // row 100, which leaves rows 0 to 100, so 101 of them.
    EXPECT_EQ(litCount(screen), 320 * 101);
    EXPECT_EQ(rawPixel(screen, 639, 0), 1);
    // x 0.999 maps to about 638.7 and rounds to 639, the same column as x 1, so the block is one
    // pixel wide.
    const BlockImage corner = screen.getBlock(0.999, 0.99, 1, 1);
    EXPECT_EQ(corner.bitWidth(), 1);
    screen.resetWorldWindow();
    screen.setPixel(5, 5, 1);
    EXPECT_EQ(rawPixel(screen, 5, 5), 1);
}

// A window without width or without height has no scale to map with, so each direction is refused
// by itself.
TEST(WorldWindow, EmptyWindowFails) {
    ScreenDevice screen = graphics();
    expectDeviceError(5, [&] { screen.setWorldWindow(0, 0, 0, 10, false); });
    expectDeviceError(5, [&] { screen.setWorldWindow(0, 3, 10, 3, false); });
}

TEST(WorldWindow, ModeSwitchResetsViewportAndWindow) {
    ScreenDevice screen = graphics();
    screen.setViewport(100, 50, 200, 150);
    screen.setWorldWindow(0, 0, 1, 1, false);
    screen.setScreenMode(2);
    // Had the viewport and window survived the switch, this point would be at screen (100, 150),
    // the bottom left corner of the viewport.
    screen.setPixel(0, 0, 1);
    EXPECT_EQ(rawPixel(screen, 0, 0), 1);
}

}  // namespace
}  // namespace veldris::platform
