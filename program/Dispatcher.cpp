#include "program/Dispatcher.h"

#include <array>

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "program/Quit.h"
#include "draw/ArcCommand.h"
#include "draw/BoxCommand.h"
#include "draw/CircleCommand.h"
#include "draw/ClipboardCommand.h"
#include "draw/EllipseCommand.h"
#include "draw/LineCommand.h"
#include "draw/MoveImageCommand.h"
#include "draw/PageCommands.h"
#include "draw/PatternFillCommand.h"
#include "draw/PenModeCommands.h"
#include "draw/PenCommands.h"
#include "draw/TextCommand.h"
#include "files/ImportCommand.h"
#include "files/PictureFiles.h"
#include "files/SavePartCommand.h"
#include "graph/GraphMenus.h"
#include "input/DosShell.h"
#include "input/MenuTree.h"
#include "macros/MacroEditor.h"
#include "print/PrintCommand.h"
#include "slides/SlideShow.h"

namespace veldris::program {

namespace {

constexpr std::array<DispatchEntry, 30> kTable{{
    {"\x1b/", input::mainMenu},
    {"Dd", draw::drawModeCommand},
    {"Ee", draw::eraseModeCommand},
    {"Mm", draw::moveModeCommand},
    {"[]", macros::macroEditor},
    {"Jj", draw::blankPenCommand},
    {"Hh", draw::penHelp},
    {"Cc", draw::circleCommand},
    {"Bb", draw::boxCommand},
    {"Tt", draw::typeTextCommand},
    {"Ll", files::loadScreenCommand},
    {"Ss", files::saveScreenCommand},
    {"Pp", print::printCommand},
    {"Ww", draw::moveImageCommand},
    {"Ii", files::importCommand},
    {"Qq", files::savePartCommand},
    {"Aa", draw::clipboardCommand},
    {"Zz", draw::tileAreaCommand},
    {"Rr", draw::penWidthCommand},
    {"Oo", draw::ellipseCommand},
    {"Uu", draw::arcQuickCommand},
    {"Vv", draw::pageCommand},
    {"Gg", graph::graphMenu},
    {"\\", draw::lineCommand},
    {"Xx", quitCommand},
    {"Kk", input::dosShell},
    {"Ff", draw::reverseCommand},
    {"Nn", draw::blankCommand},
    {"Yy", slides::slideShow},
    {"?", draw::pauseCommand},
}};

bool matches(const DispatchEntry& entry, const std::string& key) {
    return key.size() == 1 && entry.keys.find(key[0]) != std::string_view::npos;
}

}  // namespace

std::span<const DispatchEntry> dispatchTable() { return kTable; }

void dispatchCommand(core::ProgramState& state) {
    for (const DispatchEntry& entry : kTable) {
        if (!matches(entry, state.keyString) || !entry.command) continue;
        // A failure abandons the command; the sequence goes on with the next test.
        core::runMainStep(state, [&] { entry.command(state); });
    }
}

}  // namespace veldris::program
