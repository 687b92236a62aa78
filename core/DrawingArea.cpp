/*
 * Copies, restores and fills the picture below the status row, taking pixel row 8 as its top. A
 * command calls holdPicture before it covers the screen; from then on screenSave stands for the
 * current page. It ends with showPictureAgain, or with releasePicture alone when a new picture
 * stays.
 */
#include "core/DrawingArea.h"

#include "core/StatusRow.h"

namespace veldris::core {

namespace {

constexpr int kTop = 8;

}  // namespace

platform::BlockImage copyDrawingArea(const platform::ScreenDevice& screen) {
    return screen.getBlock(0, kTop, 639, 199);
}

void putDrawingArea(platform::ScreenDevice& screen, const platform::BlockImage& image, platform::PutAction action) {
    screen.putBlock(0, kTop, image, action);
}

void fillInDrawingArea(platform::ScreenDevice& screen, int x, int y, int colour, int border) {
    screen.setViewport(0, kTop, 639, 199);
    // Rows count from the viewport's top here, so screen row 8 is passed as 0.
    screen.floodFill(x, y - kTop, colour, border);
    screen.resetViewport();
}

void tileInDrawingArea(platform::ScreenDevice& screen, int x, int y, std::string_view tile, int border) {
    screen.setViewport(0, kTop, 639, 199);
    screen.tileFill(x, y - kTop, tile, border);
    screen.resetViewport();
}

void holdPicture(ProgramState& state) {
    state.screenSave = copyDrawingArea(state.screen);
    state.pictureHeld = true;
}

void releasePicture(ProgramState& state) { state.pictureHeld = false; }

void putHeldPicture(ProgramState& state, platform::PutAction action) {
    putDrawingArea(state.screen, state.screenSave, action);
}

void showPictureAgain(ProgramState& state, platform::PutAction action) {
    state.screen.clearScreen();
    putHeldPicture(state, action);
    releasePicture(state);
    // This flips the marker, so it must have been off on entry to end up shown.
    toggleMarker(state);
}

}  // namespace veldris::core
