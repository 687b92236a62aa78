// Mode changes of the pen, and the label every later status line shows.
#include "core/PenMode.h"

namespace veldris::core {

void setPenMode(ProgramState& state, PenMode mode) {
    state.pen.mode = mode;
    state.pen.modeChosen = true;
}

std::string_view penModeLabel(const PenState& pen) {
    if (!pen.modeChosen) return "Move";
    switch (pen.mode) {
        case PenMode::Move: return "Move ";
        case PenMode::Draw: return "Draw ";
        case PenMode::Erase: return "Erase";
    }
    return "Move ";
}

}  // namespace veldris::core
