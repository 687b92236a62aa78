// Rows of screen text, cell by cell.
#include "tests/support/ScreenRows.h"

namespace veldris::testing {

std::string rowText(const platform::ScreenDevice& screen, int row) {
    std::string text;
    for (int column = 1; column <= screen.textColumns(); ++column) {
        const int code = screen.charAt(row, column);
        text += code == 0 ? ' ' : static_cast<char>(code);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace veldris::testing
