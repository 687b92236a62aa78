#pragma once
// The text form on which the user types the frames' names: frames 1-20 in the left column,
// 21-40 in the right one, read back from the screen when Escape ends the typing.
#include "core/ProgramState.h"
#include "slides/SlideList.h"

namespace veldris::slides {

constexpr int kLeftNameColumn = 22;
constexpr int kRightNameColumn = 56;
constexpr int kFirstNameRow = 3;

// Ends in the graphics mode on a cleared screen; the user's picture stays in screenSave.
void slideListEditor(core::ProgramState& state, formats::SlideList& list);

}  // namespace veldris::slides
