// The print menu and the jobs it starts; the bytes of each job come from PrintJobs.
#include "print/PrintCommand.h"

#include <string>
#include <string_view>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "input/MenuBar.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"
#include "print/PrintJobs.h"
#include "print/PrinterTypeMenu.h"

namespace veldris::print {

namespace {

using platform::PutAction;

constexpr std::string_view kMenuItems = " Portrait   Oversize   Landscape  Configure  Form feed    eXit    ";
constexpr std::string_view kMenuLetters = "POLCFX";
constexpr const char* kPrinting = "Printing. Strike [ESCAPE] to stop.";

enum class AfterJob { BackToMenu, LeaveCommand };

// The solid images inverted over a line just printed.
const platform::BlockImage& progressImage(ProgressImage image) {
    static const platform::BlockImage band8 = platform::BlockImage::solid(640, 8);
    static const platform::BlockImage band2 = platform::BlockImage::solid(640, 2);
    static const platform::BlockImage band3 = platform::BlockImage::solid(640, 3);
    static const platform::BlockImage column = platform::BlockImage::solid(8, 192);
    switch (image) {
        case ProgressImage::Band8: return band8;
        case ProgressImage::Band2: return band2;
        case ProgressImage::Band3: return band3;
        case ProgressImage::Column: break;
    }
    return column;
}

// Asks the keyboard once for every pixel step of a line, so that Escape stops a job within one
// column. Every other key typed meanwhile is dropped. True when Escape came.
bool stopAsked(core::ProgramState& state, int steps) {
    for (int step = 0; step < steps; ++step)
        if (state.machine.keyboard.pollKey() == platform::key::Escape) return true;
    return false;
}

AfterJob runJob(core::ProgramState& state, Layout layout) {
    auto& screen = state.screen;
    auto& printer = state.machine.printer;
    const JobKind kind{printerPins(state.patternTable[0]), layout};
    const bool ninePinPortrait = kind.pins == formats::Pins::Nine && layout == Layout::Portrait;

    // A flag left by a printer error that abandoned an earlier visit ends the command here; its
    // exit puts the picture back and clears the flag.
    if (ninePinPortrait && state.errorFlag != 0) return AfterJob::LeaveCommand;
    if (kind.pins == formats::Pins::TwentyFour && layout == Layout::Portrait) core::clearStatusRow(state);
    screen.locate(1, 1);
    screen.printText(platform::padded(kPrinting, ninePinPortrait ? 80 : 78), true);

    printer.write(jobStart(kind));
    if (state.errorFlag != 0) {
        printer.endJob();
        return AfterJob::LeaveCommand;
    }
    for (int line = 0; line < lineCount(kind); ++line) {
        // A stopped line is sent empty, so the paper still moves on past what was printed.
        const bool stopped = stopAsked(state, lineSteps(kind));
        // The held picture is the screen's as far as the bands still to be sent go.
        std::string bytes = stopped ? std::string() : jobLine(kind, state.screenSave, line);
        bytes += "\r\n";
        printer.write(bytes);
        const ProgressBand band = progressBand(kind, line);
        screen.putBlock(band.x, band.y, progressImage(band.image), PutAction::Xor);
        if (stopped) break;
    }
    printer.write(kJobEnd);
    printer.endJob();
    // The picture as it was when the command began, without any progress band.
    core::putHeldPicture(state, PutAction::Pset);
    return AfterJob::BackToMenu;
}

// The menu comes back after every job and Configure, so several jobs go out in one visit.
void runMenu(core::ProgramState& state) {
    for (;;) {
        const std::string choice = input::menuBar(state, kMenuItems, kMenuLetters);
        if (choice == "X") return;
        if (choice == "P" || choice == "O" || choice == "L") {
            const Layout layout = choice == "P" ? Layout::Portrait
                                                : (choice == "O" ? Layout::Oversize : Layout::Landscape);
            if (runJob(state, layout) == AfterJob::LeaveCommand) return;
        } else if (choice == "C") {
            printerTypeMenu(state);
        } else if (choice == "F") {
            state.machine.printer.write(kFormFeed);
            state.machine.printer.endJob();
        }
    }
}

}  // namespace

void printCommand(core::ProgramState& state) {
    core::toggleMarker(state);
    core::holdPicture(state);
    try {
        runMenu(state);
    } catch (const platform::DeviceError&) {
        // A printer that fails abandons the whole command. The picture goes back before the
        // printer message is shown, so no inverted band stays in it to be saved later.
        core::putHeldPicture(state, PutAction::Pset);
        core::releasePicture(state);
        throw;
    }
    core::showPictureAgain(state, PutAction::Pset);
    state.errorFlag = 0;
}

}  // namespace veldris::print
