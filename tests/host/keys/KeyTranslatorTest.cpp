/*
 * Plays sequences of hand-built SDL events into a KeyTranslator and compares the keys it hands
 * back, joined in order, with the expected ones. A key is a string of one character, or a zero
 * byte followed by a scan code. The translator keeps state between events, such as a held Alt and
 * the digits composed under it, so the order of events matters and each sequence starts with a new
 * translator. One table holds single gestures, another crosses the keypad with the modifiers and
 * NumLock, and a last test follows Alt through its release.
 */
#include "host/keys/KeyTranslator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace veldris::host {
namespace {

// The count constructor is needed for the leading zero: a plain "\0" literal would be read as an
// empty string. Codes above 127 still fit in the one byte, so ext(132) is 0x00 0x84.
std::string ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// The modifier state is given by hand, since a built event does not pass through SDL's own
// keyboard tracking. It has to agree with the keys the sequence has pressed so far.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint16 mod, SDL_Keycode sym = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}
SDL_Event down(SDL_Scancode code, Uint16 mod = KMOD_NONE, SDL_Keycode sym = SDLK_UNKNOWN) {
    return key(SDL_KEYDOWN, code, mod, sym);
}
SDL_Event up(SDL_Scancode code, Uint16 mod = KMOD_NONE) { return key(SDL_KEYUP, code, mod); }
SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Stops one byte short of the buffer to leave room for the terminating zero. The text is
    // UTF-8, so "é" takes two bytes here although it is expected to become a single key.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}
// Focus loss is a subtype of the window event, so both the type and window.event have to be set.
SDL_Event focusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// The events go to one translator in this order, and keys is everything it returned for them put
// together. An empty keys list means that the gesture must type nothing at all.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> keys;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The events X11 sends for each gesture, in the order it sends them.
const std::vector<Case>& cases() {
    // An event carries the modifiers as they are after the key has acted: the press of Alt has the
    // Alt bit, its release lacks it.
    const Uint16 alt = KMOD_LALT, num = KMOD_NUM, shift = KMOD_LSHIFT, ctrl = KMOD_LCTRL;
    // With Alt held, keypad digits give nothing until Alt is released, and then one character: 2
    // and 1 make 21, which is "\x15", and 2, 0, 1 make 201, which is "\xc9". Where X also sends
    // "2" and "1" as text, that text must be dropped. A plain letter works the other way round:
    // its key-down gives nothing and the text event types it, so a case that expects a letter has
    // to include its text event.
    static const std::vector<Case> table = {
        {"AltQByPositionTextDropped",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_Q, alt, SDLK_q), text("q"), up(SDL_SCANCODE_Q, alt),
          up(SDL_SCANCODE_LALT)},
         {ext(16)}},
        {"AltMOnAzertyPositionIsStillScanCode50",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_M, alt, SDLK_COMMA), text(","), up(SDL_SCANCODE_LALT)},
         {ext(50)}},
        {"KeypadEightWithNumLockOnce",
         {down(SDL_SCANCODE_KP_8, num, SDLK_KP_8), text("8"), up(SDL_SCANCODE_KP_8, num)},
         {"8"}},
        {"KeypadEightWithoutNumLockIsUp",
         {down(SDL_SCANCODE_KP_8, KMOD_NONE, SDLK_KP_8), up(SDL_SCANCODE_KP_8)},
         {ext(72)}},
        {"KeypadPeriodWithoutNumLockIsDel", {down(SDL_SCANCODE_KP_PERIOD)}, {ext(83)}},
        {"KeypadZeroWithoutNumLockIsIns", {down(SDL_SCANCODE_KP_0)}, {ext(82)}},
        {"KeypadFiveWithoutNumLockIsNothing", {down(SDL_SCANCODE_KP_5)}, {}},
        {"KeypadPlusOnce", {down(SDL_SCANCODE_KP_PLUS), text("+")}, {"+"}},
        {"KeypadEnter", {down(SDL_SCANCODE_KP_ENTER, num)}, {"\r"}},
        {"AltTwoOneComposesChr21",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_KP_2, alt | num), text("2"), up(SDL_SCANCODE_KP_2, alt | num),
          down(SDL_SCANCODE_KP_1, alt | num), text("1"), up(SDL_SCANCODE_KP_1, alt | num), up(SDL_SCANCODE_LALT, num)},
         {"\x15"}},
        {"ComposingWorksWithNumLockOff",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_KP_2, alt), down(SDL_SCANCODE_KP_0, alt),
          down(SDL_SCANCODE_KP_1, alt), up(SDL_SCANCODE_LALT)},
         {"\xc9"}},
        {"FocusLossClearsAlt", {down(SDL_SCANCODE_LALT, alt), focusLost(), text("q")}, {"q"}},
        {"FocusLossDropsComposing",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_KP_6, alt | num), focusLost(), up(SDL_SCANCODE_LALT)},
         {}},
        {"AltGrIsNotAlt",
         {down(SDL_SCANCODE_RALT, KMOD_RALT), down(SDL_SCANCODE_Q, KMOD_RALT, SDLK_q), text("@")},
         {"@"}},
        {"ShiftSevenIsAmpersand", {down(SDL_SCANCODE_7, shift, SDLK_7), text("&")}, {"&"}},
        {"ShiftNineIsParenthesis", {down(SDL_SCANCODE_9, shift, SDLK_9), text("(")}, {"("}},
        {"NonAsciiTextInCodePage437", {down(SDL_SCANCODE_E, KMOD_NONE, SDLK_e), text("é")}, {"\x82"}},
        {"ShiftTab", {down(SDL_SCANCODE_TAB, shift)}, {ext(15)}},
        {"Tab", {down(SDL_SCANCODE_TAB)}, {"\t"}},
        {"Enter", {down(SDL_SCANCODE_RETURN)}, {"\r"}},
        {"Escape", {down(SDL_SCANCODE_ESCAPE)}, {"\x1b"}},
        {"Backspace", {down(SDL_SCANCODE_BACKSPACE)}, {"\b"}},
        {"F1", {down(SDL_SCANCODE_F1)}, {ext(59)}},
        {"F10", {down(SDL_SCANCODE_F10)}, {ext(68)}},
        {"ShiftF1", {down(SDL_SCANCODE_F1, shift)}, {ext(84)}},
        {"CtrlF10", {down(SDL_SCANCODE_F10, ctrl)}, {ext(103)}},
        {"AltF1", {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_F1, alt)}, {ext(104)}},
        {"CtrlHome", {down(SDL_SCANCODE_HOME, ctrl)}, {ext(119)}},
        {"CtrlEnd", {down(SDL_SCANCODE_END, ctrl)}, {ext(117)}},
        {"CtrlPgUp", {down(SDL_SCANCODE_PAGEUP, ctrl)}, {ext(132)}},
        {"CtrlPgDn", {down(SDL_SCANCODE_PAGEDOWN, ctrl)}, {ext(118)}},
        {"CtrlLeftOnKeypad", {down(SDL_SCANCODE_KP_4, ctrl)}, {ext(115)}},
        {"CtrlRight", {down(SDL_SCANCODE_RIGHT, ctrl)}, {ext(116)}},
        {"CursorBlock",
         {down(SDL_SCANCODE_HOME), down(SDL_SCANCODE_UP), down(SDL_SCANCODE_PAGEUP), down(SDL_SCANCODE_LEFT),
          down(SDL_SCANCODE_RIGHT), down(SDL_SCANCODE_END), down(SDL_SCANCODE_DOWN), down(SDL_SCANCODE_PAGEDOWN),
          down(SDL_SCANCODE_INSERT), down(SDL_SCANCODE_DELETE)},
         {ext(71), ext(72), ext(73), ext(75), ext(77), ext(79), ext(80), ext(81), ext(82), ext(83)}},
        {"AltEqualsMinusDigits",
         {down(SDL_SCANCODE_LALT, alt), down(SDL_SCANCODE_EQUALS, alt), down(SDL_SCANCODE_MINUS, alt),
          down(SDL_SCANCODE_1, alt), down(SDL_SCANCODE_9, alt), down(SDL_SCANCODE_0, alt)},
         {ext(131), ext(130), ext(120), ext(128), ext(129)}},
        {"CtrlLetterIsControlCharacter", {down(SDL_SCANCODE_C, ctrl, SDLK_c), text("c")}, {"\x03"}},
        {"PlainLetterComesFromText", {down(SDL_SCANCODE_D, KMOD_NONE, SDLK_d), text("d"), up(SDL_SCANCODE_D)}, {"d"}},
    };
    // The table is static, so the reference stays valid after the return.
    return table;
}

// Empty, because the parameter is all a case needs; TEST_P requires a fixture class to hang it on.
class KeyTranslatorCase : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTranslatorCase, GivesTheKeysOfTheOldKeyboard) {
    // Made anew for each case, so that an Alt left down by one, as in AltF1, cannot reach the
    // next.
    KeyTranslator translator;
    std::vector<std::string> keys;
    for (const SDL_Event& event : GetParam().events)
        for (std::string& key : translator.translate(event)) keys.push_back(std::move(key));
    // Comparing whole vectors also catches a key too many, such as a digit typed by both its
    // key-down and its text.
    EXPECT_EQ(keys, GetParam().keys);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, as googletest demands.
INSTANTIATE_TEST_SUITE_P(Gestures, KeyTranslatorCase, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Every keypad key with no modifier, Shift or Ctrl, NumLock off and on: what the pen is handed.
// X sends the key's digit as text as well whenever its own keypad rules make it type one; the
// key-down decides alone.
struct KeypadRow {
    SDL_Scancode code;
    SDL_Keycode sym;
    // Empty for Enter, which makes the test leave out the text event.
    const char* typed;  // the text X sends with NumLock on, or with Shift and NumLock off
    // plain NumLock off, plain NumLock on, Shift off, Shift on, Ctrl off, Ctrl on
    std::vector<std::string> keys[6];
};

// The Shift columns expect the digit in both NumLock states, although X sends text in just one of
// them, so the key-down has to supply it. The Ctrl columns do not depend on NumLock either.
const std::vector<KeypadRow>& keypadRows() {
    // Stands for no key at all, which is what keypad 5 gives with NumLock off.
    const std::vector<std::string> none;
    static const std::vector<KeypadRow> rows = {
        {SDL_SCANCODE_KP_7, SDLK_KP_7, "7", {{ext(71)}, {"7"}, {"7"}, {"7"}, {ext(119)}, {ext(119)}}},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, "8", {{ext(72)}, {"8"}, {"8"}, {"8"}, {ext(141)}, {ext(141)}}},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, "9", {{ext(73)}, {"9"}, {"9"}, {"9"}, {ext(132)}, {ext(132)}}},
        {SDL_SCANCODE_KP_4, SDLK_KP_4, "4", {{ext(75)}, {"4"}, {"4"}, {"4"}, {ext(115)}, {ext(115)}}},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, "5", {none, {"5"}, {"5"}, {"5"}, {ext(143)}, {ext(143)}}},
        {SDL_SCANCODE_KP_6, SDLK_KP_6, "6", {{ext(77)}, {"6"}, {"6"}, {"6"}, {ext(116)}, {ext(116)}}},
        {SDL_SCANCODE_KP_1, SDLK_KP_1, "1", {{ext(79)}, {"1"}, {"1"}, {"1"}, {ext(117)}, {ext(117)}}},
        {SDL_SCANCODE_KP_2, SDLK_KP_2, "2", {{ext(80)}, {"2"}, {"2"}, {"2"}, {ext(145)}, {ext(145)}}},
        {SDL_SCANCODE_KP_3, SDLK_KP_3, "3", {{ext(81)}, {"3"}, {"3"}, {"3"}, {ext(118)}, {ext(118)}}},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, "0", {{ext(82)}, {"0"}, {"0"}, {"0"}, {ext(146)}, {ext(146)}}},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, ".", {{ext(83)}, {"."}, {"."}, {"."}, {ext(147)}, {ext(147)}}},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, "+", {{"+"}, {"+"}, {"+"}, {"+"}, {"+"}, {"+"}}},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, "-", {{"-"}, {"-"}, {"-"}, {"-"}, {"-"}, {"-"}}},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, "*", {{"*"}, {"*"}, {"*"}, {"*"}, {"*"}, {"*"}}},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, "/", {{"/"}, {"/"}, {"/"}, {"/"}, {"/"}, {"/"}}},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, "", {{"\r"}, {"\r"}, {"\r"}, {"\r"}, {"\r"}, {"\r"}}},
    };
    return rows;
}

TEST(KeyTranslator, KeypadUnderEveryModifierAndNumLock) {
    // The order must match the column pairs of KeypadRow: plain, Shift, Ctrl.
    const Uint16 modifiers[3] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL};
    const char* modifierNames[3] = {"plain", "Shift", "Ctrl"};
    for (const KeypadRow& row : keypadRows()) {
        for (int m = 0; m < 3; ++m) {
            for (int numLock = 0; numLock < 2; ++numLock) {
                const Uint16 mod = static_cast<Uint16>(modifiers[m] | (numLock ? KMOD_NUM : KMOD_NONE));
                // Shift reverses NumLock, hence the comparison of two booleans: plain with NumLock
                // on and Shift with NumLock off send text, while Shift with NumLock on does not.
                // Ctrl, at index 2, sends none.
                const bool xTypes = *row.typed && m != 2 && (numLock != 0) != (m == 1);
                KeyTranslator translator;
                std::vector<std::string> keys = translator.translate(down(row.code, mod, row.sym));
                if (xTypes)
                    for (std::string& key : translator.translate(text(row.typed))) keys.push_back(std::move(key));
                // The release is fed in as well, to show that it adds no key.
                for (std::string& key : translator.translate(up(row.code, mod))) keys.push_back(std::move(key));
                // Two columns belong to each modifier, so Shift with NumLock on reads column 1 * 2
                // + 1 = 3.
                EXPECT_EQ(keys, row.keys[m * 2 + numLock]) << SDL_GetScancodeName(row.code) << " " << modifierNames[m]
                                                           << " NumLock " << (numLock ? "on" : "off");
            }
        }
    }
}

TEST(KeyTranslator, AltKeyReleaseAfterALetterTypesNothing) {
    KeyTranslator translator;
    // Only sets the state: Alt is now held for the events that follow.
    translator.translate(down(SDL_SCANCODE_LALT, KMOD_LALT));
    EXPECT_EQ(translator.translate(down(SDL_SCANCODE_X, KMOD_LALT, SDLK_x)), std::vector<std::string>{ext(45)});
    // No digits were composed under this Alt, so its release has no character to give.
    EXPECT_TRUE(translator.translate(up(SDL_SCANCODE_LALT)).empty());
    // Alt is up again: letters type themselves.
    translator.translate(down(SDL_SCANCODE_X, KMOD_NONE, SDLK_x));
    // This text would be dropped if the translator still took Alt to be down.
    EXPECT_EQ(translator.translate(text("x")), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace veldris::host
