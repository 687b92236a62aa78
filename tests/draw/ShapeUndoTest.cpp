// Each shape and each typing session is one step of the picture's history: one undo takes it
// back whole, one redo does it again.
#include <gtest/gtest.h>

#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class ShapeUndoTest : public ProgramTest {};

TEST_F(ShapeUndoTest, OneUndoTakesBackOneShapeAndRedoBringsItBack) {
    const std::string before = "d666m";
    for (const char* shape : {"b 6622 y", "c30{Enter}y", "\\ 6622 ", "o20{Enter}60{Enter}n",
                              "u20{Enter}60{Enter}-10{Enter}-100{Enter}", "t8Text{Esc}", "t4Wide{Esc}"}) {
        const auto drawn = run(before + shape);
        const auto undone = run(before + shape + "{Ctrl+Z}");
        const auto redone = run(before + shape + "{Ctrl+Z}{Ctrl+Y}");
        // The pen stays where the shape left it; the picture under it is the one before.
        const auto original = drawnPicture(before);
        EXPECT_EQ(drawnPicture(before + shape + "{Ctrl+Z}"), original) << shape;
        EXPECT_TRUE(samePicture(redone.screen, drawingArea(drawn.screen))) << shape;
        EXPECT_FALSE(samePicture(undone.screen, drawingArea(drawn.screen))) << shape;
    }
}

}  // namespace
}  // namespace veldris::testing
