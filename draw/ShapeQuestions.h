#pragma once
// The questions the shape commands put in the status row: a typed number behind a prompt, or
// one key in answer to a question.
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::draw {

// Clears the status row and reads a typed line behind `prompt` (shown unchanged from row 1,
// column 1); the number at the line's start, 0 when there is none.
double askNumber(core::ProgramState& state, std::string_view prompt);

// askNumber rounded to a whole number of pixels, halves to the even neighbour; a value outside
// the 16-bit range comes back as -32768, below every range the commands accept.
int askWholeNumber(core::ProgramState& state, std::string_view prompt);

// Clears the status row, writes `question` and reads one key with the key reader.
std::string askKey(core::ProgramState& state, std::string_view question);

}  // namespace veldris::draw
