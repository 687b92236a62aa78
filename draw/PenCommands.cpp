#include "draw/PenCommands.h"

#include <string>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "draw/HelpPage.h"
#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"
#include "platform/CodePage437.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

struct ArrowLine {
    int x1, y1, x2, y2;
};

// The diagonal arrows in the corner cells of the keypad chart; the straight ones are characters.
constexpr ArrowLine kDiagonalArrows[] = {
    {271, 24, 283, 30}, {271, 24, 271, 28}, {271, 24, 278, 24},  // up-left in the 7
    {375, 24, 363, 30}, {375, 24, 375, 28}, {375, 24, 368, 24},  // up-right in the 9
    {271, 78, 283, 72}, {271, 78, 271, 74}, {271, 78, 278, 78},  // down-left in the 1
    {375, 78, 363, 72}, {375, 78, 375, 74}, {375, 78, 368, 78},  // down-right in the 3
};

void drawArrowMarks(platform::ScreenDevice& screen) {
    struct CharacterArrow {
        int row, column;
        char code;
    };
    constexpr CharacterArrow kStraightArrows[] = {{4, 41, 24}, {7, 35, 27}, {7, 47, 26}, {10, 41, 25}};
    for (const auto& arrow : kStraightArrows) {
        screen.locate(arrow.row, arrow.column);
        screen.printText(std::string(1, arrow.code));
    }
    for (const auto& line : kDiagonalArrows) screen.drawLine(line.x1, line.y1, line.x2, line.y2, 1);
}

}  // namespace

void penHelp(core::ProgramState& state) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    core::toggleMarker(state);
    core::holdPicture(state);
    screen.clearScreen();
    screen.locate(1, 1);
    const auto& rows = helpPageRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string text = platform::toCp437(reinterpret_cast<const char*>(rows[row]));
        screen.printText(text, row + 1 < rows.size());
    }
    // Below the frame, ending short of the last column so that the screen does not scroll.
    screen.locate(25, 1);
    screen.printText(helpPageDesktopRow(), false);
    drawArrowMarks(screen);

    input::keyReader(state);
    state.errorFlag = 0;

    core::showPictureAgain(state);
}

void penWidthCommand(core::ProgramState& state) {
    // Escape picks the last item, the 5-pixel pen: this menu has no eXit.
    const std::string choice = input::menuBar(state, "  1 pixel   3 pixels   5 pixels  ", "135");
    if (choice == "1")
        state.pen.halfWidth = 0;
    else if (choice == "3")
        state.pen.halfWidth = 1;
    else if (choice == "5")
        state.pen.halfWidth = 2;
    core::clearStatusRow(state);
}

void blankPenCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    screen.locate(1, 1);
    screen.printText("The pen and status line will disappear in 5 seconds.  Hit [ESC] to return.", true);
    // Keys typed during the wait stay in the buffer and are read afterwards.
    state.machine.waitSeconds(5.0);

    core::toggleMarker(state);
    // The row takes the colour of the picture's edge: black normally, white after reverse video.
    screen.fillBox(0, 0, 639, 7, screen.getPixel(0, 9));
    while (input::keyReader(state) != platform::key::Escape) {
    }
    core::clearStatusRow(state);
    core::toggleMarker(state);
}

}  // namespace veldris::draw
