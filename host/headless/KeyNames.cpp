/*
 * Turns the name of a key into the string the program would read from the keyboard for it. A
 * single table, built on the first lookup, holds lower-case names, and each request is lowered
 * before it is searched for. Ordinary and control keys are stored as plain characters, the others
 * as extendedKey makes them from a scan code. The key script parser asks here before it tries its
 * directives, so a name added to the table hides a directive spelled the same.
 */
#include "host/headless/KeyNames.h"

#include <map>

#include "platform/Keyboard.h"

namespace veldris::host {

namespace {

using platform::extendedKey;

// Only ASCII letters change; other bytes pass through whatever the locale.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Scan codes of the letter keys, by the letter on them: the codes Alt+letter reports.
constexpr int kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Names must be entered in lower case, or no lookup will ever match them.
std::map<std::string, std::string> buildTable() {
    namespace scan = platform::scan;
    std::map<std::string, std::string> table = {
        {"enter", std::string(platform::key::Enter)},
        {"esc", std::string(platform::key::Escape)},
        {"escape", std::string(platform::key::Escape)},
        {"tab", std::string(platform::key::Tab)},
        {"backspace", std::string(platform::key::Backspace)},
        {"space", " "},
        {"up", extendedKey(scan::Up)},
        {"down", extendedKey(scan::Down)},
        {"left", extendedKey(scan::Left)},
        {"right", extendedKey(scan::Right)},
        {"home", extendedKey(scan::Home)},
        {"end", extendedKey(scan::End)},
        {"pgup", extendedKey(scan::PgUp)},
        {"pgdn", extendedKey(scan::PgDn)},
        {"ins", extendedKey(scan::Ins)},
        {"del", extendedKey(scan::Del)},
        {"shift+tab", extendedKey(scan::ShiftTab)},
        {"ctrl+home", extendedKey(scan::CtrlHome)},
        {"ctrl+end", extendedKey(scan::CtrlEnd)},
        {"ctrl+pgup", extendedKey(scan::CtrlPgUp)},
        {"ctrl+pgdn", extendedKey(scan::CtrlPgDn)},
        {"ctrl+left", extendedKey(115)},
        {"ctrl+right", extendedKey(116)},
        {"alt+=", extendedKey(scan::AltEquals)},
        {"alt+-", extendedKey(130)},
    };
    for (int n = 1; n <= 10; ++n) {
        const std::string number = std::to_string(n);
        table["f" + number] = extendedKey(scan::F1 + n - 1);
        // Shifted function keys run from 84 to 93 and the Ctrl ones follow from 94 to 103.
        table["shift+f" + number] = extendedKey(84 + n - 1);
        table["ctrl+f" + number] = extendedKey(94 + n - 1);
        table["alt+f" + number] = extendedKey(scan::AltF1 + n - 1);
    }
    for (int digit = 1; digit <= 9; ++digit)
        table["alt+" + std::to_string(digit)] = extendedKey(scan::Alt1 + digit - 1);
    // Zero comes after nine in the row of codes, so the loop's formula would give it the code
    // before Alt+1.
    table["alt+0"] = extendedKey(129);
    for (int letter = 0; letter < 26; ++letter) {
        const std::string name(1, static_cast<char>('a' + letter));
        table["alt+" + name] = extendedKey(kLetterScanCodes[letter]);
        // Ctrl+A is byte 1 and Ctrl+Z byte 26, so Ctrl+M is 13, a carriage return.
        table["ctrl+" + name] = std::string(1, static_cast<char>(letter + 1));
    }
    return table;
}

}  // namespace

std::optional<std::string> keyNamed(std::string_view name) {
    static const std::map<std::string, std::string> table = buildTable();
    // Spaces are not trimmed, so a name with a blank around it is not found.
    const auto found = table.find(lowered(name));
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace veldris::host
