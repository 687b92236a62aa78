#pragma once
// The browser's key events in, key strings of the old keyboard out, through the key mapping the
// window uses. A browser names the key's position (`code`, "KeyA", "Numpad7") and what the
// layout made of it (`key`, "a", "7", "Home") in one event; there is no separate text event.
//
// `handled` says the page must keep the browser from acting on the key (its shortcuts for
// function keys, Alt letters, Tab, the keypad): every key that means something to the program.
// Keys the program has no use for (F11, F12, the Super key with anything) stay the browser's.
#include <string>
#include <string_view>
#include <vector>

#include "host/keys/KeyMapping.h"

namespace veldris::host {

struct BrowserKeyEvent {
    std::string_view code;  // KeyboardEvent.code
    std::string_view key;   // KeyboardEvent.key
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool meta = false;
    bool repeat = false;
};

struct BrowserKeyOutcome {
    std::vector<std::string> keys;
    bool handled = false;
};

// The position a KeyboardEvent.code names (host/keys/PhysicalKey.h), or 0 for one without a use here.
int physicalKeyOfCode(std::string_view code);

class BrowserKeys {
public:
    BrowserKeyOutcome keyDown(const BrowserKeyEvent& event);
    BrowserKeyOutcome keyUp(const BrowserKeyEvent& event);
    // The page lost the keyboard; releases of held keys will not come.
    void reset();

private:
    KeyMapping mapping_;
    bool rightAltHeld_ = false;  // AltGr: a layout shift, not Alt
};

}  // namespace veldris::host
