/*
 * Builds the text picture of the screen row by row: cells are gathered as code page 437 bytes,
 * trimmed, then turned into UTF-8.
 */
#include "host/headless/ScreenText.h"

#include "platform/CodePage437.h"

namespace veldris::host {

int shownColumns(const platform::ScreenDevice& screen) { return screen.textColumns(); }

std::string screenText(const platform::ScreenDevice& screen) {
    const int columns = shownColumns(screen);
    std::string text;
    for (int row = 1; row <= platform::ScreenDevice::kTextRows; ++row) {
        std::string cp437;
        for (int column = 1; column <= columns; ++column) {
            const int code = screen.charAt(row, column);
            cp437 += code == 0 ? ' ' : static_cast<char>(code);
        }
        // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the row becomes
        // empty.
        cp437.erase(cp437.find_last_not_of(' ') + 1);
        text += platform::fromCp437(cp437);
        text += '\n';
    }
    return text;
}

}  // namespace veldris::host
