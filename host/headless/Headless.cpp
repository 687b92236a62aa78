#include "host/headless/Headless.h"

#include <fstream>
#include <sstream>

#include "host/PdfPrinter.h"
#include "host/convert/ScreenshotWriter.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/KeyScript.h"
#include "host/headless/ToneLog.h"
#include "platform/DeviceError.h"
#include "platform/Machine.h"
#include "platform/Signals.h"
#include "program/Program.h"

namespace veldris::host {

namespace {

// Noon, far from the midnight the clock falls back at.
constexpr double kStartOfDay = 12 * 3600.0;
constexpr int kScriptErrorStatus = 2;
constexpr int kFailureStatus = 1;

// One line per tone: "frequency duration".
void writeTones(const std::filesystem::path& file, const std::vector<Tone>& tones) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << toneLines(tones);
    out.close();
    if (!out) throw ScriptFailure{"cannot write " + file.string()};
}

// A script that can be read twice (a file, the text of the command line) is read through
// once before the program starts, so that a mistake anywhere in it runs nothing; a pipe is
// read once, and a mistake ends the run where it stands. Returns the message, empty when the
// script is sound as far as it could be checked.
std::string checkedAhead(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) return {};
    try {
        checkKeyScript(in);
    } catch (const KeyScriptError& failure) {
        return failure.what();
    } catch (const KeyScriptReadFailure& failure) {
        return std::string("key script: ") + failure.what();
    }
    in.clear();
    in.seekg(start);
    if (!in) return "key script: cannot be read again from its start";
    return {};
}

}  // namespace

HeadlessResult runHeadless(const HeadlessOptions& options) {
    HeadlessResult result;
    std::istringstream text;
    if (!options.scriptStream) text.str(options.script);
    std::istream& in = options.scriptStream ? *options.scriptStream : text;
    if (std::string failure = checkedAhead(in); !failure.empty()) {
        result.exitStatus = kScriptErrorStatus;
        result.errorMessage = std::move(failure);
        return result;
    }
    KeyScriptReader script(in);

    // The same process rules as in the window: a size limit fails a write, a kill rescues.
    platform::installProgramSignals();
    std::unique_ptr<PdfPrinter> pdfPrinter;
    if (options.printerPdf) {
        try {
            pdfPrinter = std::make_unique<PdfPrinter>(*options.printerPdf, options.paper);
        } catch (const std::runtime_error& failure) {
            result.exitStatus = kFailureStatus;
            result.errorMessage = failure.what();
            return result;
        }
    }
    platform::VirtualClock clock(kStartOfDay);
    RecordedTone tone(clock);
    HeadlessHost host(script, clock);
    host.setPngAspect(options.aspect);
    host.setOutsideChoice(options.outsideChoice);
    host.setWindowSize(options.windowSize);
    host.setCommandShell(options.commandShell);
    // The machine holds the screen and the file state: keep it off the stack.
    auto machine = std::make_unique<platform::Machine>(host, clock, tone,
                                                       pdfPrinter ? pdfPrinter->streamFile() : options.printer);
    host.attach(*machine);
    try {
        try {
            result.exitStatus = program::runProgram(*machine, options.tailWords, options.startPicture);
        } catch (const platform::ProgramEnd& end) {
            result.exitStatus = end.status;
        }
        if (options.screenshot) writeScreenshot(*options.screenshot, machine->screen, options.aspect);
        if (options.tonesFile) writeTones(*options.tonesFile, tone.tones());
    } catch (const ScriptFailure& failure) {
        result.exitStatus = kScriptErrorStatus;
        result.errorMessage = failure.message;
    } catch (const ScreenshotError& failure) {
        result.exitStatus = kScriptErrorStatus;
        result.errorMessage = failure.what();
    }
    result.screen = machine->screen;
    result.windowTitle = host.title();
    result.tones = tone.tones();
    if (pdfPrinter) {
        // The machine's printer hands over the bytes of a job it still holds when it goes.
        machine.reset();
        const std::string failure = pdfPrinter->finish();
        if (!failure.empty()) {
            if (result.exitStatus == 0) result.exitStatus = kFailureStatus;
            result.errorMessage = failure;
        }
    }
    return result;
}

}  // namespace veldris::host
