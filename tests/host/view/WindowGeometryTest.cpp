/*
 * Checks the two calculations that place things on the screen: scaleFrame fits a frame into an
 * output, and firstWindow fits the opening window into the usable area of a monitor. Both run
 * through tables of worked sizes in parameterised tests. scaleFrame is also swept over a grid of
 * window sizes, where its result is held against letterbox, the largest 4:3 rectangle in the
 * output. The calculations take plain numbers and return plain values, so no window is opened and
 * the cases can run in any order.
 */
#include "host/view/WindowGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace veldris::host {

// Outside the anonymous namespace because googletest looks for PrintTo in the namespace of the
// printed type, and PixelRect comes from the header.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}
void PrintTo(const FrameScaling& s, std::ostream* out) {
    *out << "factors " << s.factorX << "x" << s.factorY << (s.smoothed ? " smoothed " : " exact ");
    PrintTo(s.shown, out);
}

namespace {

struct ScaleCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    int frameWidth, frameHeight, outputWidth, outputHeight;
    ScaleMode mode;
    // In order: the two whole enlargement factors, the rectangle shown as x, y, width and height,
    // and whether a smooth shrink follows.
    FrameScaling expected;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// Carries only the parameter type; each table row makes its own instance.
class ScaleFrameCase : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFrameCase, PlacesTheFrame) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(scaleFrame(c.frameWidth, c.frameHeight, c.outputWidth, c.outputHeight, c.mode), c.expected);
}

constexpr ScaleMode kSharp = ScaleMode::Sharp, kInteger = ScaleMode::Integer;

// Sharp rounds the factors up and fills the letterbox; integer rounds them down and centres what
// fits. At 1366 x 768 the letterbox is 1024 x 768, so sharp takes 2 and 4 at x = (1366 - 1024) / 2
// = 171. Integer takes 1 and 3, giving 640 x 600 at (363, 84). Sizes are cut to whole pixels, as
// 970 x 3 / 4 = 727, and factors do not drop below 1, even for an empty output.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaleFrameCase,
    ::testing::Values(
        // 1280 x 960: rows enlarged five times, then shrunk to 4.8 device rows each.
        ScaleCase{"Sharp1280x960", 640, 200, 1280, 960, kSharp, {2, 5, {0, 0, 1280, 960}, true}},
        ScaleCase{"Integer1280x960", 640, 200, 1280, 960, kInteger, {2, 4, {0, 80, 1280, 800}, false}},
        // A 1366 x 768 laptop screen in full screen: pillarboxed 4:3.
        ScaleCase{"Sharp1366x768", 640, 200, 1366, 768, kSharp, {2, 4, {171, 0, 1024, 768}, true}},
        ScaleCase{"Integer1366x768", 640, 200, 1366, 768, kInteger, {1, 3, {363, 84, 640, 600}, false}},
        // The first window on a 1366 x 768 screen with a 40-pixel panel.
        ScaleCase{"Sharp970x728", 640, 200, 970, 728, kSharp, {2, 4, {0, 0, 970, 727}, true}},
        ScaleCase{"SharpWideWindow", 640, 200, 1920, 1200, kSharp, {3, 6, {160, 0, 1600, 1200}, true}},
        ScaleCase{"SharpTallWindow", 640, 200, 800, 1000, kSharp, {2, 3, {0, 200, 800, 600}, true}},
        // Whole multiples in both directions need no smoothing.
        ScaleCase{"SharpExactMultiple", 640, 200, 3200, 2400, kSharp, {5, 12, {0, 0, 3200, 2400}, false}},
        ScaleCase{"IntegerExactMultiple", 640, 200, 3200, 2400, kInteger, {5, 12, {0, 0, 3200, 2400}, false}},
        ScaleCase{"Sharp640x480", 640, 200, 640, 480, kSharp, {1, 3, {0, 0, 640, 480}, true}},
        ScaleCase{"Integer640x480", 640, 200, 640, 480, kInteger, {1, 2, {0, 40, 640, 400}, false}},
        // The smallest window: too small for integer blocks, so shrunk like sharp.
        ScaleCase{"SharpTiny", 640, 200, 320, 240, kSharp, {1, 2, {0, 0, 320, 240}, true}},
        ScaleCase{"IntegerTinyFallsBackToSharp", 640, 200, 320, 240, kInteger, {1, 2, {0, 0, 320, 240}, true}},
        ScaleCase{"SharpOnePixel", 640, 200, 1, 1, kSharp, {1, 1, {0, 0, 1, 0}, true}},
        ScaleCase{"NoOutput", 640, 200, 0, 0, kSharp, {1, 1, {0, 0, 0, 0}, true}},
        // The 40-column text frame.
        ScaleCase{"Sharp320Wide", 320, 200, 1280, 960, kSharp, {4, 5, {0, 0, 1280, 960}, true}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// At every window size the enlargement is the nearest whole number at or above the letterbox,
// so each frame row (and column) becomes the same number of rows before the one smooth shrink.
TEST(ScaleFrame, SharpFactorsAreTheNearestWholeNumbersAtOrAbove) {
    for (int width = 320; width <= 2600; width += 7) {
        for (int height = 240; height <= 2000; height += 11) {
            const FrameScaling s = scaleFrame(640, 200, width, height, kSharp);
            // With the next check this pins the factor from both sides: a shown width of 1024
            // needs 2, since 1280 covers it and 640 does not. ASSERT stops at the first bad size
            // instead of reporting thousands.
            ASSERT_GE(640 * s.factorX, s.shown.width) << width << "x" << height;
            ASSERT_LT(640 * (s.factorX - 1), s.shown.width) << width << "x" << height;
            ASSERT_GE(200 * s.factorY, s.shown.height) << width << "x" << height;
            ASSERT_LT(200 * (s.factorY - 1), s.shown.height) << width << "x" << height;
            ASSERT_EQ(s.shown, letterbox(width, height));
        }
    }
}

TEST(ScaleFrame, IntegerBlocksFitInsideTheLetterbox) {
    // Starts at 640 x 480, where a block of at least 1 x 2 fits, so the fallback to smoothing for
    // tiny windows cannot occur in this sweep.
    for (int width = 640; width <= 2600; width += 13) {
        for (int height = 480; height <= 2000; height += 17) {
            const FrameScaling s = scaleFrame(640, 200, width, height, kInteger);
            const PixelRect box = letterbox(width, height);
            ASSERT_FALSE(s.smoothed);
            ASSERT_EQ(s.shown.width, 640 * s.factorX);
            ASSERT_EQ(s.shown.height, 200 * s.factorY);
            ASSERT_LE(s.shown.width, box.width);
            // One more device pixel per column would not fit, so the factor is the largest
            // possible. Each direction is checked by itself, and the two factors need not keep the
            // 4:3 shape.
            ASSERT_GT(640 * (s.factorX + 1), box.width);
            ASSERT_LE(s.shown.height, box.height);
            ASSERT_GT(200 * (s.factorY + 1), box.height);
        }
    }
}

struct FirstWindowCase {
    const char* name;
    // The monitor's area without panels, in desktop coordinates, so its corner need not be (0, 0).
    PixelRect usable;
    // The thickness of the window's decorations, top first; empty braces mean none.
    WindowFrame frame;
    // The client area alone, without the decorations.
    PixelRect expected;
};

void PrintTo(const FirstWindowCase& c, std::ostream* out) { *out << c.name; }

class FirstWindowSize : public ::testing::TestWithParam<FirstWindowCase> {};

TEST_P(FirstWindowSize, FitsTheUsableArea) {
    const FirstWindowCase& c = GetParam();
    const PixelRect window = firstWindow(c.usable, c.frame);
    EXPECT_EQ(window, c.expected);
    // The status row, the top of the client area, is on the screen, and so is the bottom row.
    if (c.usable.width >= 320 && c.usable.height >= 240) {
        // The decorations lie outside the client area and are added back here. With a title bar of
        // 30 and borders of 1, 728 - 31 leaves 697 rows and 697 x 4 / 3 = 929 columns; the window
        // then reaches from 30 - 30 = 0 to 30 + 697 + 1 = 728. The 300 x 200 screen is exempt
        // because the smallest window, 320 x 240, is larger than it.
        EXPECT_GE(window.y - c.frame.top, c.usable.y);
        EXPECT_LE(window.y + window.height + c.frame.bottom, c.usable.y + c.usable.height);
        EXPECT_GE(window.x - c.frame.left, c.usable.x);
        EXPECT_LE(window.x + window.width + c.frame.right, c.usable.x + c.usable.width);
    }
}

// Windows are centred in the usable area and capped at 1280 x 960: the second monitor gives y =
// (1024 - 960) / 2 = 32, and x keeps the monitor's own 1920. Below the panel at the top, 736 rows
// allow 981 columns, and (1366 - 981) / 2 rounds down to 192.
INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindowSize,
    ::testing::Values(FirstWindowCase{"FullHdIsCappedAt1280x960", {0, 0, 1920, 1040}, {}, {320, 40, 1280, 960}},
                      FirstWindowCase{"Laptop1366x768", {0, 0, 1366, 768}, {}, {171, 0, 1024, 768}},
                      FirstWindowCase{"Laptop1366x768WithPanel", {0, 0, 1366, 728}, {}, {198, 0, 970, 728}},
                      FirstWindowCase{
                          "Laptop1366x768WithPanelAndTitleBar", {0, 0, 1366, 728}, {30, 1, 1, 1}, {218, 30, 929, 697}},
                      FirstWindowCase{"PanelAtTheTop", {0, 32, 1366, 736}, {}, {192, 32, 981, 736}},
                      FirstWindowCase{"SecondMonitor", {1920, 0, 1280, 1024}, {}, {1920, 32, 1280, 960}},
                      FirstWindowCase{"Exactly1280x960", {0, 0, 1280, 960}, {}, {0, 0, 1280, 960}},
                      FirstWindowCase{"Small800x600", {0, 0, 800, 600}, {}, {0, 0, 800, 600}},
                      FirstWindowCase{"TinyScreenGetsTheSmallestWindow", {0, 0, 300, 200}, {}, {0, 0, 320, 240}}),
    [](const ::testing::TestParamInfo<FirstWindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldris::host
