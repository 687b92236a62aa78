#pragma once
// SDL keyboard events in, key strings of the old keyboard out: one character for an ordinary
// key, character 0 and the scan code for an extended key.
//
// Printable characters come from text input, so the user's layout decides what Shift+7 is.
// Everything else comes from the key-down events, and a key-down that produced a key swallows
// the text event that follows it, so that no key arrives twice. Alt combinations are taken by
// the physical key position, and Alt with keypad digits composes a character code that is
// delivered when Alt is let go. Right Alt (AltGr) is a layout shift, not Alt.
//
// The keypad is the pen's: its keys are cursor keys, with NumLock or Shift they type their
// digits (the fast steps), and with Ctrl they are the Ctrl cursor keys (the corners) whatever
// NumLock says.
#include <SDL.h>

#include <string>
#include <vector>

namespace veldris::host {

class KeyTranslator {
public:
    // The keys this event produces (usually none or one).
    std::vector<std::string> translate(const SDL_Event& event);
    // Forgets held keys: the window lost the keyboard and will not see their release.
    void reset();

private:
    std::vector<std::string> keyDown(const SDL_KeyboardEvent& key);
    std::vector<std::string> keyUp(const SDL_KeyboardEvent& key);
    std::vector<std::string> textInput(const SDL_TextInputEvent& text);

    bool altHeld_ = false;
    bool composing_ = false;
    int composedCode_ = 0;
    bool swallowNextText_ = false;
};

}  // namespace veldris::host
