#pragma once
// Helpers of the draw tests that call commands directly: the picture as the user drew it, and
// a started program in a scratch folder of its own.
#include <gtest/gtest.h>

#include "core/StatusRow.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {

// The drawing area without the pen marker.
inline platform::BlockImage pictureOf(core::ProgramState& state) {
    const bool shown = state.pen.markerShown;
    if (shown) core::toggleMarker(state);
    platform::BlockImage picture = state.screen.getBlock(0, 8, 639, 199);
    if (shown) core::toggleMarker(state);
    return picture;
}

// A rectangle of the picture, without the marker.
inline platform::BlockImage blockOf(core::ProgramState& state, int x1, int y1, int x2, int y2) {
    const bool shown = state.pen.markerShown;
    if (shown) core::toggleMarker(state);
    platform::BlockImage block = state.screen.getBlock(x1, y1, x2, y2);
    if (shown) core::toggleMarker(state);
    return block;
}

// Lit pixels of a rectangle of the picture, without the marker.
inline int litInPicture(core::ProgramState& state, int x1, int y1, int x2, int y2) {
    const bool shown = state.pen.markerShown;
    if (shown) core::toggleMarker(state);
    const int lit = litPixels(state.screen, x1, y1, x2, y2);
    if (shown) core::toggleMarker(state);
    return lit;
}

// Moves the pen (and its marker) to (x, y) without drawing.
inline void placePen(core::ProgramState& state, int x, int y) {
    core::toggleMarker(state);
    state.pen.x = x;
    state.pen.y = y;
    core::toggleMarker(state);
}

// A started program whose files go to a scratch folder.
class MachineTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    platform::ScreenDevice& screen = machine.screen();

    // Types the keys and runs the command to its end.
    template <class Command>
    void run(Command command, const std::vector<std::string>& keys) {
        machine.type(keys);
        command(state);
        EXPECT_EQ(machine.host().keysLeft(), 0u) << "every key was read";
    }
};

}  // namespace veldris::testing
