// The tile bar in the status row, the fill of an area with the chosen tile, and the way into
// the pattern editor.
#include "draw/PatternFillCommand.h"

#include <algorithm>
#include <string>

#include "core/DrawingArea.h"
#include "core/PatternFile.h"
#include "core/StatusRow.h"
#include "draw/PatternEditor.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

constexpr int kSlotPixels = 30;  // slot s * 30 is tile s, slot 0 stands for leaving
constexpr int kLastSlot = 20 * kSlotPixels;

bool isEmptyTile(const std::string& tile) {
    return std::all_of(tile.begin(), tile.end(), [](char byte) { return byte == '\0'; });
}

// An upward arrow (character 24) in the second cell of a strip 30 pixels wide, made from the
// font: written at the top left and taken off again.
platform::BlockImage makeSelectionArrow(platform::ScreenDevice& screen) {
    screen.locate(1, 1);
    screen.printText(" \x18");
    platform::BlockImage arrow = screen.getBlock(0, 0, 29, 7);
    screen.putBlock(0, 0, arrow, platform::PutAction::Xor);
    return arrow;
}

void drawTileBar(core::ProgramState& state) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    for (int b = 1; b <= 20; ++b) {
        screen.drawBox(kSlotPixels * b, 0, kSlotPixels * b + 28, 7, 1);
        screen.tileFill(kSlotPixels * b + 15, 3, state.patternTable[static_cast<std::size_t>(b)], 1);
    }
    screen.locate(1, 1);
    screen.printText("Esc");
}

// The picture without the marker is what the rescue keeps while the arrow lies over it.
void holdPictureUnderMarker(core::ProgramState& state) {
    core::toggleMarker(state);
    core::holdPicture(state);
    core::toggleMarker(state);
}

void editTile(core::ProgramState& state, int tile) {
    auto& screen = state.screen;
    core::toggleMarker(state);
    core::holdPicture(state);
    screen.clearScreen();
    patternEditor(state, tile);
    core::showPictureAgain(state);
    // The edited tile is kept at once; a failed write is reported over the picture.
    core::savePatternFile(state);
}

enum class BarOutcome { Done, Edited };

BarOutcome chooseFromTileBar(core::ProgramState& state) {
    auto& screen = state.screen;
    const platform::BlockImage arrow = makeSelectionArrow(screen);
    drawTileBar(state);
    holdPictureUnderMarker(state);
    int slot = 0;
    auto toggleArrow = [&] { screen.putBlock(slot, 8, arrow, platform::PutAction::Xor); };
    toggleArrow();

    const std::string left = platform::extendedKey(platform::scan::Left);
    const std::string right = platform::extendedKey(platform::scan::Right);
    for (;;) {
        const std::string key = input::keyReader(state);
        if (key == platform::key::Escape) {
            toggleArrow();
            break;
        }
        if (key == left || key == "4" || key == right || key == "6") {
            toggleArrow();
            slot += key == left || key == "4" ? -kSlotPixels : kSlotPixels;
            if (slot < 0) slot = kLastSlot;
            if (slot > kLastSlot) slot = 0;
            toggleArrow();
            continue;
        }
        if (key == platform::key::Enter) {
            toggleArrow();
            if (slot != 0) fillAreaWithTile(state, slot / kSlotPixels);
            break;
        }
        if ((key == "E" || key == "e") && slot != 0) {
            toggleArrow();
            editTile(state, slot / kSlotPixels);
            return BarOutcome::Edited;
        }
        // Every other key, and E on the "Esc" slot, is passed over with the arrow still shown.
    }
    core::releasePicture(state);
    return BarOutcome::Done;
}

}  // namespace

void fillAreaWithTile(core::ProgramState& state, int tile) {
    auto& screen = state.screen;
    const auto [penPointX, row] = core::penPoint(state.pen);
    // The marker has no pixel right of the pen point, so it may stay on the screen meanwhile.
    const int areaColour = screen.getPixel(penPointX + 1, row);
    int border = areaColour;
    for (int x = penPointX + 2; x <= 639; ++x) {
        const int colour = screen.getPixel(x, row);
        if (colour != areaColour) {
            border = colour;
            break;
        }
    }

    core::toggleMarker(state);
    // The status row holds the tile bar now, whose bright frames the fill must not follow.
    const std::string& pattern = state.patternTable[static_cast<std::size_t>(tile)];
    if (isEmptyTile(pattern))
        core::fillInDrawingArea(screen, penPointX, row, 0, border);
    else
        core::tileInDrawingArea(screen, penPointX, row, pattern, border);
    core::toggleMarker(state);
}

void tileAreaCommand(core::ProgramState& state) {
    // After an edit the bar is drawn anew, with the edited tile and the selection on "Esc".
    while (chooseFromTileBar(state) == BarOutcome::Edited) {
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
