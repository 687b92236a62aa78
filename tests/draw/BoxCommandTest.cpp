// The box through the whole program: corners picked with the pen, the fill question, Escape.
#include <gtest/gtest.h>

#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class BoxCommandTest : public ProgramTest {};

struct BoxCase {
    const char* name;
    const char* keys;
    int x1, y1, x2, y2;  // the rectangle, both corners inclusive
    bool filled;
    int penX, penY;  // where the pen ends: at the second corner
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.keys; }

class BoxCases : public BoxCommandTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxCases, DrawsTheRectangleBetweenThePickedPenPoints) {
    const BoxCase& c = GetParam();
    const auto result = run(c.keys);
    const auto expected = expectedDrawingArea(
        [&](platform::ScreenDevice& s) {
            if (c.filled) s.fillBox(c.x1, c.y1, c.x2, c.y2, 1);
            s.drawBox(c.x1, c.y1, c.x2, c.y2, 1);
        },
        c.penX, c.penY);
    EXPECT_TRUE(samePicture(result.screen, expected));
    EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxCases,
    ::testing::Values(BoxCase{"Outline", "b 6622 n", 320, 99, 344, 109, false, 342, 107},
                      BoxCase{"Filled", "B 6622 y", 320, 99, 344, 109, true, 342, 107},
                      BoxCase{"F3PicksAndAnswersYes", "b{F3}66{F3}{F3}", 320, 99, 344, 99, true, 342, 97},
                      BoxCase{"EscapeAtTheQuestionGivesTheOutline", "b 22 {Esc}", 320, 99, 320, 109, false, 318, 107},
                      BoxCase{"SecondCornerAboveAndLeft", "b 448 n", 296, 94, 320, 99, false, 294, 92},
                      BoxCase{"SamePointTwiceIsOnePixel", "b  y", 320, 99, 320, 99, true, 318, 97},
                      // Draw mode is left first: walking the pen to the corners draws nothing.
                      BoxCase{"FromDrawMode", "db{Right}{Right} {Down} n", 322, 99, 322, 100, false, 320, 98},
                      BoxCase{"FromTheShapesMenu", "{Esc}sr 6 n", 320, 99, 332, 99, false, 330, 97}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxCommandTest, EscapeAtEitherCornerDrawsNothingAndLeavesThePenInMoveMode) {
    for (const char* keys : {"b{Esc}", "d66b6{Esc}", "b 66{Esc}", "b66 22{Esc}"}) {
        const auto result = run(keys);
        int lit = 0;
        for (int y = 8; y < 200; ++y)
            for (int x = 0; x < 640; ++x) lit += result.screen.getPixel(x, y) == 1;
        // Only the marker, wherever the pen went (in Draw mode the first steps drew a stroke).
        EXPECT_EQ(lit - (std::string(keys).starts_with("d") ? 24 : 0), 9) << keys;
        EXPECT_EQ(rowText(result.screen, 1).substr(61), "Move") << keys;
    }
}

TEST_F(BoxCommandTest, GivingUpAtTheSecondCornerKeepsThePicturePixelUnderTheFirst) {
    // A dot drawn at the pen point, a corner picked on it and the box given up: the dot
    // stays, the picture is as before the command.
    const std::string dot = "d{Right}m";
    const auto before = run(dot + "{Right}{Right}");
    for (const char* giveUp : {"b {Right}{Right}{Esc}", "b {Esc}{Right}{Right}"}) {
        const auto after = run(dot + giveUp);
        EXPECT_TRUE(samePicture(after.screen, drawingArea(before.screen))) << giveUp;
    }
}

TEST_F(BoxCommandTest, ThePromptsAskForEachCornerAndTheFill) {
    EXPECT_EQ(rowText(run("b").screen, 1), "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("b 6").screen, 1), "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("b 6 ").screen, 1), "Do you want the box filled?  [ Y / N ]");
}

}  // namespace
}  // namespace veldris::testing
