// D, E, M and "?" of the main loop.
#include "draw/PenModeCommands.h"

#include "core/PenMode.h"
#include "core/StatusRow.h"

namespace veldris::draw {

void drawModeCommand(core::ProgramState& state) { core::setPenMode(state, core::PenMode::Draw); }
void eraseModeCommand(core::ProgramState& state) { core::setPenMode(state, core::PenMode::Erase); }
void moveModeCommand(core::ProgramState& state) { core::setPenMode(state, core::PenMode::Move); }

void pauseCommand(core::ProgramState& state) {
    core::writeStatusRow(state, "Strike a key to continue ...", true);
    state.machine.keyboard.waitKey();
}

}  // namespace veldris::draw
