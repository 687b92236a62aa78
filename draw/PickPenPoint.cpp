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
        if (key == "\x1b") return false;
        movePen(state.screen, state.pen, key);
        if (key == " " || key == f3) return true;
    }
}

}  // namespace veldris::draw
