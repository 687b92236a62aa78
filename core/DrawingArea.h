#pragma once
// The drawing area, pixel rows 8 to 199 of the whole width below the status row: what a page
// holds, and what a command that shows something else for a while keeps in screenSave.
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::core {

// The drawing area as an image of 640 x 192 pixels.
platform::BlockImage copyDrawingArea(const platform::ScreenDevice& screen);
// An image of the drawing area (or of its left part) put back at its place, combined by `action`.
void putDrawingArea(platform::ScreenDevice& screen, const platform::BlockImage& image, platform::PutAction action);

// Fills outward from (x, y) to the border colour, in `colour` or with `tile`, held to the
// drawing area. The status row is no part of the picture: were a fill let into it, it could pass
// from one area of the picture to another along its dark gaps, round an outline that lost its
// pixels there when the row was cleared.
void fillInDrawingArea(platform::ScreenDevice& screen, int x, int y, int colour, int border);
void tileInDrawingArea(platform::ScreenDevice& screen, int x, int y, std::string_view tile, int border);

// A command is about to show something else than the picture: keeps the drawing area in
// screenSave, where the rescue finds the current page until releasePicture.
void holdPicture(ProgramState& state);
// The picture is back on the screen (or the command's own new picture is there).
void releasePicture(ProgramState& state);
// The drawing area kept in screenSave put back on the screen. Onto a cleared screen Xor, the
// default, and Pset give it back alike.
void putHeldPicture(ProgramState& state, platform::PutAction action = platform::PutAction::Xor);
// A command that showed something else is done: the screen cleared, the held picture put back
// and released, and the pen marker shown again.
void showPictureAgain(ProgramState& state, platform::PutAction action = platform::PutAction::Xor);

}  // namespace veldris::core
