#pragma once
// VELDRIS.MAC: one 75-byte record per Alt-letter key, in keyboard order.
#include <string>

#include "core/ProgramState.h"

namespace veldris::macros {

constexpr int kMacroRecordLength = 75;
constexpr int kUnboundMacroRecord = 27;
inline constexpr const char* kMacroFileName = "VELDRIS.MAC";

// The record of the key whose last character, taken as a scan code, is `code`:
// Q..P 1-10, A..L 11-19, Z..M 20-26, anything else 27.
int macroRecordForKey(unsigned char code);

// Reads the record into macroBuffer, so the key reader plays it from the next read on.
// The file is created empty when missing; a record beyond its end is an empty macro.
void startMacro(core::ProgramState& state, int record);

}  // namespace veldris::macros
