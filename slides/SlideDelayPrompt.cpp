// The delay prompt: a four-cell field on a text screen, read back from the screen.
#include "slides/SlideDelayPrompt.h"

#include "input/FieldEditor.h"
#include "platform/TextForms.h"

namespace veldris::slides {

namespace {
constexpr int kFieldColumn = 54;
constexpr int kFieldCells = 4;
}  // namespace

void slideDelayPrompt(core::ProgramState& state) {
    auto& screen = state.screen;
    // The field always starts empty, whatever the delay was before.
    std::string delay(kFieldCells, ' ');
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.setColors(7, 0);
    screen.locate(1, 1);
    screen.printText("No. of seconds / K=keyboard / D=Display Status Line: ");
    screen.printText(delay, true);
    screen.setColors(0, 7);
    screen.locate(1, kFieldColumn);
    input::fieldEditor(state, delay);
    std::string typed;
    for (int column = kFieldColumn; column < kFieldColumn + kFieldCells; ++column) {
        const int code = screen.charAt(1, column);
        if (code != ' ') typed += static_cast<char>(code);
    }
    // A Ctrl key typed into the field is no part of a delay.
    state.slideDelay = platform::capitals(delay + platform::withoutControlCharacters(typed));
    screen.setColors(7, 0);
    screen.setScreenMode(2);
}

}  // namespace veldris::slides
