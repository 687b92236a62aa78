// The mouse as a second pen, through the headless runner's mouse directives (which the window
// feeds from SDL's events the same way) and the mapping of window pointers onto the screen.
#include <gtest/gtest.h>

#include "draw/PickPenPoint.h"
#include "host/keys/MouseTranslator.h"
#include "platform/Keyboard.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

std::string repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
}

using MouseTest = ProgramTest;

TEST_F(MouseTest, ADragDrawsExactlyThePenKeyStrokeBetweenTheSamePoints) {
    struct Case {
        const char* what;
        const char* drag;  // from (100, 50)
        std::string keys;  // the same stroke typed, after a click at (100, 50)
    };
    for (const Case& c :
         {Case{"right", "{mouse 140 50}", repeat("{Right}", 40)},
          Case{"down and right", "{mouse 130 70}", repeat("{PgDn}", 20) + repeat("{Right}", 10)},
          Case{"up and left", "{mouse 90 20}", repeat("{Home}", 10) + repeat("{Up}", 20)},
          Case{"in two moves", "{mouse 110 50}{mouse 110 60}", repeat("{Right}", 10) + repeat("{Down}", 10)},
          Case{"across the picture's edge", "{mouse 700 50}", repeat("{Right}", 537)}}) {
        const auto dragged = drawnPicture(std::string("d{mouse 100 50}{press}") + c.drag + "{release}");
        const auto typed = drawnPicture("{mouse 100 50}{press}{release}d" + c.keys);
        EXPECT_EQ(dragged, typed) << c.what;
        EXPECT_NE(dragged, drawnPicture("")) << c.what << " draws";
    }
    EXPECT_EQ(drawnPicture("e{mouse 100 50}{press}{mouse 140 50}{release}"), drawnPicture(""))
        << "in Erase mode a drag erases";
    EXPECT_EQ(drawnPicture("d{mouse 100 50}{mouse 140 50}"), drawnPicture("")) << "no button, no stroke";
}

TEST_F(MouseTest, AClickJumpsThePenAndOutsideThePictureNothingHappens) {
    struct Case {
        const char* clicks;
        int penX, penY;  // the marker's top-left corner afterwards
    };
    for (const Case& c :
         {Case{"{mouse 0 8}{press}{release}", 0, 8}, Case{"{mouse 639 8}{press}{release}", 635, 8},
          Case{"{mouse 0 199}{press}{release}", 0, 195}, Case{"{mouse 639 199}{press}{release}", 635, 195},
          Case{"{mouse 200 100}{press}{release}", 198, 98}, Case{"{mouse 200 3}{press}{release}", 318, 97},
          Case{"{mouse -4 100}{press}{release}", 318, 97}, Case{"{mouse 200 100}{press right}", 318, 97}}) {
        const auto result = run(std::string("d") + c.clicks);
        EXPECT_EQ(result.screen.getPixel(c.penX + 2, c.penY + 2), 1) << c.clicks << ": the marker's centre";
        EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 9) << c.clicks << ": a jump leaves no trace";
    }
}

TEST_F(MouseTest, AtAPickedPointTheLeftButtonPicksAndTheRightCancels) {
    TempFolder folder;
    TestMachine machine;
    machine.type({platform::mouseClickKey(100, 60)});
    EXPECT_TRUE(draw::pickPenPoint(machine.state()));
    EXPECT_EQ(machine.state().pen.x, 98);
    EXPECT_EQ(machine.state().pen.y, 58);
    machine.type({"6", platform::mouseCancelKey()});
    EXPECT_FALSE(draw::pickPenPoint(machine.state()));
}

TEST(PointerPixel, MapsThroughTheLetterbox) {
    // A 1280 x 960 window shows the screen at 1280 x 960 from (0, 0); a 1600 x 960 window
    // letterboxes it from x = 160.
    struct Case {
        int pointerX, pointerY, shownX, shownWidth;
        int x, y;
        bool inside;
    };
    for (const Case& c : {Case{0, 0, 0, 1280, 0, 0, true}, Case{1279, 959, 0, 1280, 639, 199, true},
                          Case{641, 480, 0, 1280, 320, 100, true}, Case{160, 0, 160, 1280, 0, 0, true},
                          Case{159, 500, 160, 1280, 0, 104, false}, Case{1440, 959, 160, 1280, 639, 199, false}}) {
        const host::PointerPixel pixel = host::pointerPixel(c.pointerX, c.pointerY, c.shownX, 0, c.shownWidth, 960);
        EXPECT_EQ(pixel.x, c.x) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(pixel.y, c.y) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(pixel.inside, c.inside) << c.pointerX << "," << c.pointerY;
    }
}

}  // namespace
}  // namespace veldris::testing
