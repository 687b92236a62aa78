#pragma once
// Overwrites one field of cells on a text screen in place. It builds no string of its own:
// what the user leaves on the screen is the result, read back by the caller with charAt.
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::input {

// Starts at the text cursor, which the caller placed on the field's first cell; the field is as
// wide as `text`. Enter or Escape ends the editing.
void fieldEditor(core::ProgramState& state, std::string_view text);

}  // namespace veldris::input
