#pragma once
// Typing text onto the picture at any pixel position, in normal width (80 columns) or in
// double width (40 columns); the function keys type the line and box characters.
#include <optional>
#include <string>

#include "core/ProgramState.h"

namespace veldris::draw {

void typeTextCommand(core::ProgramState& state);

// The code-page 437 line or box character a function key (alone or with Alt) types, for the
// extended key `key`; nothing for every other key.
std::optional<unsigned char> boxCharacterFor(const std::string& key);

}  // namespace veldris::draw
