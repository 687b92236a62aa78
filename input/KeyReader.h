#pragma once
// The one way operations read keys: the next character of a playing macro, or else the keyboard.
#include <string>

#include "core/ProgramState.h"

namespace veldris::input {

// Reads the next key for `macroBuffer`. While a macro plays, its characters come out one by one
// and the keyboard waits; at the macro's end (its first character 0, or after 75) the buffer is
// emptied and "" comes back once.
std::string keyReader(core::ProgramState& state, std::string& macroBuffer);
inline std::string keyReader(core::ProgramState& state) { return keyReader(state, state.macroBuffer); }

// Yes is "Y", "y" or F3; every other key is no.
bool isYes(const std::string& key);

}  // namespace veldris::input
