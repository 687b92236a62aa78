/*
 * Formats tones in the order given, one line each; no tones give an empty string.
 */
#include "host/headless/ToneLog.h"

#include <sstream>

namespace veldris::host {

std::string toneLines(const std::vector<Tone>& tones) {
    std::ostringstream lines;
    for (const Tone& tone : tones) lines << tone.frequency << ' ' << tone.ticks << '\n';
    return lines.str();
}

}  // namespace veldris::host
