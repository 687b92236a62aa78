// The ellipse through the whole program: both typed radii and their ranges, the fill question.
#include <gtest/gtest.h>

#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class EllipseCommandTest : public ProgramTest {};

// The bounds of the lit pixels of the drawing area once the marker is taken off again.
struct Bounds {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    bool operator==(const Bounds&) const = default;
};
void PrintTo(const Bounds& b, std::ostream* out) { *out << b.x1 << "," << b.y1 << " - " << b.x2 << "," << b.y2; }

Bounds shapeBounds(const platform::ScreenDevice& result) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.putBlock(0, 8, drawingArea(result), platform::PutAction::Pset);
    screen.putBlock(kStartPenX, kStartPenY, draw::makePenMarker(), platform::PutAction::Xor);
    Bounds b;
    for (int y = 8; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen.getPixel(x, y) == 1) {
                b.x1 = std::min(b.x1, x);
                b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x);
                b.y2 = std::max(b.y2, y);
            }
    return b;
}

struct RadiiCase {
    const char* keys;
    int vertical, horizontal;
};

void PrintTo(const RadiiCase& c, std::ostream* out) { *out << c.keys; }

class EllipseRadii : public EllipseCommandTest, public ::testing::WithParamInterface<RadiiCase> {};

TEST_P(EllipseRadii, TheEllipseHasTheTypedRadii) {
    const RadiiCase& c = GetParam();
    const auto result = run(c.keys);
    EXPECT_EQ(shapeBounds(result.screen),
              (Bounds{kStartX - c.horizontal, kStartY - c.vertical, kStartX + c.horizontal, kStartY + c.vertical}));
    EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
}

INSTANTIATE_TEST_SUITE_P(
    Radii, EllipseRadii,
    ::testing::Values(RadiiCase{"o30{Enter}50{Enter}n", 30, 50}, RadiiCase{"O50{Enter}20{Enter}n", 50, 20},
                      // Equal radii give a round circle, not the display's aspect.
                      RadiiCase{"o25{Enter}25{Enter}n", 25, 25}, RadiiCase{"o 40.5 {Enter}7.5{Enter}n", 40, 8},
                      // The fill question does not cancel: Escape draws the outline.
                      RadiiCase{"o60{Enter}90{Enter}{Esc}", 60, 90}, RadiiCase{"{Esc}se60{Enter}1{Enter}n", 60, 1},
                      RadiiCase{"o1{Enter}300{Enter}n", 1, 300}));

TEST_F(EllipseCommandTest, OutlineAndFillAgreeWithTheDeviceEllipse) {
    for (const bool filled : {false, true}) {
        const auto result = run(std::string("o45{Enter}70{Enter}") + (filled ? "{F3}" : "x"));
        const auto expected = expectedDrawingArea(
            [&](platform::ScreenDevice& s) {
                s.drawEllipse(kStartX, kStartY, 70, 1, std::nullopt, std::nullopt, 45.0f / 70.0f);
                if (filled) s.floodFill(kStartX, kStartY, 1, 1);
            },
            kStartPenX, kStartPenY);
        EXPECT_TRUE(samePicture(result.screen, expected)) << filled;
    }
}

// A circle drawn at the top lost its pixels in rows 0-7 when the status row was cleared. The
// fill of an ellipse whose centre lies inside it stays inside the circle's arc and the top of
// the drawing area; it must not run round the arc through the status row.
TEST_F(EllipseCommandTest, TheFillStaysInTheDrawingArea) {
    // The circle around (100, 10), the ellipse around (130, 10); the pen ends at (128, 8).
    const auto result = run(
        "&66666666{Right}{Right}c50{Enter}n"
        "&6666666666{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}o33{Enter}80{Enter}y");
    const auto expected = expectedDrawingArea(
        [](platform::ScreenDevice& s) {
            s.drawEllipse(100, 10, 50, 1);
            s.fillBox(0, 0, 639, 7, 0);
            s.drawEllipse(130, 10, 80, 1, std::nullopt, std::nullopt, 33.0f / 80.0f);
            s.setViewport(0, 8, 639, 199);
            s.floodFill(130, 10 - 8, 1, 1);
            s.resetViewport();
        },
        128, 8);
    EXPECT_TRUE(samePicture(result.screen, expected));
    EXPECT_EQ(result.screen.getPixel(130, 20), 1) << "inside the circle's arc";
    EXPECT_EQ(result.screen.getPixel(160, 20), 0) << "beyond the circle's arc, inside the ellipse";
}

TEST_F(EllipseCommandTest, RadiiOutOfRangeEndTheCommandWithoutDrawing) {
    for (const char* keys :
         {"o{Enter}", "o0{Enter}", "o601{Enter}", "oabc{Enter}", "o-3{Enter}", "o30{Enter}{Enter}",
          "o30{Enter}801{Enter}", "o30{Enter}0{Enter}", "o99999{Enter}", "o{Esc}{Enter}", "o30{Enter}{Esc}{Enter}"}) {
        const auto result = run(keys);
        EXPECT_TRUE(samePicture(result.screen, markerOnlyAt(kStartPenX, kStartPenY))) << keys;
        EXPECT_EQ(rowText(result.screen, 1).substr(0, 8), "    [Esc") << keys;
    }
}

TEST_F(EllipseCommandTest, TheLargestRadiiAreAcceptedAndFillTheWholeDrawingArea) {
    // Both radii reach beyond the screen: the fill from the centre covers every pixel.
    const auto result = run("o600{Enter}800{Enter}y");
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 640 * 192 - 9);
}

TEST_F(EllipseCommandTest, ThePromptsAreShownAsWritten) {
    EXPECT_EQ(rowText(run("o7").screen, 1), "Vertical radius (enter no value to exit): 7");
    EXPECT_EQ(rowText(run("o7{Enter}8").screen, 1), "Horizontal radius (enter no value to exit):  8");
    EXPECT_EQ(rowText(run("o7{Enter}8{Enter}").screen, 1), "Do you want the ellipse filled? [ Y / N ]");
}

}  // namespace
}  // namespace veldris::testing
