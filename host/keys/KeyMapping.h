#pragma once
// Key presses by keyboard position in, key strings of the old keyboard out: one character for
// an ordinary key, character 0 and the scan code for an extended key. The window and the web
// page feed it their own events, so both give the program the same keys.
//
// Printable characters come as text, so the user's layout decides what Shift+7 is. Everything
// else comes from the key-down, and a key-down that produced a key (or decided that the key has
// none) swallows the text that follows it, so that no key arrives twice. Alt combinations are
// taken by the physical key position, and Alt with keypad digits composes a character code that
// is delivered when Alt is let go. Right Alt (AltGr) is a layout shift, not Alt.
//
// The keypad is the pen's: its keys are cursor keys, with NumLock or Shift they type their
// digits (the fast steps), and with Ctrl they are the Ctrl cursor keys (the corners) whatever
// NumLock says.
#include <string>
#include <string_view>
#include <vector>

namespace veldris::host {

struct KeyPress {
    int key = 0;  // the position, from host/keys/PhysicalKey.h
    bool leftAlt = false;
    bool ctrl = false;
    bool shift = false;
    bool numLock = false;
    bool repeat = false;
    // The letter 'a' to 'z' the layout puts on the key, or 0: control characters follow it.
    char layoutLetter = 0;
};

class KeyMapping {
public:
    std::vector<std::string> keyDown(const KeyPress& press);
    std::vector<std::string> keyUp(int key);
    // Characters typed (UTF-8), as the layout made them.
    std::vector<std::string> text(std::string_view utf8);
    // Forgets held keys: the keyboard went elsewhere and its releases will not be seen.
    void reset();
    // The last key-down decided what its key was; a text event after it would repeat it.
    bool lastKeyDecided() const { return swallowNextText_; }

private:
    bool altHeld_ = false;
    bool composing_ = false;
    int composedCode_ = 0;
    bool swallowNextText_ = false;
};

}  // namespace veldris::host
