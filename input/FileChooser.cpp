/*
 * Lets the user pick a file from the status row and passes the result through shared state.
 * chooseFile puts the extension into chooserFileName, and the listing, the selection and the
 * closing check all read or overwrite that field, while errorFlag and graphAbort carry the other
 * outcomes. Enter takes the name from the screen cells under the bar, so the printed window and
 * the bar's column must agree. chooseFile finally turns the fields into a ChooserResult.
 */
#include "input/FileChooser.h"

#include <algorithm>

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "input/FieldEditor.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"

namespace veldris::input {

namespace {

using platform::capitals;
using platform::padded;

constexpr int kWindowEntries = 5;
constexpr int kEntryColumns = 15;  // 12 characters and three blanks
// Column of the fifth entry: 1 + 4 * 15 = 61.
constexpr int kLastBarColumn = 61;

// Bytes above 127 fail whichever way char is signed: as negative values they fail the first test,
// as unsigned ones the second.
bool showable(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

class Chooser {
public:
    explicit Chooser(core::ProgramState& state) : state_(state), screen_(state.screen) {}

    void run() {
        makeBar();
        core::runMainStep(state_, [&] { listFiles(); });
        // With nothing to list the selection is skipped, and the flag makes finish() empty the
        // name and show the no-files message.
        if (entries().empty()) {
            state_.errorFlag = core::kFileErrorFlag;
        } else {
            last_ = std::min(count(), kWindowEntries);
            showWindow();
            select();
        }
        finish();
    }

private:
    std::vector<std::string>& entries() { return state_.chooserEntries; }
    int count() const { return static_cast<int>(state_.chooserEntries.size()); }

    void makeBar() {
        screen_.fillBox(0, 0, 95, 7, 1);
        bar_ = screen_.getBlock(0, 0, 95, 7);
        // XORing the bar onto its own pixels erases it again, leaving only the copy in bar_.
        screen_.putBlock(0, 0, bar_, platform::PutAction::Xor);
    }

    void listFiles() {
        entries().clear();
        for (const auto& name : state_.machine.files.listMatching(state_.chooserFileName)) {
            if (count() == kMaxChooserEntries) break;
            // The chosen name is read back from the screen, so a name with a byte that has no
            // glyph of its own could never be opened.
            if (!showable(name)) continue;
            entries().push_back(chooserEntry(name));
        }
    }

    // Entries last-4 .. last (or all of them when there are fewer than five) from column 1.
    void showWindow() {
        // With last_ = 7 this gives 3, so entries 3 to 7 show; with three entries it is held at 1.
        const int first = std::max(1, last_ - kWindowEntries + 1);
        std::string line;
        for (int k = first; k <= last_; ++k) line += entries()[static_cast<std::size_t>(k - 1)] + "   ";
        screen_.locate(1, 1);
        screen_.printText(line);
    }

    // A second call at the same column_ takes the bar off, so it must come before column_ changes
    // or the row is reprinted. Column 16 starts at pixel 120.
    void toggleBar() { screen_.putBlock(8 * (column_ - 1), 0, bar_, platform::PutAction::Xor); }

    void select() {
        using platform::extendedKey;
        namespace scan = platform::scan;
        for (;;) {
            toggleBar();
            // Keys without a meaning stay in this inner loop and leave the bar alone; only a move
            // breaks out to draw it at its new place.
            for (;;) {
                const std::string key = input::keyReader(state_);
                if (key == platform::key::Enter) {
                    // The bar comes off first, so the name is read from the cells as showWindow()
                    // printed them.
                    toggleBar();
                    state_.chooserFileName = highlightedEntry();
                    return;
                }
                if (key == platform::key::Escape) {
                    // This also makes finish() skip the file test, so the name remains the
                    // extension.
                    state_.graph.graphAbort = formats::kGraphAborted;
                    return;
                }
                if (key == extendedKey(scan::Left)) {
                    toggleBar();
                    moveLeft();
                    break;
                }
                if (key == extendedKey(scan::Right)) {
                    toggleBar();
                    moveRight();
                    break;
                }
                if (key == platform::key::Tab) {
                    typeName();
                    return;
                }
            }
        }
    }

    void moveLeft() {
        column_ -= kEntryColumns;
        // At the left edge the window scrolls back by one entry instead, from entries 3-7 to 2-6,
        // and stops at 1-5.
        if (column_ < 1) {
            column_ = 1;
            if (count() > kWindowEntries) {
                last_ = std::max(last_ - 1, kWindowEntries);
                showWindow();
            }
        }
    }

    // Past the fifth place the window moves on by one entry while the bar stays. With three
    // entries the last one starts at 15 * 3 - 14 = 31, so a step to 46 is taken back.
    void moveRight() {
        column_ += kEntryColumns;
        if (column_ > kLastBarColumn) {
            column_ = kLastBarColumn;
            last_ = std::min(last_ + 1, count());
            showWindow();
        }
        // The bar never passes the last entry.
        if (column_ > kEntryColumns * count() - 14) column_ -= kEntryColumns;
    }

    // The padding blanks inside the 12 cells stay in the name.
    std::string highlightedEntry() const {
        std::string name;
        for (int c = column_; c < column_ + 12; ++c) name += static_cast<char>(screen_.charAt(1, c));
        return name;
    }

    void typeName() {
        screen_.setScreenMode(0);
        screen_.setTextWidth(80);
        screen_.locate(1, 1);
        screen_.printText("Type in file name:");
        // These blanks only set the width of the field, columns 20 to 31.
        state_.chooserFileName = std::string(12, ' ');
        screen_.setColors(0, 7);
        screen_.locate(1, 20);
        screen_.printText(state_.chooserFileName);
        screen_.locate(1, 20);
        // Escape ends the typing just as Enter does, and what stands in the field is still taken.
        fieldEditor(state_, state_.chooserFileName);
        std::string typed;
        for (int c = 20; c <= 31; ++c) {
            const int code = screen_.charAt(1, c);
            // Blanks are dropped wherever they stand: "AB .PIK" becomes "AB.PIK".
            if (code != ' ' && code != 0) typed += static_cast<char>(code);
        }
        state_.chooserFileName = typed;
        screen_.setScreenMode(2);
    }

    // The padding wipes the old names: the fifth entry's last character stands in column 72,
    // within both widths used.
    void waitForKeyAfter(const std::string& message, std::size_t width) {
        screen_.locate(1, 1);
        screen_.printText(padded(message, width));
        // Answered from the keyboard, never from a playing macro.
        state_.machine.keyboard.waitKey();
    }

    bool chosenFileIsThere() {
        bool there = false;
        const bool tested = core::runMainStep(state_, [&] {
            const auto length = state_.machine.files.fileLength(state_.chooserFileName);
            there = length && *length > 0;
        });
        // A name the file rules refuse names no file either.
        return tested && there;
    }

    void finish() {
        if (state_.errorFlag != 0) {
            state_.chooserFileName = "";
            waitForKeyAfter("No files are available.  Strike any key to continue program.", 78);
        } else {
            // Capitals come before the file test, so the name tested is the name returned.
            state_.chooserFileName = capitals(state_.chooserFileName);
            // Nothing typed leaves an empty name, which skips the test and its message.
            if (!state_.chooserFileName.empty() && state_.graph.graphAbort == 0 && !chosenFileIsThere()) {
                state_.chooserFileName = "";
                waitForKeyAfter("The file you specified does not exist.  Strike any key to continue.", 74);
            }
        }
        entries().clear();
        core::clearStatusRow(state_);
    }

    core::ProgramState& state_;
    platform::ScreenDevice& screen_;
    platform::BlockImage bar_;
    // Number of the window's last entry, counted from 1.
    int last_ = kWindowEntries;
    // Text column where the bar starts: 1, 16, 31, 46 or 61.
    int column_ = 1;
};

}  // namespace

// Splits at the first dot; a name without one is taken whole and gets a blank extension.
std::string chooserEntry(const std::string& fileName) {
    const auto dot = fileName.find('.');
    const std::string name = fileName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    return platform::padded(name, 8) + "." + platform::padded(extension, 3);
}

void fileChooser(core::ProgramState& state) { Chooser(state).run(); }

ChooserResult chooseFile(core::ProgramState& state, std::string_view extension) {
    state.chooserFileName = std::string(extension);
    fileChooser(state);
    const std::string& name = state.chooserFileName;
    // Tested first, because the name is empty in this case too and would otherwise count as
    // cancelled.
    if (state.errorFlag == core::kFileErrorFlag) return {ChooserResult::Outcome::NoFiles, {}};
    // The extension must be passed in capitals, since the name is by now; the extension alone does
    // not count as a name.
    const bool endsInExtension = name.size() > extension.size() &&
                                 name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    if (state.graph.graphAbort == formats::kGraphAborted || !endsInExtension)
        return {ChooserResult::Outcome::Cancelled, {}};
    return {ChooserResult::Outcome::Chosen, name};
}

}  // namespace veldris::input
