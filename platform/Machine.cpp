#include "platform/Machine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veldris::platform {

namespace {
constexpr char kEnter = 13;
constexpr char kBackspace = 8;

bool printable(unsigned char c) { return c >= 32 && c != 127; }

int columnsOf(const ScreenDevice& screen) {
    switch (screen.screenMode()) {
        case 1: return 40;
        case 2: return 80;
        default: return screen.textWidth();
    }
}
}  // namespace

std::string Machine::inputLine(std::string_view prompt) {
    screen.printText(prompt);
    screen.locate(std::nullopt, std::nullopt, true);

    std::string text;
    // Where each typed character stands, so Backspace finds it again even after the line
    // wrapped or the screen scrolled under it.
    std::vector<std::pair<int, int>> places;
    for (;;) {
        const std::string key = keyboard.waitKey();
        if (key.size() != 1) continue;  // extended keys have no place in a typed line
        const auto c = static_cast<unsigned char>(key[0]);
        if (c == kEnter) break;
        if (c == kBackspace) {
            if (text.empty()) continue;
            const auto [row, column] = places.back();
            text.pop_back();
            places.pop_back();
            if (row < 1) continue;  // scrolled off the top: nothing left to blank
            screen.locate(row, column);
            screen.printText(" ");
            screen.locate(row, column);
            continue;
        }
        if (!printable(c)) continue;

        const int row = screen.cursorRow();
        const int column = screen.cursorColumn();
        screen.printText(key);
        const int expectedRow = column >= columnsOf(screen) ? row + 1 : row;
        const int scrolled = std::max(0, expectedRow - screen.cursorRow());
        for (auto& place : places) place.first -= scrolled;
        places.emplace_back(row - scrolled, column);
        text.push_back(static_cast<char>(c));
    }

    screen.locate(std::nullopt, std::nullopt, false);
    screen.printText("", true);
    return text;
}

void Machine::waitSeconds(double seconds) {
    const double start = clock.secondsSinceMidnight();
    while (secondsBetween(start, clock.secondsSinceMidnight()) < seconds) host.idle(WaitKind::Time);
}

}  // namespace veldris::platform
