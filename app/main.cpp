// VELDRIS on the Linux desktop: in an SDL window, or headless from a key script.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Program.h"
#include "host/CommandLine.h"
#include "host/Headless.h"
#include "host/ScreenshotWriter.h"
#include "host/SdlTone.h"
#include "host/WindowHost.h"
#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Machine.h"

namespace {

using namespace veldris;

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

bool readScript(const std::string& source, std::string& script) {
    if (source == "-") {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int runHeadless(const host::CommandLine& line) {
    host::HeadlessOptions options;
    if (line.keysFile && !readScript(*line.keysFile, options.script)) {
        std::cerr << "veldris: cannot read key script " << *line.keysFile << '\n';
        return kUsageStatus;
    }
    if (line.keysText) options.script = *line.keysText;
    options.tailWords = line.tailWords;
    options.printer = line.printer;
    options.tonesFile = line.tonesFile;
    options.screenshot = line.screenshot;
    const host::HeadlessResult result = host::runHeadless(options);
    if (!result.errorMessage.empty()) std::cerr << "veldris: " << result.errorMessage << '\n';
    return result.exitStatus;
}

int runWindowed(const host::CommandLine& line) {
    std::unique_ptr<host::WindowHost> window;
    try {
        window = std::make_unique<host::WindowHost>();
    } catch (const host::WindowError& failure) {
        std::cerr << "veldris: " << failure.what() << '\n';
        return kFailureStatus;
    }
    platform::RealClock clock;
    host::SdlTone tone;
    auto machine = std::make_unique<platform::Machine>(*window, clock, tone, line.printer);
    window->attach(machine->screen);
    int status = 0;
    try {
        status = core::runProgram(*machine, line.tailWords);
    } catch (const platform::ProgramEnd& end) {
        status = end.status;
    }
    if (line.screenshot) {
        try {
            host::writeScreenshot(*line.screenshot, machine->screen);
        } catch (const host::ScreenshotError& failure) {
            std::cerr << "veldris: " << failure.what() << '\n';
            if (status == 0) status = kFailureStatus;
        }
    }
    return status;
}

// SDL's own helpers (the session bus among them) live until SDL is shut down as a whole.
int runInWindow(const host::CommandLine& line) {
    const int status = runWindowed(line);
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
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
    return line.headless ? runHeadless(line) : runInWindow(line);
}
