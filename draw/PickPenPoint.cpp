// Keys go to the pen until one of them picks the point or cancels.
#include "draw/PickPenPoint.h"

#include <string>

#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

bool pickPenPoint(core::ProgramState& state) {
    const std::string f3 = platform::extendedKey(platform::scan::F3);
    for (;;) {
        std::string key = input::keyReader(state);
        // The right button is Escape here; a left click picks the pixel under the pointer.
        if (key == platform::key::Escape || platform::isMouseCancel(key)) return false;
        platform::ScreenPoint click;
        const bool clicked = platform::mouseClickPoint(key, click);
        movePen(state.screen, state.pen, key);
        if (clicked) return true;
        if (key == " " || key == f3) return true;
    }
}

}  // namespace veldris::draw
