// Keys go to the pen until one of them picks the point or cancels.
#include "draw/PickPenPoint.h"

#include <string>

#include "draw/MousePen.h"
#include "draw/Pen.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

bool pickPenPoint(core::ProgramState& state) {
    const std::string f3 = platform::extendedKey(platform::scan::F3);
    for (;;) {
        platform::Input input = input::keyOrMouseReader(state);
        if (input.mouse) {
            // A left press on the drawing area picks the pixel under the pointer, the right
            // button there is Escape; a drag moves the pen as the pen keys would.
            const platform::MouseEvent& mouse = *input.mouse;
            if (mouse.kind == platform::MouseEvent::Kind::RightPress && onDrawingArea(mouse)) return false;
            if (followMouse(state.screen, state.pen, mouse, MousePress::OnlyMoves)) return true;
            continue;
        }
        std::string& key = input.key;
        if (key == platform::key::Escape) return false;
        movePen(state.screen, state.pen, key);
        if (key == " " || key == f3) return true;
    }
}

}  // namespace veldris::draw
