// The tile editor: a sample of the tile at the top left, the 8 x 8 grid of cells beside it.
#include "draw/PatternEditor.h"

#include <algorithm>
#include <string>

#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

// Cell (r, s) of the grid, column r and row s of the tile, has its outline at
// (kGridX + kCellStepX * r, kCellStepY * s), 26 x 16 pixels; neighbouring outlines coincide.
constexpr int kGridX = 220;
constexpr int kCellStepX = 25;
constexpr int kCellStepY = 15;
constexpr int kCellWidth = 26;
constexpr int kCellHeight = 16;
constexpr int kLastCellX = kGridX + 7 * kCellStepX;
constexpr int kLastCellY = 7 * kCellStepY;

// A frame two pixels thick around a cell, combined by exclusive-or; it also bounds the fill
// that turns the cell over.
platform::BlockImage makeCursor(platform::ScreenDevice& screen) {
    screen.clearScreen();
    screen.drawBox(0, 0, kCellWidth - 1, kCellHeight - 1, 1);
    screen.drawBox(1, 1, kCellWidth - 2, kCellHeight - 2, 1);
    platform::BlockImage cursor = screen.getBlock(0, 0, kCellWidth - 1, kCellHeight - 1);
    screen.clearScreen();
    return cursor;
}

void writeHelp(platform::ScreenDevice& screen) {
    screen.locate(20, 17);
    screen.printText("Use cursor keys to choose the pixel to change.", true);
    screen.locate(21, 27);
    screen.printText("[SPACEBAR] changes color.", true);
    screen.locate(22, 20);
    screen.printText("Strike [Escape] to return to drawing mode.", true);
}

// The tile once, bit for bit, in pixels (0..7, 0..7), and each of its pixels in its cell.
void drawTileAndGrid(platform::ScreenDevice& screen, const std::string& tile) {
    screen.drawLine(0, 8, 8, 8, 1);
    screen.drawLine(8, 0, 8, 8, 1);
    screen.tileFill(1, 1, tile, 1);
    for (int x = kGridX; x <= kLastCellX; x += kCellStepX)
        for (int y = 0; y <= kLastCellY; y += kCellStepY)
            screen.drawBox(x, y, x + kCellWidth - 1, y + kCellHeight - 1, 1);
    for (int r = 0; r < 8; ++r)
        for (int s = 0; s < 8; ++s)
            screen.floodFill(kGridX + 10 + kCellStepX * r, 8 + kCellStepY * s, screen.getPixel(r, s), 1);
}

// Turns the cell under the shown cursor over: the cursor's frame bounds the fill, and the
// outline drawn again with the cursor on it once more leaves the cursor shown.
void turnCellOver(platform::ScreenDevice& screen, const platform::BlockImage& cursor, int x, int y) {
    const int colour = screen.getPixel(x + 10, y + 8) == 1 ? 0 : 1;
    screen.floodFill(x + 10, y + 8, colour, colour);
    screen.drawBox(x, y, x + kCellWidth - 1, y + kCellHeight - 1, 1);
    screen.putBlock(x, y, cursor, platform::PutAction::Xor);
}

// Row s of the grid as a tile byte, the leftmost cell as bit 7.
std::string tileFromGrid(const platform::ScreenDevice& screen) {
    std::string tile;
    for (int s = 0; s < 8; ++s) {
        unsigned byte = 0;
        for (int r = 0; r < 8; ++r)
            if (screen.getPixel(kGridX + 17 + kCellStepX * r, 8 + kCellStepY * s) == 1) byte |= 0x80u >> r;
        tile.push_back(static_cast<char>(byte));
    }
    return tile;
}

}  // namespace

void patternEditor(core::ProgramState& state, int tile) {
    auto& screen = state.screen;
    std::string& pattern = state.patternTable[static_cast<std::size_t>(tile)];
    const platform::BlockImage cursor = makeCursor(screen);
    writeHelp(screen);
    drawTileAndGrid(screen, pattern);

    int x = kGridX, y = 0;
    auto toggleCursor = [&] { screen.putBlock(x, y, cursor, platform::PutAction::Xor); };
    toggleCursor();
    using namespace platform::scan;
    const std::string up = platform::extendedKey(Up), down = platform::extendedKey(Down),
                      left = platform::extendedKey(Left), right = platform::extendedKey(Right);
    for (;;) {
        const std::string key = state.machine.keyboard.waitKey();
        if (key == platform::key::Escape) break;
        if (key == up || key == down || key == left || key == right) {
            toggleCursor();
            if (key == up) y = std::max(y - kCellStepY, 0);
            if (key == down) y = std::min(y + kCellStepY, kLastCellY);
            if (key == left) x = std::max(x - kCellStepX, kGridX);
            if (key == right) x = std::min(x + kCellStepX, kLastCellX);
            toggleCursor();
        } else if (key == " ") {
            turnCellOver(screen, cursor, x, y);
        }
        // Any other key is passed over.
    }
    toggleCursor();
    // Taken from the grid even when nothing changed.
    pattern = tileFromGrid(screen);
    screen.clearScreen();
}

}  // namespace veldris::draw
