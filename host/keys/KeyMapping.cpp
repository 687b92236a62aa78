#include "host/keys/KeyMapping.h"

#include <algorithm>

#include "host/keys/PhysicalKey.h"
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

bool isModifier(int code) {
    switch (code) {
        case key::LeftShift:
        case key::RightShift:
        case key::LeftCtrl:
        case key::RightCtrl:
        case key::LeftAlt:
        case key::RightAlt:
        case key::LeftGui:
        case key::RightGui:
        case key::CapsLock:
        case key::NumLock:
        case key::ScrollLock:
        case key::ModeSwitch:
        case key::Application: return true;
        default: return false;
    }
}

// The digit of a keypad key, or -1.
int keypadDigit(int code) {
    if (code == key::Keypad0) return 0;
    if (code >= key::Keypad1 && code <= key::Keypad9) return code - key::Keypad1 + 1;
    return -1;
}

// The scan code of a cursor-block key, or 0.
int cursorBlockScanCode(int code) {
    namespace scan = platform::scan;
    switch (code) {
        case key::Home: return scan::Home;
        case key::Up: return scan::Up;
        case key::PageUp: return scan::PgUp;
        case key::Left: return scan::Left;
        case key::Right: return scan::Right;
        case key::End: return scan::End;
        case key::Down: return scan::Down;
        case key::PageDown: return scan::PgDn;
        case key::Insert: return scan::Ins;
        case key::Delete: return scan::Del;
        default: return 0;
    }
}

constexpr int keypadKey(int digit) { return digit == 0 ? key::Keypad0 : key::Keypad1 + digit - 1; }

// The cursor key a keypad key stands for when it does not type its digit, or 0 (also for 5,
// which has none).
int keypadCursorScanCode(int code) {
    namespace scan = platform::scan;
    switch (code) {
        case keypadKey(7): return scan::Home;
        case keypadKey(8): return scan::Up;
        case keypadKey(9): return scan::PgUp;
        case keypadKey(4): return scan::Left;
        case keypadKey(6): return scan::Right;
        case keypadKey(1): return scan::End;
        case keypadKey(2): return scan::Down;
        case keypadKey(3): return scan::PgDn;
        case keypadKey(0): return scan::Ins;
        case key::KeypadPeriod: return scan::Del;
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
char keypadCharacter(int code) {
    if (const int digit = keypadDigit(code); digit >= 0) return static_cast<char>('0' + digit);
    if (code == key::KeypadPeriod) return '.';
    return 0;
}

// F1 to F10 as 0 to 9, or -1.
int functionKeyIndex(int code) {
    if (code >= key::F1 && code <= key::F10) return code - key::F1;
    return -1;
}

// The character a keypad key types whatever NumLock says, or 0.
char keypadOperator(int code) {
    switch (code) {
        case key::KeypadPlus: return '+';
        case key::KeypadMinus: return '-';
        case key::KeypadMultiply: return '*';
        case key::KeypadDivide: return '/';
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

void KeyMapping::reset() {
    altHeld_ = false;
    composing_ = false;
    composedCode_ = 0;
    swallowNextText_ = false;
}

std::vector<std::string> KeyMapping::keyDown(const KeyPress& press) {
    const int code = press.key;
    swallowNextText_ = false;
    if (code == key::LeftAlt) {
        if (!press.repeat) {
            altHeld_ = true;
            composing_ = false;
            composedCode_ = 0;
        }
        return {};
    }
    if (isModifier(code)) return {};

    // The modifier state of the event is the truth: a release may have gone elsewhere.
    const bool alt = press.leftAlt;
    if (!alt) {
        altHeld_ = false;
        composing_ = false;
        composedCode_ = 0;
    } else {
        altHeld_ = true;
    }
    const bool ctrl = press.ctrl;
    const bool shift = press.shift;
    const bool numLock = press.numLock;

    // From here on the key-down decides what the key is; a text event after it would repeat it.
    swallowNextText_ = true;
    const int function = functionKeyIndex(code);

    if (alt) {
        if (const int digit = keypadDigit(code); digit >= 0) {
            composing_ = true;
            composedCode_ = (composedCode_ * 10 + digit) % 1000;
            return {};
        }
        if (code >= key::A && code <= key::Z) return oneExtended(kLetterScanCodes[code - key::A]);
        if (code >= key::Digit1 && code <= key::Digit9) return oneExtended(platform::scan::Alt1 + (code - key::Digit1));
        if (code == key::Digit0) return oneExtended(kAltDigit0);
        if (code == key::Minus) return oneExtended(kAltMinus);
        if (code == key::Equals) return oneExtended(platform::scan::AltEquals);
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
        case key::Enter:
        case key::Return2:
        case key::KeypadEnter: return one(std::string(platform::key::Enter));
        case key::Escape: return one(std::string(platform::key::Escape));
        case key::Backspace: return one(std::string(platform::key::Backspace));
        case key::Tab: return shift ? oneExtended(platform::scan::ShiftTab) : one(std::string(platform::key::Tab));
        default: break;
    }
    if (alt) return {};
    if (const char op = keypadOperator(code)) return one(std::string(1, op));
    if (ctrl) {
        // Control characters follow the letter the layout puts on the key.
        if (press.layoutLetter >= 'a' && press.layoutLetter <= 'z')
            return one(std::string(1, static_cast<char>(press.layoutLetter - 'a' + 1)));
        if (code >= key::A && code <= key::Z) return one(std::string(1, static_cast<char>(code - key::A + 1)));
        return {};
    }
    // A printable key: its character arrives as text, in the user's layout.
    swallowNextText_ = false;
    return {};
}

std::vector<std::string> KeyMapping::keyUp(int code) {
    if (code != key::LeftAlt) return {};
    std::vector<std::string> keys;
    const int composed = composedCode_ % 256;
    // Character 0 cannot be typed this way on the old keyboard either.
    if (altHeld_ && composing_ && composed != 0) keys.push_back(std::string(1, static_cast<char>(composed)));
    altHeld_ = false;
    composing_ = false;
    composedCode_ = 0;
    return keys;
}

std::vector<std::string> KeyMapping::text(std::string_view utf8) {
    if (swallowNextText_) {
        swallowNextText_ = false;
        return {};
    }
    if (altHeld_) return {};
    std::vector<std::string> keys;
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
