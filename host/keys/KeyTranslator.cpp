/*
 * Unpacks each SDL event into the call of the key mapping that fits it and hands back the keys
 * that come out. The mapping keeps state between calls, so events must arrive in the order SDL
 * reports them.
 */
#include "host/keys/KeyTranslator.h"

#include "host/keys/PhysicalKey.h"

namespace veldris::host {

// SDL numbers its scan codes by the USB usage table, as the key mapping does.
static_assert(SDL_SCANCODE_A == key::A && SDL_SCANCODE_0 == key::Digit0 && SDL_SCANCODE_F1 == key::F1 &&
              SDL_SCANCODE_KP_1 == key::Keypad1 && SDL_SCANCODE_KP_PERIOD == key::KeypadPeriod &&
              SDL_SCANCODE_RETURN2 == key::Return2 && SDL_SCANCODE_LALT == key::LeftAlt &&
              SDL_SCANCODE_RGUI == key::RightGui && SDL_SCANCODE_MODE == key::ModeSwitch &&
              SDL_SCANCODE_APPLICATION == key::Application && SDL_SCANCODE_NUMLOCKCLEAR == key::NumLock);

std::vector<std::string> KeyTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keysym& sym = event.key.keysym;
            KeyPress press;
            press.key = sym.scancode;
            press.leftAlt = (sym.mod & KMOD_LALT) != 0;
            press.ctrl = (sym.mod & KMOD_CTRL) != 0;
            press.shift = (sym.mod & KMOD_SHIFT) != 0;
            press.numLock = (sym.mod & KMOD_NUM) != 0;
            press.repeat = event.key.repeat != 0;
            // The key's position and its letter can differ: where the layout puts 'a' on the Q
            // position, Ctrl with that key gives character 1, not 17.
            if (sym.sym >= SDLK_a && sym.sym <= SDLK_z) press.layoutLetter = static_cast<char>(sym.sym);
            return mapping_.keyDown(press);
        }
        case SDL_KEYUP: return mapping_.keyUp(event.key.keysym.scancode);
        case SDL_TEXTINPUT: return mapping_.text(event.text.text);
        case SDL_WINDOWEVENT:
            // Drops a code half composed with Alt, so a later Alt release delivers nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mapping_.reset();
            return {};
        default: return {};
    }
}

}  // namespace veldris::host
