#include "host/web/BrowserKeys.h"

#include <array>
#include <utility>

#include "host/keys/PhysicalKey.h"

namespace veldris::host {

namespace {

struct NamedKey {
    std::string_view code;
    int key;
};

constexpr std::array kNamedKeys{
    NamedKey{"Enter", key::Enter},
    NamedKey{"Escape", key::Escape},
    NamedKey{"Backspace", key::Backspace},
    NamedKey{"Tab", key::Tab},
    NamedKey{"Space", key::Space},
    NamedKey{"Minus", key::Minus},
    NamedKey{"Equal", key::Equals},
    NamedKey{"CapsLock", key::CapsLock},
    NamedKey{"ScrollLock", key::ScrollLock},
    NamedKey{"Insert", key::Insert},
    NamedKey{"Home", key::Home},
    NamedKey{"PageUp", key::PageUp},
    NamedKey{"Delete", key::Delete},
    NamedKey{"End", key::End},
    NamedKey{"PageDown", key::PageDown},
    NamedKey{"ArrowRight", key::Right},
    NamedKey{"ArrowLeft", key::Left},
    NamedKey{"ArrowDown", key::Down},
    NamedKey{"ArrowUp", key::Up},
    NamedKey{"NumLock", key::NumLock},
    NamedKey{"NumpadDivide", key::KeypadDivide},
    NamedKey{"NumpadMultiply", key::KeypadMultiply},
    NamedKey{"NumpadSubtract", key::KeypadMinus},
    NamedKey{"NumpadAdd", key::KeypadPlus},
    NamedKey{"NumpadEnter", key::KeypadEnter},
    NamedKey{"NumpadDecimal", key::KeypadPeriod},
    NamedKey{"ContextMenu", key::Application},
    NamedKey{"ControlLeft", key::LeftCtrl},
    NamedKey{"ShiftLeft", key::LeftShift},
    NamedKey{"AltLeft", key::LeftAlt},
    NamedKey{"MetaLeft", key::LeftGui},
    NamedKey{"ControlRight", key::RightCtrl},
    NamedKey{"ShiftRight", key::RightShift},
    NamedKey{"AltRight", key::RightAlt},
    NamedKey{"MetaRight", key::RightGui},
};

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// "F1" to "F12" as 1 to 12, or 0.
int functionNumber(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
    int number = 0;
    for (const char c : code.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 12 ? number : 0;
}

// One character: one UTF-8 sequence. The names of keys without a character are longer words.
bool isOneCharacter(std::string_view key) {
    if (key.empty()) return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return key.size() == length;
}

bool isKeypadDigitOrPoint(int code) { return (code >= key::Keypad1 && code <= key::KeypadPeriod); }

}  // namespace

int physicalKeyOfCode(std::string_view code) {
    if (startsWith(code, "Key") && code.size() == 4 && code[3] >= 'A' && code[3] <= 'Z')
        return key::A + (code[3] - 'A');
    if (startsWith(code, "Digit") && code.size() == 6 && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? key::Digit0 : key::Digit1 + (code[5] - '1');
    if (startsWith(code, "Numpad") && code.size() == 7 && code[6] >= '0' && code[6] <= '9')
        return code[6] == '0' ? key::Keypad0 : key::Keypad1 + (code[6] - '1');
    if (const int function = functionNumber(code)) return key::F1 + function - 1;
    for (const NamedKey& named : kNamedKeys)
        if (named.code == code) return named.key;
    return 0;
}

BrowserKeyOutcome BrowserKeys::keyDown(const BrowserKeyEvent& event) {
    const int position = physicalKeyOfCode(event.code);
    if (position == key::RightAlt || event.key == "AltGraph") rightAltHeld_ = true;
    // The Super key belongs to the desktop and the browser, with whatever goes with it.
    if (event.meta) return {};

    KeyPress press;
    press.key = position;
    press.leftAlt = event.alt && !rightAltHeld_;
    press.ctrl = event.ctrl && !rightAltHeld_;
    press.shift = event.shift;
    press.repeat = event.repeat;
    // The browser tells NumLock by what the keypad key typed: its digit, or the cursor key's name.
    press.numLock = isKeypadDigitOrPoint(position) && isOneCharacter(event.key);
    if (event.key.size() == 1 && event.key[0] >= 'A' && event.key[0] <= 'Z')
        press.layoutLetter = static_cast<char>(event.key[0] - 'A' + 'a');
    else if (event.key.size() == 1 && event.key[0] >= 'a' && event.key[0] <= 'z')
        press.layoutLetter = event.key[0];

    // An unknown position still goes through the mapping: Alt or Ctrl with it types nothing.
    BrowserKeyOutcome outcome;
    outcome.keys = mapping_.keyDown(press);
    // Alt on its own is held for a code typed on the keypad; the browser must not take it for
    // its menu key.
    if (mapping_.lastKeyDecided() || position == key::LeftAlt) {
        outcome.handled = true;
        return outcome;
    }
    // A printable key: its character is what the layout made of it.
    if (isOneCharacter(event.key) && !press.ctrl && !press.leftAlt) {
        outcome.keys = mapping_.text(event.key);
        outcome.handled = true;
    }
    return outcome;
}

BrowserKeyOutcome BrowserKeys::keyUp(const BrowserKeyEvent& event) {
    const int position = physicalKeyOfCode(event.code);
    if (position == key::RightAlt || event.key == "AltGraph") rightAltHeld_ = false;
    BrowserKeyOutcome outcome;
    if (position == 0) return outcome;
    outcome.keys = mapping_.keyUp(position);
    outcome.handled = position == key::LeftAlt;
    return outcome;
}

void BrowserKeys::reset() {
    mapping_.reset();
    rightAltHeld_ = false;
}

}  // namespace veldris::host
