/*
 * Edits a run of screen cells in place until Enter or Escape. The cells hold the only copy of the
 * text: each pass shows the cursor, waits for a key and writes straight to the screen.
 */
#include "input/FieldEditor.h"

#include <algorithm>
#include <string>

#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::input {

void fieldEditor(core::ProgramState& state, std::string_view text) {
    auto& screen = state.screen;
    // The field stands out as a black-on-white block, and so does every character typed into it.
    screen.setColors(0, 7);
    const int row = screen.cursorRow();
    const int start = screen.cursorColumn();
    // Last cell of the field and the limit for column: 12 characters starting at column 20 end at
    // 31.
    const int end = start + static_cast<int>(text.size()) - 1;
    screen.printText(text);
    int column = start;

    auto writeCell = [&](char c) {
        screen.locate(row, column);
        screen.printText(std::string(1, c));
    };
    for (;;) {
        screen.locate(row, column, true, 0, 7);
        // The "" of a macro that has just ended matches no branch, so the loop simply reads again.
        const std::string key = input::keyReader(state);
        if (key == platform::key::Escape || key == platform::key::Enter) break;
        if (key == platform::key::Backspace) {
            // On the first cell Backspace stays put and blanks that cell.
            column = std::max(column - 1, start);
            writeCell(' ');
        } else if (key == platform::extendedKey(platform::scan::Left)) {
            column = std::max(column - 1, start);
        } else if (key == platform::extendedKey(platform::scan::Right)) {
            column = std::min(column + 1, end);
        } else if (key == platform::extendedKey(platform::scan::Del)) {
            // Del empties the whole field, not one cell.
            screen.locate(row, start);
            screen.printText(std::string(text.size(), ' '));
            column = start;
        } else if (key.size() == 1) {
            // Typing always overwrites; at the last cell each further character replaces it.
            writeCell(key[0]);
            column = std::min(column + 1, end);
        }
    }
    screen.locate(row, column, false);
}

}  // namespace veldris::input
