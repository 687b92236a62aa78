#pragma once
// Freehand drawing: one key moves the pen a step, a fast run of steps, or into a corner, painting
// in Draw mode and clearing in Erase mode at every position it steps onto.
#include <string>

#include "core/ProgramState.h"

namespace veldris::draw {

constexpr int kPenMinX = 0;
constexpr int kPenMaxX = 635;
constexpr int kPenMinY = 8;
constexpr int kPenMaxY = 195;

// Performs a pen key and sets `key` to ""; any other key is left exactly as it was.
void movePen(platform::ScreenDevice& screen, core::PenState& pen, std::string& key);

// Shows or removes the marker; it is always combined by exclusive-or.
void toggleMarker(platform::ScreenDevice& screen, const core::PenState& pen);
inline void toggleMarker(core::ProgramState& state) { toggleMarker(state.screen, state.pen); }

// The 5 x 5 X the pen is shown as.
platform::BlockImage makePenMarker();

}  // namespace veldris::draw
