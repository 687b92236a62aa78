#pragma once
// The arc: a part of an ellipse around the pen point between a typed start and end angle in
// degrees; a negative angle also draws the radius line to its end of the arc.
#include "core/ProgramState.h"

namespace veldris::draw {

// The value of pi the quick command key hands in.
constexpr float kArcPi = 3.14159f;

// `pi` turns the typed degrees into radians.
void arcCommand(core::ProgramState& state, float pi);
// The arc of the quick command key and the Shapes menu: arcCommand with kArcPi.
void arcQuickCommand(core::ProgramState& state);

}  // namespace veldris::draw
