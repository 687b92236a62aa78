// Mode changes of the pen, with the label every later status line shows.
#include "core/PenMode.h"

namespace veldris::core {

void setPenMode(ProgramState& state, PenMode mode) {
    // Five characters each, so a shorter label always covers a longer one.
    static constexpr const char* kLabels[] = {"Move ", "Draw ", "Erase"};
    state.pen.penMode = mode;
    state.pen.modeLabel = kLabels[mode];
}

}  // namespace veldris::core
