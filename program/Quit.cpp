#include "program/Quit.h"

#include <string>

#include "core/ErrorRecovery.h"
#include "core/PatternFile.h"
#include "core/StatusRow.h"
#include "draw/PageCommands.h"
#include "files/PictureFiles.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"
#include "platform/TextForms.h"
#include "program/Startup.h"

namespace veldris::program {

namespace {

bool ask(core::ProgramState& state, const std::string& question) {
    state.screen.locate(1, 1);
    state.screen.printText(platform::padded(question, 78), true);
    return input::isYes(input::keyReader(state));
}

void offerPagesForSaving(core::ProgramState& state) {
    core::toggleMarker(state);
    draw::storeCurrentPage(state);
    core::toggleMarker(state);
    for (int page = 1; page <= 3; ++page) {
        draw::showPage(state, page);
        core::toggleMarker(state);
        // A failed save abandons that page only; the next one is still offered.
        core::runMainStep(state, [&] { files::saveScreenCommand(state); });
    }
}

}  // namespace

void quitCommand(core::ProgramState& state) {
    if (ask(state, "Do you want to save the picture(s) before quitting?")) offerPagesForSaving(state);
    if (ask(state, "DO YOU WANT TO QUIT?")) {
        // A failed write is reported and the program still ends: the old file stays as it was.
        core::savePatternFile(state);
        state.screen.setTextWidth(80);
        throw platform::ProgramEnd{0};
    }
    state.chooserFileName = "";
    core::clearStatusRow(state);
}

}  // namespace veldris::program
