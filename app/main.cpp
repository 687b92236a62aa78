// VELDRIS on the Linux desktop: in a window, or headless from a key script.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "host/CommandLine.h"
#include "host/Run.h"

namespace {
constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;
}  // namespace

int main(int argc, char** argv) {
    using namespace veldris;
    const host::CommandLine line = host::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "veldris: " << line.error << "\n\n" << host::usageText();
        return kUsageStatus;
    }
    if (line.help) {
        std::cout << host::usageText();
        return 0;
    }
    if (line.version) {
        std::cout << host::kVersionText << '\n';
        return 0;
    }
    // The program rescues its pages itself; a verb, or a key script too large to hold, ends here.
    try {
        return host::runFromCommandLine(line);
    } catch (const std::bad_alloc&) {
        std::cerr << "veldris: out of memory\n";
        return kFailureStatus;
    }
}
