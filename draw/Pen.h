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

// Any extended key, the digits 1-9 and the corner keys & ( # !: the keys the main loop hands
// to the pen (extended keys the pen does not use fall through to the macros).
bool isPenKey(const std::string& key);

// Performs a pen key and sets `key` to ""; any other key is left exactly as it was.
void movePen(platform::ScreenDevice& screen, core::PenState& pen, std::string& key);

// Paints (Draw mode) or clears (Erase mode) the pen's square at the pen point, as every step does.
void paintAtPen(platform::ScreenDevice& screen, const core::PenState& pen);

// The 5 x 5 X the pen is shown as.
platform::BlockImage makePenMarker();

}  // namespace veldris::draw
