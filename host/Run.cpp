#include "host/Run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/ConvertVerb.h"
#include "host/FileBytes.h"
#include "host/OwnFolder.h"
#include "host/PdfPrinter.h"
#include "host/PrintPreviewVerb.h"
#include "host/WindowSession.h"
#include "host/convert/ScreenshotWriter.h"
#include "host/headless/Headless.h"
#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Machine.h"
#include "platform/Signals.h"
#include "program/Program.h"

namespace veldris::host {

namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

int runHeadless(const CommandLine& line) {
    HeadlessOptions options;
    // A script file is read as the program asks for keys, never held whole.
    std::ifstream file;
    if (line.keysFile && *line.keysFile == "-") {
        options.scriptStream = &std::cin;
    } else if (line.keysFile) {
        // Only a file is read by name: a pipe would keep the program waiting for a writer, a
        // device (/dev/zero) would type keys for ever.
        if (const std::string why = unreadableFileReason(*line.keysFile); !why.empty()) {
            std::cerr << "veldris: key script: " << why << '\n';
            return kUsageStatus;
        }
        file.open(*line.keysFile, std::ios::binary);
        if (!file.is_open()) {
            std::cerr << "veldris: cannot read key script " << *line.keysFile << '\n';
            return kUsageStatus;
        }
        options.scriptStream = &file;
    }
    if (line.keysText) options.script = *line.keysText;
    options.tailWords = line.tailWords;
    options.printer = line.printer;
    options.tonesFile = line.tonesFile;
    options.screenshot = line.screenshot;
    options.startPicture = line.pictureName;
    options.aspect = line.aspect;
    options.printerPdf = line.printerPdf;
    options.paper = line.paper;
    options.outsideChoice = {line.threshold, line.dither};
    if (line.windowSize) options.windowSize = *line.windowSize;
    const HeadlessResult result = runHeadless(options);
    if (!result.errorMessage.empty()) std::cerr << "veldris: " << result.errorMessage << '\n';
    return result.exitStatus;
}

int runInWindow(const CommandLine& line) {
    // The same process rules as headless: a size limit fails a write, a kill rescues.
    platform::installProgramSignals();
    std::string failure;
    WindowChoices choices;
    choices.scale = line.scale;
    choices.size = line.windowSize;
    const std::unique_ptr<WindowSession> window = openWindow(choices, failure);
    if (!window) {
        std::cerr << "veldris: " << failure << '\n';
        return kFailureStatus;
    }
    std::unique_ptr<PdfPrinter> pdfPrinter;
    if (line.printerPdf) {
        try {
            pdfPrinter = std::make_unique<PdfPrinter>(*line.printerPdf, line.paper);
        } catch (const std::runtime_error& failure) {
            std::cerr << "veldris: " << failure.what() << '\n';
            return kFailureStatus;
        }
    }
    platform::RealClock clock;
    auto machine = std::make_unique<platform::Machine>(window->host(), clock, window->tone(),
                                                       pdfPrinter ? pdfPrinter->streamFile() : line.printer);
    window->attach(machine->screen);
    window->setOutsideChoice({line.threshold, line.dither});
    int status = 0;
    try {
        status = program::runProgram(*machine, line.tailWords, line.pictureName);
    } catch (const platform::ProgramEnd& end) {
        status = end.status;
    }
    // An error ended the program: the rescue wrote what happened and where the pictures went on
    // the screen, which must not vanish before it is read.
    // A signal asked for the end at once: nobody is there to strike a key.
    if (status != 0 && status < platform::kSignalStatusBase) window->showUntilDismissed();
    if (line.screenshot) {
        try {
            writeScreenshot(*line.screenshot, machine->screen, line.aspect);
        } catch (const ScreenshotError& failure) {
            std::cerr << "veldris: " << failure.what() << '\n';
            if (status == 0) status = kFailureStatus;
        }
    }
    if (pdfPrinter) {
        // The machine's printer hands over the bytes of a job it still holds when it goes.
        machine.reset();
        const std::string failure = pdfPrinter->finish();
        if (!failure.empty()) {
            std::cerr << "veldris: " << failure << '\n';
            if (status == 0) status = kFailureStatus;
        }
    }
    return status;
}

// Before the program moves to another folder, the paths the user gave relative to where they
// started are made absolute, so that they keep their meaning.
void anchorGivenPaths(CommandLine& line) {
    namespace fs = std::filesystem;
    std::error_code code;
    auto absolute = [&](fs::path& path) {
        if (path.is_relative()) path = fs::absolute(path, code);
    };
    absolute(line.printer);
    if (line.printerPdf) absolute(*line.printerPdf);
    if (line.screenshot) absolute(*line.screenshot);
    if (line.tonesFile) absolute(*line.tonesFile);
    if (line.keysFile && *line.keysFile != "-") {
        fs::path keys = *line.keysFile;
        absolute(keys);
        line.keysFile = keys.string();
    }
}

}  // namespace

// The program works in the folder of a picture named on the command line.
bool enterPictureFolder(CommandLine& line) {
    namespace fs = std::filesystem;
    std::error_code code;
    anchorGivenPaths(line);
    const fs::path folder = line.picture->parent_path();
    if (!folder.empty()) {
        fs::current_path(folder, code);
        if (code) {
            std::cerr << "veldris: cannot open the folder " << folder.string() << ": " << code.message() << '\n';
            return false;
        }
    }
    line.pictureName = line.picture->filename().string();
    return true;
}

int runFromCommandLine(CommandLine line) {
    if (line.verb == Verb::Convert) return runConvert(line, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    if (line.verb == Verb::PrintPreview) return runPrintPreview(line, std::cerr);
    if (line.picture && !enterPictureFolder(line)) return kFailureStatus;
    if (line.ownFolder && !line.picture) {
        // A folder that cannot be made loses nothing: the program works where it was started.
        anchorGivenPaths(line);
        const std::filesystem::path folder = ownFolder(userFoldersFromEnvironment());
        if (const std::string failure = enterFolder(folder); !failure.empty())
            std::cerr << "veldris: cannot work in the folder " << folder.string() << ": " << failure
                      << "; working in the folder it was started in\n";
    }
    return line.headless ? runHeadless(line) : runInWindow(line);
}

}  // namespace veldris::host
