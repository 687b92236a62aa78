#pragma once
// The one way operations read keys: the next character of a playing macro, or else the keyboard.
#include <string>

#include "core/ProgramState.h"
#include "platform/Keyboard.h"

namespace veldris::input {

// Reads the next key for `macroBuffer`. While a macro plays, its characters come out one by one
// and the keyboard waits; at the macro's end (its first character 0, or after 75) the buffer is
// emptied and "" comes back once.
std::string keyReader(core::ProgramState& state, std::string& macroBuffer);
inline std::string keyReader(core::ProgramState& state) { return keyReader(state, state.macroBuffer); }

// The key reader for the places that give the mouse a meaning (the pen picking a point, the
// menu line): the next character of a playing macro, or else the keyboard's next key or mouse
// event. Every other reader of keys never sees the mouse.
platform::Input keyOrMouseReader(core::ProgramState& state);

// Yes is "Y", "y" or F3; every other key is no.
bool isYes(const std::string& key);

}  // namespace veldris::input
