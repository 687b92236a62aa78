#pragma once
// The tones a headless run played, written down one per line: "frequency duration", the
// duration in clock ticks ("999 1" is the one-tick beep).
#include <string>
#include <vector>

#include "host/headless/Headless.h"

namespace veldris::host {

std::string toneLines(const std::vector<Tone>& tones);

}  // namespace veldris::host
