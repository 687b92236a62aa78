#include "host/KeyTranslator.h"

#include "platform/CodePage437.h"
#include "platform/Keyboard.h"

namespace veldris::host {

namespace {

using platform::extendedKey;

// Scan codes of the letter keys A to Z of the old keyboard, which Alt+letter reports.
constexpr int kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

constexpr int kCtrlLeft = 115, kCtrlRight = 116;
constexpr int kCtrlUp = 141, kCtrlKeypad5 = 143, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147;
constexpr int kShiftF1 = 84, kCtrlF1 = 94;
constexpr int kAltDigit0 = 129, kAltMinus = 130;

bool isModifier(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: case SDL_SCANCODE_LGUI: case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_CAPSLOCK: case SDL_SCANCODE_NUMLOCKCLEAR: case SDL_SCANCODE_SCROLLLOCK:
    case SDL_SCANCODE_MODE: case SDL_SCANCODE_APPLICATION:
        return true;
    default:
        return false;
    }
}

// The digit of a keypad key, or -1.
int keypadDigit(SDL_Scancode code) {
    if (code == SDL_SCANCODE_KP_0) return 0;
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return code - SDL_SCANCODE_KP_1 + 1;
    return -1;
}

// The scan code of a cursor-block key, or 0.
int cursorBlockScanCode(SDL_Scancode code) {
    namespace scan = platform::scan;
    switch (code) {
    case SDL_SCANCODE_HOME: return scan::Home;
    case SDL_SCANCODE_UP: return scan::Up;
    case SDL_SCANCODE_PAGEUP: return scan::PgUp;
    case SDL_SCANCODE_LEFT: return scan::Left;
    case SDL_SCANCODE_RIGHT: return scan::Right;
    case SDL_SCANCODE_END: return scan::End;
    case SDL_SCANCODE_DOWN: return scan::Down;
    case SDL_SCANCODE_PAGEDOWN: return scan::PgDn;
    case SDL_SCANCODE_INSERT: return scan::Ins;
    case SDL_SCANCODE_DELETE: return scan::Del;
    default: return 0;
    }
}

// The cursor key a keypad key stands for when it does not type its digit, or 0 (also for 5,
// which has none).
int keypadCursorScanCode(SDL_Scancode code) {
    namespace scan = platform::scan;
    switch (code) {
    case SDL_SCANCODE_KP_7: return scan::Home;
    case SDL_SCANCODE_KP_8: return scan::Up;
    case SDL_SCANCODE_KP_9: return scan::PgUp;
    case SDL_SCANCODE_KP_4: return scan::Left;
    case SDL_SCANCODE_KP_6: return scan::Right;
    case SDL_SCANCODE_KP_1: return scan::End;
    case SDL_SCANCODE_KP_2: return scan::Down;
    case SDL_SCANCODE_KP_3: return scan::PgDn;
    case SDL_SCANCODE_KP_0: return scan::Ins;
    case SDL_SCANCODE_KP_PERIOD: return scan::Del;
    default: return 0;
    }
}

// Ctrl with a cursor key. Up, Down, Ins and Del have codes of their own, so that Ctrl with them
// is never taken for the plain key (the pen would step).
int ctrlNavigationScanCode(int plain) {
    namespace scan = platform::scan;
    switch (plain) {
    case scan::Home: return scan::CtrlHome;
    case scan::End: return scan::CtrlEnd;
    case scan::PgUp: return scan::CtrlPgUp;
    case scan::PgDn: return scan::CtrlPgDn;
    case scan::Left: return kCtrlLeft;
    case scan::Right: return kCtrlRight;
    case scan::Up: return kCtrlUp;
    case scan::Down: return kCtrlDown;
    case scan::Ins: return kCtrlIns;
    case scan::Del: return kCtrlDel;
    default: return plain;
    }
}

// The digit or point a keypad key types, or 0 for a key that is not one of them.
char keypadCharacter(SDL_Scancode code) {
    if (const int digit = keypadDigit(code); digit >= 0) return static_cast<char>('0' + digit);
    if (code == SDL_SCANCODE_KP_PERIOD) return '.';
    return 0;
}

// F1 to F10 as 0 to 9, or -1.
int functionKeyIndex(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) return code - SDL_SCANCODE_F1;
    return -1;
}

// The character a keypad key types whatever NumLock says, or 0.
char keypadOperator(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_KP_PLUS: return '+';
    case SDL_SCANCODE_KP_MINUS: return '-';
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    default: return 0;
    }
}

std::vector<std::string> one(std::string key) { return {std::move(key)}; }
std::vector<std::string> oneExtended(int scanCode) { return {extendedKey(scanCode)}; }

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<std::string> KeyTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: return keyDown(event.key);
    case SDL_KEYUP: return keyUp(event.key);
    case SDL_TEXTINPUT: return textInput(event.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) reset();
        return {};
    default: return {};
    }
}

void KeyTranslator::reset() {
    altHeld_ = false;
    composing_ = false;
    composedCode_ = 0;
    swallowNextText_ = false;
}

std::vector<std::string> KeyTranslator::keyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const Uint16 mod = key.keysym.mod;
    swallowNextText_ = false;
    if (code == SDL_SCANCODE_LALT) {
        if (!key.repeat) {
            altHeld_ = true;
            composing_ = false;
            composedCode_ = 0;
        }
        return {};
    }
    if (isModifier(code)) return {};

    // The modifier state of the event is the truth: a release may have gone to another window.
    const bool alt = (mod & KMOD_LALT) != 0;
    if (!alt) {
        altHeld_ = false;
        composing_ = false;
        composedCode_ = 0;
    } else {
        altHeld_ = true;
    }
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const bool numLock = (mod & KMOD_NUM) != 0;

    // From here on the key-down decides what the key is; a text event after it would repeat it.
    swallowNextText_ = true;
    const int function = functionKeyIndex(code);

    if (alt) {
        if (const int digit = keypadDigit(code); digit >= 0) {
            composing_ = true;
            composedCode_ = (composedCode_ * 10 + digit) % 1000;
            return {};
        }
        if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return oneExtended(kLetterScanCodes[code - SDL_SCANCODE_A]);
        if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return oneExtended(platform::scan::Alt1 + (code - SDL_SCANCODE_1));
        if (code == SDL_SCANCODE_0) return oneExtended(kAltDigit0);
        if (code == SDL_SCANCODE_MINUS) return oneExtended(kAltMinus);
        if (code == SDL_SCANCODE_EQUALS) return oneExtended(platform::scan::AltEquals);
        if (function >= 0) return oneExtended(platform::scan::AltF1 + function);
    }

    if (function >= 0) {
        if (ctrl) return oneExtended(kCtrlF1 + function);
        if (shift) return oneExtended(kShiftF1 + function);
        return oneExtended(platform::scan::F1 + function);
    }
    if (const int navigation = cursorBlockScanCode(code); navigation != 0)
        return oneExtended(ctrl ? ctrlNavigationScanCode(navigation) : navigation);
    if (const char typed = keypadCharacter(code)) {
        // The pen's keypad: Ctrl with a key jumps to its corner whatever NumLock says, Shift or
        // NumLock types the digit (the fast step), and otherwise the key is the cursor key.
        const int cursor = keypadCursorScanCode(code);
        // Alt with a digit composes a code above; Alt with the point is Del or nothing.
        if (alt) return numLock || cursor == 0 ? std::vector<std::string>{} : oneExtended(cursor);
        if (ctrl) return oneExtended(cursor != 0 ? ctrlNavigationScanCode(cursor) : kCtrlKeypad5);
        if (numLock || shift) return one(std::string(1, typed));
        if (cursor == 0) return {};
        return oneExtended(cursor);
    }

    switch (code) {
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_RETURN2: case SDL_SCANCODE_KP_ENTER: return one("\r");
    case SDL_SCANCODE_ESCAPE: return one("\x1b");
    case SDL_SCANCODE_BACKSPACE: return one("\b");
    case SDL_SCANCODE_TAB: return shift ? oneExtended(platform::scan::ShiftTab) : one("\t");
    default: break;
    }
    if (alt) return {};
    if (const char op = keypadOperator(code)) return one(std::string(1, op));
    if (ctrl) {
        // Control characters follow the letter the layout puts on the key.
        const SDL_Keycode sym = key.keysym.sym;
        if (sym >= SDLK_a && sym <= SDLK_z) return one(std::string(1, static_cast<char>(sym - SDLK_a + 1)));
        if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
            return one(std::string(1, static_cast<char>(code - SDL_SCANCODE_A + 1)));
        return {};
    }
    // A printable key: its character arrives as text, in the user's layout.
    swallowNextText_ = false;
    return {};
}

std::vector<std::string> KeyTranslator::keyUp(const SDL_KeyboardEvent& key) {
    if (key.keysym.scancode != SDL_SCANCODE_LALT) return {};
    std::vector<std::string> keys;
    const int code = composedCode_ % 256;
    // Character 0 cannot be typed this way on the old keyboard either.
    if (altHeld_ && composing_ && code != 0) keys.push_back(std::string(1, static_cast<char>(code)));
    altHeld_ = false;
    composing_ = false;
    composedCode_ = 0;
    return keys;
}

std::vector<std::string> KeyTranslator::textInput(const SDL_TextInputEvent& text) {
    if (swallowNextText_) {
        swallowNextText_ = false;
        return {};
    }
    if (altHeld_) return {};
    std::vector<std::string> keys;
    const std::string_view utf8(text.text);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        const std::string cp437 = platform::toCp437(character);
        // A character the code page lacks has no key to stand for it.
        if (cp437.size() == 1 && (cp437 != "?" || character == "?")) keys.push_back(cp437);
        i += length;
    }
    return keys;
}

}  // namespace veldris::host
