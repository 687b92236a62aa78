#pragma once
// Moving a part of the picture: a rectangle picked with the pen is lifted out, steered with the
// cursor and keypad keys as a floating copy, and put down with Space, combined with what lies
// there by exclusive-or. Put down where it was, it leaves the picture as it was.
#include <string>

#include "core/ProgramState.h"

namespace veldris::draw {

void moveImageCommand(core::ProgramState& state);

// The lifted rectangle's pen position after one steering key: (x, y) is its top-left pen
// position, w and h its width and height less one. It keeps x >= 2, y >= 8, x + w <= 635 and
// y + h <= 194; a key that moves nothing leaves the position as it is.
struct LiftedPosition {
    int x, y;
};
LiftedPosition steerLifted(LiftedPosition at, int w, int h, const std::string& key);

}  // namespace veldris::draw
