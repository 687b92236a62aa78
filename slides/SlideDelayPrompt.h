#pragma once
// Asks how the frames change: a number of seconds, K (keys) or D (keys and the help line).
#include "core/ProgramState.h"

namespace veldris::slides {

// Sets slideDelay to four blanks followed by the non-blank characters typed, in capitals.
void slideDelayPrompt(core::ProgramState& state);

}  // namespace veldris::slides
