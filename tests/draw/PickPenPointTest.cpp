// The point-picking loop, driven through a real program state and key buffer.
#include "draw/PickPenPoint.h"

#include <gtest/gtest.h>

#include "platform/Keyboard.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::draw {
namespace {

TEST(PickPenPoint, SpaceOrF3PicksWhereThePenStandsAndEscapeCancels) {
    const std::string f3 = platform::extendedKey(platform::scan::F3);
    struct Case {
        std::vector<std::string> keys;
        bool chosen;
        int penX;
    };
    // A 6 or 4 moves the pen 12 pixels, so two steps right end at 342. Cancelling does not put the
    // pen back: after one step it stays at 330. Keys with no meaning here are passed over and the
    // loop goes on to the 4, which gives 306.
    for (const Case& c : {Case{{"6", "6", " "}, true, 318 + 24}, Case{{f3}, true, 318}, Case{{"6", "\x1b"}, false, 330},
                          Case{{"x", "y", "", "4", " "}, true, 306}}) {
        testing::TempFolder folder;  // start-up writes VELDRIS.PAT there
        testing::TestMachine machine;
        machine.type(c.keys);
        core::ProgramState& state = machine.state();
        // The key counts 3, 1, 2 and 5 differ, so the count tells which case failed.
        EXPECT_EQ(pickPenPoint(state), c.chosen) << c.keys.size();
        EXPECT_EQ(state.pen.x, c.penX) << c.keys.size();
        EXPECT_EQ(state.pen.y, 97) << c.keys.size();
    }
}

}  // namespace
}  // namespace veldris::draw
