#include "macros/MacroFile.h"

namespace veldris::macros {

int macroRecordForKey(unsigned char code) {
    if (code >= 16 && code <= 25) return code - 16 + 1;
    if (code >= 30 && code <= 38) return code - 30 + 11;
    if (code >= 44 && code <= 50) return code - 44 + 20;
    return kUnboundMacroRecord;
}

void startMacro(core::ProgramState& state, int record) {
    auto file = state.machine.files.openRecordFile(kMacroFileName, kMacroRecordLength);
    state.macroBuffer = file.read(record);
    // A macro starts at its first character even when the last one was cut short by an
    // operation that emptied the buffer.
    state.macroPosition = 0;
}

}  // namespace veldris::macros
