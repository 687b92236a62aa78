// Both points are picked in Move mode; the pen stays at the end point afterwards.
#include "draw/LineCommand.h"

#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"

namespace veldris::draw {

void lineCommand(core::ProgramState& state) {
    auto& pen = state.pen;
    core::setPenMode(state, core::Move);
    core::writeStatusRow(state, "Hit [SPACEBAR] to set line start point or [ESC] to exit.");
    if (pickPenPoint(state)) {
        const int x1 = pen.penX + 2;
        const int y1 = pen.penY + 2;
        core::writeStatusRow(state, "Hit [SPACEBAR] to set line end point or [ESC] to exit.");
        if (pickPenPoint(state)) {
            core::toggleMarker(state);
            state.screen.drawLine(x1, y1, pen.penX + 2, pen.penY + 2, 1);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
