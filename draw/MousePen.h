#pragma once
// The mouse as a second pen. A left press on the drawing area puts the pen point on the pixel
// under the pointer; the drags of that stroke walk the pen from where it stands along the straight
// line to the pointer, a pixel a step, the steps straight and diagonal as a line's pixels fall,
// painting in Draw mode and clearing in Erase mode at every one as the pen keys do. A press
// above the drawing area takes no stroke: it and its drags leave the pen alone.
#include "core/ProgramState.h"
#include "platform/Mouse.h"

namespace veldris::draw {

// What a press does where the pen stands: the main loop's press paints the pixel it lands on,
// as the first point of a stroke; a press that picks a point only moves the pen there.
enum class MousePress { Paints, OnlyMoves };

// Whether the event is over the drawing area, below the status row.
bool onDrawingArea(const platform::MouseEvent& event);

// Moves the pen as the event says; true when it was a press the pen took.
bool followMouse(platform::ScreenDevice& screen, core::PenState& pen, const platform::MouseEvent& event,
                 MousePress press);

}  // namespace veldris::draw
