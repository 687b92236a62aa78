#pragma once
// What the graph data forms share: the full-screen text form opened over the picture and closed
// again, the cells read back, the two-column key loop and the title field. The forms keep no
// text of their own: when the user leaves a key loop the program reads the cells back.
#include <optional>
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::graph {

// The form's rows and columns are 1-based text cells of an 80 x 25 text screen.
constexpr int kTitleRow = 23;
constexpr int kTitleColumn = 20;

// Opens the text screen of a form. A picture on the graphics screen (the forms opened from
// "Edit all") is kept in screenSave; returns whether one was.
bool openForm(core::ProgramState& state);
// Back to the graphics screen, cleared, with the kept picture on it when there is one.
void closeForm(core::ProgramState& state, bool pictureKept);

// The characters of cells first..last of a row, as the screen shows them.
std::string cellText(const platform::ScreenDevice& screen, int row, int first, int last);
// One character at a cell in the current colours.
void putCell(platform::ScreenDevice& screen, int row, int column, char c);
// The numeric value of a field's text (0 when it does not start with a number); nothing when
// the number does not fit single precision, so the field keeps the value it had.
std::optional<float> fieldValue(std::string_view text);

// Blanks and character-0 cells at the end of a text removed.
std::string withoutTrailingBlanks(std::string text);

// The key loop of a form of two 12-cell fields per row, rows 3..lastRow; returns on Escape.
void twoColumnEntry(core::ProgramState& state, int firstColumn, int secondColumn, int lastRow);

// The title field on row 23: the label in `labelColour`, 60 black-on-white cells, read back
// into the title without its outer blanks.
void titleEntry(core::ProgramState& state, int labelColour);

}  // namespace veldris::graph
