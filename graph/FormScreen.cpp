// The text screen, key loop and title field shared by the graph data forms.
#include "graph/FormScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "input/FieldEditor.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::graph {

namespace {

// Form geometry. Data rows start here and a field is 12 cells wide, so a field at column 21 covers
// 21 to 32 and typing stops at 32.
constexpr int kFirstRow = 3;
constexpr int kFieldWidth = 12;
constexpr int kTitleWidth = formats::kMaxTitleLength;

// An extended key arrives as two characters, a character 0 and then its scan code. The length test
// keeps a lone character 0 out.
bool isExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

}  // namespace

bool openForm(core::ProgramState& state) {
    auto& screen = state.screen;
    // Read before mode 0 is set below; afterwards the test would be false on each call and the
    // picture would never be held.
    const bool keep = screen.screenMode() != 0;
    // The rescue finds the picture in screenSave while the form covers it.
    if (keep) core::holdPicture(state);
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.clearScreen();
    return keep;
}

void closeForm(core::ProgramState& state, bool pictureKept) {
    auto& screen = state.screen;
    // The next text screen, whoever opens it, starts white on black again.
    screen.setColors(7, 0);
    // A form that never opened over a picture leaves the graphics screen as it is.
    if (screen.screenMode() == 0 || pictureKept) {
        screen.setScreenMode(2);
        screen.clearScreen();
        if (pictureKept) core::putHeldPicture(state);
    }
    // Runs on both paths. A picture that askItemCount held before its prompt is dropped here too,
    // though pictureKept is then false and it is not drawn again.
    core::releasePicture(state);
}

// Both ends are included, and a `last` before `first` gives an empty text.
std::string cellText(const platform::ScreenDevice& screen, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column) text += static_cast<char>(screen.charAt(row, column));
    return text;
}

void putCell(platform::ScreenDevice& screen, int row, int column, char c) {
    screen.locate(row, column);
    screen.printText(std::string(1, c));
}

std::optional<float> fieldValue(std::string_view text) {
    const double value = platform::numericValue(text);
    // Checked before the cast because converting a double outside the float range is undefined.
    // 1e39, for example, yields nothing.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

// Only the end is trimmed; leading blanks stay. A text of blanks alone ends up empty, which is why
// the loop tests for empty before it looks at the last character.
std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

void twoColumnEntry(core::ProgramState& state, int firstColumn, int secondColumn, int lastRow) {
    using platform::extendedKey;
    namespace scan = platform::scan;
    auto& screen = state.screen;
    int row = kFirstRow;
    int column = firstColumn;
    int fieldStart = firstColumn;
    for (;;) {
        screen.locate(row, column, true, 0, 7);
        const std::string key = input::keyReader(state);
        // Extended keys without a branch below are swallowed here, so neither of their two
        // characters is written into a cell.
        if (isExtended(key) || key == platform::key::Enter) {
            if (key == extendedKey(scan::Up)) {
                // Up and Down stay in the current field but return to its first cell. Rows stop at
                // the form's first and last row instead of wrapping.
                row = std::max(row - 1, kFirstRow);
                column = fieldStart;
            } else if (key == extendedKey(scan::Down)) {
                row = std::min(row + 1, lastRow);
                column = fieldStart;
            } else if (key == extendedKey(scan::Left)) {
                column = fieldStart = firstColumn;
            } else if (key == extendedKey(scan::Right) || key == extendedKey(scan::ShiftTab)) {
                column = fieldStart = secondColumn;
            } else if (key == platform::key::Enter) {
                row = std::min(row + 1, lastRow);
                column = fieldStart = firstColumn;
            }
        } else if (key == platform::key::Escape) {
            break;
        } else if (key == platform::key::Backspace) {
            // The cursor steps back first and then blanks the cell it lands on. At the start of a
            // field it stays put and blanks that first cell, so the label to the left is never
            // erased.
            column = std::max(column - 1, fieldStart);
            putCell(screen, row, column, ' ');
        } else if (key == platform::key::Tab) {
            column = fieldStart = secondColumn;
        } else if (key.size() == 1) {
            putCell(screen, row, column, key[0]);
            // At the last cell every further character overwrites it.
            column = std::min(column + 1, fieldStart + kFieldWidth - 1);
        }
    }
    screen.locate(row, column, false);
}

void titleEntry(core::ProgramState& state, int labelColour) {
    auto& screen = state.screen;
    screen.setColors(labelColour, 0);
    screen.locate(kTitleRow, 1);
    screen.printText("Title of graph: ", true);

    screen.setColors(0, 7);
    // A longer title (only a file can give one) shows, and keeps, what fits the field.
    const std::string field = platform::padded(state.graph.title.substr(0, kTitleWidth), kTitleWidth);
    screen.locate(kTitleRow, kTitleColumn);
    screen.printText(field);
    screen.locate(kTitleRow, kTitleColumn);
    input::fieldEditor(state, field);

    // The result is taken from the screen, not from the editor. Sixty cells from column 20 end at
    // column 79.
    std::string title = cellText(screen, kTitleRow, kTitleColumn, kTitleColumn + kTitleWidth - 1);
    const auto first = title.find_first_not_of(' ');
    const auto last = title.find_last_not_of(' ');
    // A blank field has no first character to start from and gives an empty title. Otherwise inner
    // blanks survive: in "  Sales 1 " first is 2 and last is 8, so 7 characters remain.
    title = first == std::string::npos ? "" : title.substr(first, last - first + 1);
    state.graph.title = title.substr(0, kTitleWidth);
}

}  // namespace veldris::graph
