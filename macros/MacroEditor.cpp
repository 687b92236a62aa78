// The macro editor: asks for the letter, shows the record over a chart of the quick command keys,
// edits it in place (overwrite only) and writes it back when Escape ends the editing.
#include "macros/MacroEditor.h"

#include <algorithm>
#include <string_view>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "core/WriteFailure.h"
#include "draw/HelpPage.h"
#include "formats/MacroFormat.h"
#include "input/KeyReader.h"
#include "platform/CodePage437.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"

namespace veldris::macros {

namespace {

constexpr std::string_view kKeyboardOrder = "QWERTYUIOPASDFGHJKLZXCVBNM";
// The keys a macro line shows by a mark of their own.
constexpr char kEnter = platform::key::Enter[0];
constexpr char kTab = platform::key::Tab[0];
constexpr char kEnterMark = 17;  // a pointer to the left
constexpr char kTabMark = 16;    // a pointer to the right
constexpr char kEscapeMark = 21;
constexpr int kLineRow = 5;
constexpr int kLineColumn = 3;
constexpr double kBeepHertz = 999;
constexpr double kBeepTicks = 1;

const char* const kPrompt = "Choose Macro Key (A to Z) or strike [ENTER] without a key to exit: ";

std::string cp437(const char8_t* utf8) { return platform::toCp437(reinterpret_cast<const char*>(utf8)); }

void writeAt(platform::ScreenDevice& screen, int row, int column, std::string_view text, bool lineEnd) {
    screen.locate(row, column);
    screen.printText(text, lineEnd);
}

// The quick command keys of the help page, framed, in rows 13-24.
void writeKeyChart(platform::ScreenDevice& screen) {
    writeAt(screen, 13, 1,
            " " + cp437(u8"╔══════════════════════════════ QUICK COMMAND KEYS ══════════════════════════╗") + " ",
            true);
    const auto& rows = draw::helpPageRows();
    for (int row = 14; row <= 23; ++row)
        writeAt(screen, row, 1, " " + cp437(rows[static_cast<std::size_t>(row - 1)]) + " ", true);
    writeAt(screen, 24, 1,
            " " + cp437(u8"╚════════════════════════════════════════════════════════════════════════════╝") + " ",
            false);
}

void writeEditorScreen(platform::ScreenDevice& screen, char letter) {
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.setColors(0, 7);
    writeAt(screen, 3, 16, std::string("Type in the macro for Alt - ") + letter + " on the line below:", true);
    writeKeyChart(screen);
    writeAt(screen, 7, 16,
            std::string(1, kEnterMark) + " = Return     " + std::string(1, kTabMark) + " = Tab     [Alt]-21 (" +
                std::string(1, kEscapeMark) + ") = Escape ",
            true);
    writeAt(screen, 9, 16, "Use numbers 1 2 3 4 6 7 8 9 for cursor movement. ", false);
    writeAt(screen, 10, 16, "See the numeric keypad for cursor key directions.", false);
}

// The edit loop over the 75-character line; returns when Escape is struck.
void editLine(core::ProgramState& state, std::string& line) {
    using platform::extendedKey;
    namespace scan = platform::scan;
    auto& screen = state.screen;
    // Keys come from the keyboard only: a playing macro does not feed the editor.
    std::string noMacro;
    int k = 0;
    auto type = [&](char c) {
        if (k >= formats::kMacroRecordLength) {
            state.machine.tone.playTone(kBeepHertz, kBeepTicks);
            return;
        }
        line[static_cast<std::size_t>(k)] = c;
        ++k;
    };
    auto removeAt = [&](int position) {
        line.erase(static_cast<std::size_t>(position), 1);
        line.push_back(' ');
    };
    for (;;) {
        screen.locate(std::nullopt, std::nullopt, false);
        // A character 0 shows as a blank over the underscores: the line of a new record is empty.
        std::string shown = line;
        std::replace(shown.begin(), shown.end(), '\0', ' ');
        writeAt(screen, kLineRow, kLineColumn, shown, false);
        screen.locate(kLineRow, k + kLineColumn, true, 1, 7);

        const std::string key = input::keyReader(state, noMacro);
        if (key == platform::key::Escape) return;
        if (key == platform::key::Enter)
            type(kEnterMark);
        else if (key == platform::key::Tab)
            type(kTabMark);
        else if (key == platform::key::Backspace) {
            if (k > 0) {
                removeAt(k - 1);
                --k;
            }
        } else if (key == extendedKey(scan::Del)) {
            if (k < formats::kMacroRecordLength) removeAt(k);
        } else if (key == extendedKey(scan::Left)) {
            if (k > 0) --k;
        } else if (key == extendedKey(scan::Right)) {
            if (k < formats::kMacroRecordLength - 1) ++k;
        } else if (key == extendedKey(scan::Home)) {
            k = 0;
        } else if (key == extendedKey(scan::End)) {
            k = formats::kMacroRecordLength - 1;
        } else if (!key.empty()) {
            // An extended key that edits nothing writes its character 0.
            type(key[0]);
        }
    }
}

}  // namespace

int recordForLetter(char letter) {
    const auto place = kKeyboardOrder.find(platform::capitals(std::string(1, letter))[0]);
    return place == std::string_view::npos ? 0 : static_cast<int>(place) + 1;
}

std::string shownMacroLine(std::string record) {
    std::replace(record.begin(), record.end(), kEnter, kEnterMark);
    std::replace(record.begin(), record.end(), kTab, kTabMark);
    return record;
}

std::string storedMacroLine(std::string shown) {
    std::replace(shown.begin(), shown.end(), kEnterMark, kEnter);
    std::replace(shown.begin(), shown.end(), kTabMark, kTab);
    return shown;
}

void macroEditor(core::ProgramState& state) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    screen.locate(1, 1);
    const std::string answer = platform::capitals(state.machine.inputLine(kPrompt));
    // The prompt stays until the main loop writes the status line over it.
    if (answer.empty()) return;
    const int record = answer.size() == 1 ? recordForLetter(answer[0]) : 0;
    if (record == 0) {
        state.macroBuffer = "";
        return;
    }

    // The marker comes off first, so that a rescue meanwhile keeps the picture without it.
    core::toggleMarker(state);
    core::holdPicture(state);
    writeEditorScreen(screen, answer[0]);
    std::string line = shownMacroLine(formats::readMacroRecord(state.machine.files, record));
    writeAt(screen, kLineRow, kLineColumn, std::string(formats::kMacroRecordLength, '_'), true);
    editLine(state, line);

    // Written even when nothing was changed; a failure is reported and the editing is lost,
    // the picture is not.
    try {
        formats::writeMacroRecord(state.machine.files, record, storedMacroLine(line));
    } catch (const platform::DeviceError& failure) {
        screen.locate(std::nullopt, std::nullopt, false);
        screen.setColors(7, 0);
        screen.setScreenMode(2);
        core::putHeldPicture(state);
        core::reportWriteFailure(state, formats::kMacroFileName, failure);
    }

    screen.locate(std::nullopt, std::nullopt, false);
    screen.setColors(7, 0);
    if (screen.screenMode() != 2) {
        screen.setScreenMode(2);
        core::putHeldPicture(state);
    }
    core::releasePicture(state);
    core::toggleMarker(state);
    state.macroBuffer = "";
}

}  // namespace veldris::macros
