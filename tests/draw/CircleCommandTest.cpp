// The circle through the whole program: the typed radius and its range, the fill question.
#include <gtest/gtest.h>

#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class CircleCommandTest : public ProgramTest {};

struct CircleCase {
    const char* name;
    const char* keys;
    int radius;  // 0: nothing is drawn
    bool filled;
};

void PrintTo(const CircleCase& c, std::ostream* out) { *out << c.keys; }

class CircleCases : public CircleCommandTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleCases, DrawsAroundThePenPointWithTheDisplaysAspect) {
    const CircleCase& c = GetParam();
    const auto result = run(c.keys);
    const auto expected = expectedDrawingArea(
        [&](platform::ScreenDevice& s) {
            if (c.radius == 0) return;
            s.drawEllipse(kStartX, kStartY, c.radius, 1);
            if (c.filled) s.floodFill(kStartX, kStartY, 1, 1);
        },
        kStartPenX, kStartPenY);
    EXPECT_TRUE(samePicture(result.screen, expected));
    // The row is cleared and the main loop's status line is back.
    EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
}

INSTANTIATE_TEST_SUITE_P(
    Radii, CircleCases,
    ::testing::Values(
        CircleCase{"Outline", "c40{Enter}n", 40, false}, CircleCase{"Filled", "C40{Enter}y", 40, true},
        CircleCase{"F3Fills", "c 25 {Enter}{F3}", 25, true},
        CircleCase{"OtherKeysAreNo", "c25{Enter}{Enter}", 25, false}, CircleCase{"Largest", "c639{Enter}n", 639, false},
        CircleCase{"LargestFilled", "c639{Enter}y", 639, true}, CircleCase{"Smallest", "c1{Enter}n", 1, false},
        CircleCase{"HalfRoundsToEvenDown", "c2.5{Enter}n", 2, false},
        CircleCase{"HalfRoundsToEvenUp", "c3.5{Enter}n", 4, false},
        CircleCase{"NumberAtTheStart", "c12abc{Enter}n", 12, false}, CircleCase{"Empty", "c{Enter}", 0, false},
        CircleCase{"Zero", "c0{Enter}", 0, false}, CircleCase{"Negative", "c-5{Enter}", 0, false},
        CircleCase{"TooLarge", "c640{Enter}", 0, false}, CircleCase{"BeyondSixteenBits", "c99999{Enter}", 0, false},
        CircleCase{"Letters", "cabc{Enter}", 0, false},
        CircleCase{"EscapeAtTheFillQuestion", "c40{Enter}{Esc}", 0, false},
        // Escape is no character of a typed line: Enter alone after it leaves.
        CircleCase{"EscapeThenEnterAtTheRadius", "c{Esc}{Enter}", 0, false},
        CircleCase{"FromTheShapesMenu", "/sc30{Enter}n", 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircleCommandTest, AskForTheRadiusThenTheFill) {
    EXPECT_EQ(rowText(run("c").screen, 1), "Radius in pixels (enter no value to exit):");
    EXPECT_EQ(rowText(run("c12").screen, 1), "Radius in pixels (enter no value to exit):12");
    EXPECT_EQ(rowText(run("c12{Enter}").screen, 1), "Do you want the circle filled?");
}

TEST_F(CircleCommandTest, ALitCentreLeavesTheCircleUnfilled) {
    // A dot under the pen point, drawn in Draw mode; the circle keeps the pen and its mode.
    const auto result = run("d{Right}c20{Enter}y");
    const auto expected = expectedDrawingArea(
        [](platform::ScreenDevice& s) {
            s.setPixel(kStartX + 1, kStartY, 1);
            s.drawEllipse(kStartX + 1, kStartY, 20, 1);
        },
        kStartPenX + 1, kStartPenY);
    EXPECT_TRUE(samePicture(result.screen, expected));
    EXPECT_EQ(rowText(result.screen, 1).substr(61), "Draw");
}

// A circle drawn at the top lost its pixels in rows 0-7 when the status row was cleared. The
// fill of a second circle whose centre lies inside the first stays inside the first one's arc
// and the top of the drawing area; it must not run round the arc through the status row.
TEST_F(CircleCommandTest, TheFillStaysInTheDrawingArea) {
    // The first circle around (100, 10), the second around (130, 10); the pen ends at (128, 8).
    const auto result = run(
        "&66666666{Right}{Right}c50{Enter}n"
        "&6666666666{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}c80{Enter}y");
    const auto expected = expectedDrawingArea(
        [](platform::ScreenDevice& s) {
            s.drawEllipse(100, 10, 50, 1);
            s.fillBox(0, 0, 639, 7, 0);
            s.drawEllipse(130, 10, 80, 1);
            s.setViewport(0, 8, 639, 199);
            s.floodFill(130, 10 - 8, 1, 1);
            s.resetViewport();
        },
        128, 8);
    EXPECT_TRUE(samePicture(result.screen, expected));
    EXPECT_EQ(result.screen.getPixel(130, 20), 1) << "inside the first arc";
    EXPECT_EQ(result.screen.getPixel(160, 20), 0) << "beyond the first arc, inside the second";
}

}  // namespace
}  // namespace veldris::testing
