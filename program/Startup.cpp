#include "program/Startup.h"

#include "core/DefaultTiles.h"
#include "core/DrawingArea.h"
#include "core/ErrorRecovery.h"
#include "core/PageFiles.h"
#include "core/StatusRow.h"
#include "draw/Pen.h"
#include "files/OutsidePictures.h"
#include "files/PictureFiles.h"
#include "input/MenuBar.h"
#include "platform/CommandTail.h"
#include "platform/NumericValue.h"

namespace veldris::program {

namespace {

void writeAt(platform::ScreenDevice& screen, int row, int column, std::string_view text, bool lineEnd = true) {
    screen.locate(row, column);
    screen.printText(text, lineEnd);
}

std::string boxLine(char left, char fill, char right) {
    return std::string(" ") + left + std::string(21, fill) + right + " ";
}

}  // namespace

void loadPatternTable(core::ProgramState& state) {
    auto& files = state.machine.files;
    std::optional<formats::PatternTable> table;
    // Only read, so a read-only file or folder serves as well as any. A file that cannot be read
    // at all does not keep the program from starting: it works with its own tiles, and the
    // file is left as it is.
    try {
        table = formats::readPatternFile(files, formats::kPatternFileName);
    } catch (const platform::DeviceError&) {
        state.patternTable = core::defaultPatternTable();
        state.patternFileUnreadable = true;
        return;
    }
    if (table) {
        state.patternTable = *table;
        return;
    }
    // A new folder gets the tiles the program brings; one that cannot take the file
    // (read-only) still starts with them and tries again when the user quits.
    state.patternTable = core::defaultPatternTable();
    try {
        files.writeWhole(formats::kPatternFileName, formats::encodePatternFile(state.patternTable));
    } catch (const platform::DeviceError&) {
    }
}

void titleScreen(core::ProgramState& state) {
    auto& screen = state.screen;
    screen.setScreenMode(0);
    screen.setTextWidth(40);
    screen.setColors(15, 0);
    constexpr char kTopLeft = '\xC9', kHorizontal = '\xCD', kTopRight = '\xBB', kVertical = '\xBA',
                   kBottomLeft = '\xC8', kBottomRight = '\xBC';
    writeAt(screen, 7, 8, boxLine(kTopLeft, kHorizontal, kTopRight));
    writeAt(screen, 8, 8, std::string(" ") + kVertical + "       VELDRIS       " + kVertical + " ");
    writeAt(screen, 9, 8, std::string(" ") + kVertical + "     Version 4.2     " + kVertical + " ");
    writeAt(screen, 10, 8, boxLine(kBottomLeft, kHorizontal, kBottomRight));
    writeAt(screen, 12, 10, " Graph/Draw Program ");
    writeAt(screen, 14, 12, "Pictures and charts");
    writeAt(screen, 16, 12, "drawn by keyboard");
    writeAt(screen, 17, 6, "Free software, MIT licence:");
    writeAt(screen, 18, 10, "use, share, change it");
    screen.setColors(15, 0);
    writeAt(screen, 21, 6, "Strike any key to continue...", false);
    // The key only ends the title; it is not a command.
    state.machine.keyboard.waitKey();
}

void openStartPicture(core::ProgramState& state, const std::string& hostName) {
    core::toggleMarker(state);
    // A picture file the program reads itself, under its short name; any other (a PNG, a part
    // image) the host makes a picture of.
    files::PictureLoad load;
    if (files::isPictureFileName(hostName))
        load = files::showHostPictureFile(state, hostName);
    else
        load.shown = files::showOutsidePicture(state, hostName);
    if (!load.shown) {
        state.screen.clearScreen();
        files::refusePicture(state, load.reason);
    }
    core::clearStatusRow(state);
    core::toggleMarker(state);
    // A picture made of another file is in no picture file yet: the page has no name.
    if (load.shown && !load.name.empty()) core::notePageFile(state, load.name);
    state.errorFlag = 0;
}

void startUp(core::ProgramState& state, const std::vector<std::string>& tailWords) {
    state.commandTail = platform::readCommandTail(tailWords);
    // What saves killed half way left behind.
    state.machine.files.removeStaleTemporaries();
    core::runMainStep(state, [&] { loadPatternTable(state); });
    const std::string settings = state.patternTable[0];
    state.graphBorder = platform::roundToInteger(
        platform::numericValue(settings.size() >= 8 ? settings.substr(7, 1) : ""));

    if (state.commandTail != std::string(1, kSkipTitleTail)) core::runMainStep(state, [&] { titleScreen(state); });

    auto& screen = state.screen;
    state.currentPage = 1;
    screen.setScreenMode(2);
    screen.clearScreen();
    for (auto& page : state.pageStore) page = core::copyDrawingArea(screen);

    state.pen.marker = draw::makePenMarker();

    core::clearStatusRow(state);
    state.pen.x = 318;
    state.pen.y = 97;
    screen.putBlock(state.pen.x, state.pen.y, state.pen.marker, platform::PutAction::Pset);
    state.pen.markerShown = true;
    screen.setFocusPoint(core::penPoint(state.pen));
    state.pen.mode = core::PenMode::Move;
    state.pen.modeChosen = false;
}

}  // namespace veldris::program
