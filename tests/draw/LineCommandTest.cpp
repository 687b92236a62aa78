// The line segment through the whole program: two points picked with the pen, Escape at each.
#include <gtest/gtest.h>

#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class LineCommandTest : public ProgramTest {};

// The points lie two right of and two below the pen, so a pen at (318, 97) picks (320, 99). When
// drawn is false the four coordinates are not read.
struct LineCase {
    const char* name;
    const char* keys;
    bool drawn;
    int x1, y1, x2, y2;
    int penX, penY;  // where the pen ends
    const char* label;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.keys; }

class LineCases : public LineCommandTest, public ::testing::WithParamInterface<LineCase> {};

// The expected picture comes from the device's own drawLine, with the marker where the pen ends.
// In the first case two 6s of 12 across and two 2s of 5 down lead from (320, 99) to (344, 109),
// with the pen at (342, 107).
TEST_P(LineCases, DrawsBetweenThePickedPenPointsOnly) {
    const LineCase& c = GetParam();
    const auto result = run(c.keys);
    const auto expected = expectedDrawingArea(
        [&](platform::ScreenDevice& s) {
            if (c.drawn) s.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
        },
        c.penX, c.penY);
    EXPECT_TRUE(samePicture(result.screen, expected));
    // The mode stands at column 61, counted from 0. It must read Move even when the script began
    // in draw mode or ended with Escape.
    EXPECT_EQ(rowText(result.screen, 1).substr(61), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCases,
    ::testing::Values(LineCase{"Slanted", "\\ 6622 ", true, 320, 99, 344, 109, 342, 107, "Move"},
                      LineCase{"F3Picks", "\\{F3}44{F3}", true, 320, 99, 296, 99, 294, 97, "Move"},
                      LineCase{"SamePointTwiceIsOnePixel", "\\  ", true, 320, 99, 320, 99, 318, 97, "Move"},
                      LineCase{"BackwardsAndUp", "\\9 7 ", true, 330, 89, 320, 79, 318, 77, "Move"},
                      // Draw mode is left first: the walk to the points draws nothing.
                      LineCase{"FromDrawMode", "d\\{Right} {Down}{Down} ", true, 321, 99, 321, 101, 319, 99, "Move"},
                      LineCase{"EscapeAtTheStart", "d\\66{Esc}", false, 0, 0, 0, 0, 342, 97, "Move"},
                      LineCase{"EscapeAtTheEnd", "\\ 66{Esc}", false, 0, 0, 0, 0, 342, 97, "Move"},
                      LineCase{"FromTheShapesMenu", "{Esc}sl 2 ", true, 320, 99, 320, 104, 318, 102, "Move"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each script stops while the command still waits for a point, so its prompt is what the screen
// shows last.
TEST_F(LineCommandTest, ThePromptsAskForEachPoint) {
    EXPECT_EQ(rowText(run("\\").screen, 1), "Hit [SPACEBAR] to set line start point or [ESC] to exit.");
    EXPECT_EQ(rowText(run("\\ ").screen, 1), "Hit [SPACEBAR] to set line end point or [ESC] to exit.");
}

}  // namespace
}  // namespace veldris::testing
