// Both points are picked in Move mode; the pen stays at the end point afterwards.
#include "draw/LineCommand.h"

#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"

namespace veldris::draw {

void lineCommand(core::ProgramState& state) {
    auto& pen = state.pen;
    core::setPenMode(state, core::PenMode::Move);
    core::writeStatusRow(state, "Hit [SPACEBAR] to set line start point or [ESC] to exit.");
    if (pickPenPoint(state)) {
        const core::Point start = core::penPoint(pen);
        core::writeStatusRow(state, "Hit [SPACEBAR] to set line end point or [ESC] to exit.");
        if (pickPenPoint(state)) {
            core::toggleMarker(state);
            const core::Point end = core::penPoint(pen);
            state.screen.drawLine(start.x, start.y, end.x, end.y, 1);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
