/*
 * Plays sequences of browser key events into BrowserKeys and compares the keys it types, and
 * whether it claims each event from the browser, with a table. A typed key is a string: one
 * character, or a zero byte followed by a scan code for keys that have no character. Each sequence
 * runs through a single BrowserKeys object, because held keys and half-composed codes carry over
 * from one event to the next. Two further tests cover dropping that state and turning code names
 * into key positions.
 */
#include "host/web/BrowserKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldris::host {
namespace {

// Built from a count and a character because a literal starting with a zero byte would be read as
// an empty string. ext(16) is the two bytes 0 and 16.
std::string ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// Separate bits, so they combine with |; the enum is unscoped so that the result converts to the
// int in Event.
enum Modifier { None = 0, Alt = 1, Ctrl = 2, Shift = 4, Meta = 8 };

struct Event {
    bool down;
    // The key's position on the keyboard, the same in every layout.
    const char* code;
    // What the layout makes of the key: a character, or a name such as "Enter" or "Dead".
    const char* key;
    // The modifiers as they stand once the event has happened: pressing Alt carries Alt, releasing
    // it does not.
    int modifiers = None;
};
Event down(const char* code, const char* key, int modifiers = None) { return {true, code, key, modifiers}; }
Event up(const char* code, const char* key, int modifiers = None) { return {false, code, key, modifiers}; }

struct Case {
    const char* name;
    std::vector<Event> events;
    // The output of all events joined in order; an event may add nothing.
    std::vector<std::string> keys;
    std::vector<bool> handled;  // for every event, whether the browser is kept from acting on it
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The events Chromium sends for each gesture, in its order, with `code` and `key` as it fills them.
const std::vector<Case>& cases() {
    // Alt goes by position and plain typing by layout: Alt with KeyM gives scan code 50 although
    // the key types a comma. AltGr reports Alt and Ctrl together yet still types "@". Ctrl with a
    // letter takes the letter's place in the alphabet, so z gives 26, hex 1A. Digits typed on the
    // keypad under Alt are collected as a decimal number, and releasing Alt types it: 2 then 1
    // gives character 21, hex 15. That is why the release of the left Alt is claimed while the
    // releases of the other keys are not.
    static const std::vector<Case> table = {
        {"PlainLetterFromItsKey", {down("KeyD", "d"), up("KeyD", "d")}, {"d"}, {true, false}},
        {"ShiftSevenIsAmpersandInTheLayout",
         {down("ShiftLeft", "Shift", Shift), down("Digit7", "&", Shift)},
         {"&"},
         {false, true}},
        {"AzertyDigitRowTypesItsCharacter", {down("Digit7", "è")}, {"\x8a"}, {true}},
        {"AltQByPositionKeptFromTheBrowser",
         {down("AltLeft", "Alt", Alt), down("KeyQ", "q", Alt), up("KeyQ", "q", Alt), up("AltLeft", "Alt")},
         {ext(16)},
         {true, true, false, true}},
        {"AltMOnAzertyIsStillScanCode50",
         {down("AltLeft", "Alt", Alt), down("KeyM", ",", Alt)},
         {ext(50)},
         {true, true}},
        {"AltGrIsALayoutShift",
         {down("AltRight", "AltGraph", Alt | Ctrl), down("KeyQ", "@", Alt | Ctrl), up("AltRight", "AltGraph")},
         {"@"},
         {false, true, false}},
        {"KeypadWithNumLockTypesTheDigit", {down("Numpad6", "6")}, {"6"}, {true}},
        {"KeypadWithoutNumLockIsTheCursorKey", {down("Numpad6", "ArrowRight")}, {ext(77)}, {true}},
        {"KeypadShiftTypesTheDigit", {down("Numpad8", "ArrowUp", Shift)}, {"8"}, {true}},
        {"KeypadCtrlJumpsToTheCorner", {down("Numpad7", "Home", Ctrl)}, {ext(119)}, {true}},
        {"KeypadPointWithoutNumLockIsDel", {down("NumpadDecimal", "Delete")}, {ext(83)}, {true}},
        {"KeypadFiveWithoutNumLockIsNothingButThePens", {down("Numpad5", "Clear")}, {}, {true}},
        {"KeypadEnter", {down("NumpadEnter", "Enter")}, {"\r"}, {true}},
        {"KeypadPlusOnce", {down("NumpadAdd", "+")}, {"+"}, {true}},
        {"AltTwoOneOnTheKeypadComposesChr21",
         {down("AltLeft", "Alt", Alt), down("Numpad2", "2", Alt), up("Numpad2", "2", Alt), down("Numpad1", "1", Alt),
          up("Numpad1", "1", Alt), up("AltLeft", "Alt")},
         {"\x15"},
         {true, true, false, true, false, true}},
        {"FunctionKeysKeptFromTheBrowser",
         {down("F1", "F1"), down("F5", "F5"), down("F10", "F10")},
         {ext(59), ext(63), ext(68)},
         {true, true, true}},
        {"ShiftAndCtrlFunctionKeys",
         {down("F1", "F1", Shift), down("F10", "F10", Ctrl)},
         {ext(84), ext(103)},
         {true, true}},
        {"AltF1", {down("AltLeft", "Alt", Alt), down("F1", "F1", Alt)}, {ext(104)}, {true, true}},
        {"F11AndF12StayTheBrowsers", {down("F11", "F11"), down("F12", "F12")}, {}, {false, false}},
        {"CursorBlock",
         {down("Home", "Home"), down("ArrowUp", "ArrowUp"), down("PageUp", "PageUp"), down("ArrowLeft", "ArrowLeft"),
          down("ArrowRight", "ArrowRight"), down("End", "End"), down("ArrowDown", "ArrowDown"),
          down("PageDown", "PageDown"), down("Insert", "Insert"), down("Delete", "Delete")},
         {ext(71), ext(72), ext(73), ext(75), ext(77), ext(79), ext(80), ext(81), ext(82), ext(83)},
         {true, true, true, true, true, true, true, true, true, true}},
        {"EnterEscapeBackspaceTab",
         {down("Enter", "Enter"), down("Escape", "Escape"), down("Backspace", "Backspace"), down("Tab", "Tab"),
          down("Tab", "Tab", Shift)},
         {"\r", "\x1b", "\b", "\t", ext(15)},
         {true, true, true, true, true}},
        {"CtrlLetterFollowsTheLayout", {down("KeyY", "z", Ctrl)}, {"\x1a"}, {true}},
        {"SuperWithALetterStaysTheDesktops", {down("KeyR", "r", Meta)}, {}, {false}},
        {"SpaceTypesASpace", {down("Space", " ")}, {" "}, {true}},
        {"KeyWithoutAPositionTypesItsCharacter",
         {down("Quote", "'"), down("BracketLeft", "[")},
         {"'", "["},
         {true, true}},
        {"AKeyAfterAFunctionKeyIsNotSwallowed", {down("F3", "F3"), down("Quote", "'")}, {ext(61), "'"}, {true, true}},
        {"DeadKeyTypesNothing", {down("BracketLeft", "Dead")}, {}, {false}},
        {"ModifierAloneTypesNothing",
         {down("ShiftLeft", "Shift", Shift), up("ShiftLeft", "Shift")},
         {},
         {false, false}},
    };
    // A reference to the one static table, built on the first call.
    return table;
}

class BrowserKeysCase : public ::testing::TestWithParam<Case> {};

TEST_P(BrowserKeysCase, GivesTheKeysOfTheOldKeyboard) {
    const Case& c = GetParam();
    // One object for the whole gesture; a new one per event would forget the digits collected
    // under Alt.
    BrowserKeys keys;
    std::vector<std::string> typed;
    std::vector<bool> handled;
    for (const Event& event : c.events) {
        BrowserKeyEvent browser;
        browser.code = event.code;
        browser.key = event.key;
        browser.alt = (event.modifiers & Alt) != 0;
        browser.ctrl = (event.modifiers & Ctrl) != 0;
        browser.shift = (event.modifiers & Shift) != 0;
        browser.meta = (event.modifiers & Meta) != 0;
        const BrowserKeyOutcome outcome = event.down ? keys.keyDown(browser) : keys.keyUp(browser);
        // One event can yield no key, so the results are appended rather than matched up with the
        // events.
        typed.insert(typed.end(), outcome.keys.begin(), outcome.keys.end());
        handled.push_back(outcome.handled);
    }
    EXPECT_EQ(typed, c.keys);
    // Compares the lengths too, so a row needs exactly one flag for each of its events.
    EXPECT_EQ(handled, c.handled);
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Gestures, BrowserKeysCase, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrowserKeys, FocusLossDropsAComposedCode) {
    BrowserKeys keys;
    // The third value is the Alt flag; the others keep their defaults.
    keys.keyDown({"AltLeft", "Alt", true});
    keys.keyDown({"Numpad6", "6", true});
    // Without this the release of Alt below would type character 6 from the digit collected so
    // far, though the window lost the focus in between.
    keys.reset();
    EXPECT_TRUE(keys.keyUp({"AltLeft", "Alt"}).keys.empty());
}

struct CodeCase {
    const char* code;
    // The USB usage number, or 0 for a code that has none.
    int position;
};

// The digits run from 1 to 9 and then 0, so Digit1 is 30 and Digit0 is 39, and the keypad does the
// same with 89 and 98. The letters follow the alphabet from 4 to 29.
TEST(BrowserKeys, CodesNameTheUsbPositions) {
    // A few from each group against the USB usage table; anything else has no position.
    const CodeCase table[] = {{"KeyA", 4},     {"KeyZ", 29},     {"Digit1", 30},
                              {"Digit0", 39},  {"F1", 58},       {"F12", 69},
                              {"Numpad1", 89}, {"Numpad0", 98},  {"NumpadDecimal", 99},
                              {"ArrowUp", 82}, {"AltLeft", 226}, {"AltRight", 230},
                              {"Key", 0},      {"Keya", 0},      {"F13", 0},
                              {"F0", 0},       {"Numpad", 0},    {"Quote", 0},
                              {"", 0}};
    // The rows with 0 probe the limits of the parsing: a bare prefix, a lowercase letter, a
    // function key on either side of F1 to F12, and no text at all. Quote has no position either,
    // which is why the table of gestures expects it to type its character.
    for (const CodeCase& c : table) EXPECT_EQ(physicalKeyOfCode(c.code), c.position) << c.code;
}

}  // namespace
}  // namespace veldris::host
