#include "macros/PlayMacro.h"

#include "formats/MacroFormat.h"

namespace veldris::macros {

void startMacro(core::ProgramState& state, int record) {
    state.macroBuffer = formats::readMacroRecord(state.machine.files, record);
    // A macro starts at its first character even when the last one was cut short by an
    // operation that emptied the buffer.
    state.macroPosition = 0;
}

}  // namespace veldris::macros
