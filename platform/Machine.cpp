#include "platform/Machine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Signals.h"

namespace veldris::platform {

namespace {

bool printable(unsigned char c) { return c >= 32 && c != 127; }

}  // namespace

std::string Machine::inputLine(std::string_view prompt) {
    const int columns = screen.textColumns();
    const int promptColumn = screen.cursorColumn();
    screen.printText(prompt);
    screen.locate(std::nullopt, std::nullopt, true);

    // Where the next character goes. A character written in the last column leaves the cursor
    // there and the next one starts the following row, scrolling the screen at the bottom.
    int row = screen.cursorRow();
    int column = screen.cursorColumn();
    bool wrapPending = !prompt.empty() && column == columns &&
                       (promptColumn - 1 + static_cast<int>(prompt.size())) % columns == 0;
    // Where each typed character stands, so Backspace finds it again after a wrap or a scroll.
    std::vector<std::pair<int, int>> places;
    // On a graphics screen the line is typed in the status row: what does not fit is kept but not
    // shown, so a long name never runs into the picture below.
    const bool stayInRow = screen.screenMode() != 0;

    std::string text;
    for (;;) {
        const std::string key = keyboard.waitKey();
        if (key.size() != 1) continue;  // extended keys have no place in a typed line
        const auto c = static_cast<unsigned char>(key[0]);
        if (c == key::Enter[0]) break;
        if (c == key::Backspace[0]) {
            if (text.empty()) continue;
            const auto [placeRow, placeColumn] = places.back();
            text.pop_back();
            places.pop_back();
            if (placeRow < 1) continue;  // scrolled off the top: nothing left to blank
            screen.locate(placeRow, placeColumn);
            screen.printText(" ");
            screen.locate(placeRow, placeColumn);
            row = placeRow;
            column = placeColumn;
            wrapPending = false;
            continue;
        }
        if (!printable(c)) continue;

        if (wrapPending && stayInRow) {
            places.emplace_back(0, 0);
            text.push_back(static_cast<char>(c));
            continue;
        }
        if (wrapPending) {
            if (row < ScreenDevice::kTextRows)
                ++row;
            else
                for (auto& place : places) --place.first;
            column = 1;
            wrapPending = false;
        }
        places.emplace_back(row, column);
        screen.printText(key);
        text.push_back(static_cast<char>(c));
        if (column < columns)
            ++column;
        else
            wrapPending = true;
        if (screen.cursorRow() != row || screen.cursorColumn() != column) {
            // The screen knows better where the character went: it stands just before the cursor.
            row = screen.cursorRow();
            column = screen.cursorColumn();
            wrapPending = false;
            places.back() = column > 1 ? std::pair(row, column - 1) : std::pair(row - 1, columns);
        }
    }

    screen.locate(std::nullopt, std::nullopt, false);
    screen.printText("", true);
    return text;
}

void Machine::waitSeconds(double seconds) {
    const double start = clock.secondsSinceMidnight();
    while (secondsBetween(start, clock.secondsSinceMidnight()) < seconds) {
        checkTermination();
        host.idle(WaitKind::Time);
    }
}

}  // namespace veldris::platform

namespace veldris::platform {

bool Machine::waitSecondsUnlessKey(double seconds, const std::string& key) {
    const double start = clock.secondsSinceMidnight();
    for (;;) {
        if (keyboard.takeWaiting(key)) return true;
        if (secondsBetween(start, clock.secondsSinceMidnight()) >= seconds) return false;
        host.idle(WaitKind::Time);
    }
}

}  // namespace veldris::platform
