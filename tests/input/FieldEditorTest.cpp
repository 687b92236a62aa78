// The field editor over every editing key: what stays in the cells, where the cursor ends, and
// that nothing outside the field is touched.
#include "input/FieldEditor.h"

#include <gtest/gtest.h>

#include "platform/Keyboard.h"
#include "tests/support/TestMachine.h"

namespace veldris::input {
namespace {

using platform::extendedKey;
namespace scan = platform::scan;

// Each of these is one key press, although it is held as a string like a typed character.
const std::string kLeft = extendedKey(scan::Left), kRight = extendedKey(scan::Right), kDel = extendedKey(scan::Del),
                  kF1 = extendedKey(scan::F1);

struct EditCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits, without
    // spaces.
    const char* what;
    std::vector<std::string> keys;  // Enter is added at the end when the case has no ending key
    const char* field;              // the four cells afterwards
    int cursorColumn;               // where the cursor stands when the editor returns
};

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// EditCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.what; }

class FieldEditorKeys : public ::testing::TestWithParam<EditCase> {};

// The four cells are columns 10 to 13, with the brackets that guard them in columns 9 and 14.
constexpr int kRow = 3, kStart = 10;

TEST_P(FieldEditorKeys, LeaveTheFieldAsTheUserSeesIt) {
    const EditCase& c = GetParam();
    testing::TestMachine machine;
    auto& screen = machine.screen();
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.locate(kRow, kStart - 1);
    screen.printText("[....]");
    std::vector<std::string> keys = c.keys;
    // The test for an empty list comes first because back() may not be called on one. A case that
    // ends in Escape gets no Enter, which would be left over and fail the count of unread keys.
    if (keys.empty() || (keys.back() != "\r" && keys.back() != "\x1b")) keys.push_back("\r");
    machine.type(keys);
    // Printing the brackets moved the cursor past the field, and the editor starts where the
    // cursor stands.
    screen.locate(kRow, kStart);
    fieldEditor(machine.state(), "abcd");

    std::string field;
    for (int column = kStart; column < kStart + 4; ++column) field += static_cast<char>(screen.charAt(kRow, column));
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(screen.cursorRow(), kRow);
    EXPECT_EQ(screen.cursorColumn(), c.cursorColumn);
    EXPECT_EQ(screen.charAt(kRow, kStart - 1), '[') << "the cell before the field";
    EXPECT_EQ(screen.charAt(kRow, kStart + 4), ']') << "the cell after the field";
    // Checked for cells that were blanked as well: Delete must leave four spaces in the field's
    // colours, not holes in the block.
    for (int column = kStart; column < kStart + 4; ++column) {
        EXPECT_EQ(screen.cell(kRow, column).fg, 0) << column;
        EXPECT_EQ(screen.cell(kRow, column).bg, 7) << "the field stands out as a block, column " << column;
    }
    EXPECT_EQ(machine.host().keysLeft(), 0u) << "the editor ends at Enter or Escape and reads nothing more";
}

// The cursor stops at column 13 instead of leaving the field, which explains two results. Of v, w,
// x, y, z the first four fill the cells and z replaces y, giving "vwxz". After v, w, x, y a
// Backspace steps from 13 to 12 and blanks that cell, so x goes and y stays: "vw y". On the first
// cell there is nothing to step back to, so Backspace blanks the cell it stands on.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, FieldEditorKeys,
    ::testing::Values(EditCase{"EnterAloneKeepsTheText", {}, "abcd", 10},
                      EditCase{"TypingOverwrites", {"x", "y"}, "xycd", 12},
                      EditCase{"TheFifthCharacterOverwritesTheLastCell", {"v", "w", "x", "y", "z"}, "vwxz", 13},
                      EditCase{"LeftStopsAtTheFirstCell", {kLeft, kLeft, "x"}, "xbcd", 11},
                      EditCase{"RightStopsAtTheLastCell", {kRight, kRight, kRight, kRight, kRight, "x"}, "abcx", 13},
                      EditCase{"RightThenLeft", {kRight, kRight, kLeft, "x"}, "axcd", 12},
                      EditCase{"BackspaceOnTheFirstCellBlanksIt", {"\b"}, " bcd", 10},
                      EditCase{"BackspaceThenTypeReplacesTheFirstCell", {"\b", "x"}, "xbcd", 11},
                      EditCase{"BackspaceElsewhereBlanksTheCellBefore", {"x", "y", "\b"}, "x cd", 11},
                      EditCase{"BackspaceAtTheLastCell", {"v", "w", "x", "y", "\b"}, "vw y", 12},
                      EditCase{"DeleteBlanksTheWholeField", {"x", kRight, kDel}, "    ", 10},
                      EditCase{"DeleteThenType", {kRight, kRight, kDel, "q"}, "q   ", 11},
                      EditCase{"EscapeKeepsWhatWasTyped", {"x", "y", "\x1b"}, "xycd", 12},
                      EditCase{"OtherExtendedKeysDoNothing", {kF1, "x"}, "xbcd", 11},
                      EditCase{"TheEmptyKeyOfAFinishedMacroDoesNothing", {"", "x"}, "xbcd", 11}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace veldris::input
