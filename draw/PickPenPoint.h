#pragma once
// The point-picking loop every shape, clipboard, import and export command shares: the pen
// moves as usual until Space or F3 picks its place, or Escape gives up.
#include "core/ProgramState.h"

namespace veldris::draw {

// The caller has written its prompt. Returns true when a point was picked, the pen standing on it
// (core::penPoint), false after Escape. A macro's closing empty key only loops.
bool pickPenPoint(core::ProgramState& state);

}  // namespace veldris::draw
