/*
 * Turns the key string held in the program state into a running command. A single constant table
 * serves both lookups: one for the key typed and, when that key opens a menu, a second for the key
 * the menu gives back. Menus and commands both run through core::runMainStep, each as its own
 * step.
 */
#include "program/Dispatcher.h"

#include <array>

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "draw/ArcCommand.h"
#include "draw/BoxCommand.h"
#include "draw/CircleCommand.h"
#include "draw/ClipboardCommand.h"
#include "draw/EllipseCommand.h"
#include "draw/LineCommand.h"
#include "draw/MoveImageCommand.h"
#include "draw/PageCommands.h"
#include "draw/PatternFillCommand.h"
#include "draw/PenCommands.h"
#include "draw/PenModeCommands.h"
#include "draw/TextCommand.h"
#include "files/ImportCommand.h"
#include "files/PictureFiles.h"
#include "files/SavePartCommand.h"
#include "graph/GraphMenus.h"
#include "input/DosShell.h"
#include "input/MenuTree.h"
#include "macros/MacroEditor.h"
#include "print/PrintCommand.h"
#include "program/Quit.h"
#include "slides/SlideShow.h"

namespace veldris::program {

namespace {

// The size is fixed by hand: an entry too many does not compile, while a count set too high leaves
// entries with empty keys, which match nothing. Letters are listed in both cases because the
// lookup compares characters exactly.
constexpr std::array<DispatchEntry, 30> kTable{{
    {"\x1b/", nullptr, input::mainMenu},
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

}  // namespace

std::span<const DispatchEntry> dispatchTable() { return kTable; }

// An empty or longer key string matches nothing. The pointer leads into the constant table, so it
// stays valid.
const DispatchEntry* findEntry(std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const DispatchEntry& entry : kTable)
        if (entry.keys.find(key[0]) != std::string_view::npos) return &entry;
    return nullptr;
}

void dispatchCommand(core::ProgramState& state) {
    const DispatchEntry* entry = findEntry(state.keyString);
    if (entry && entry->menu) {
        char chosen = 0;
        // A failure in the menus abandons them; no command runs then.
        core::runMainStep(state, [&] { chosen = entry->menu(state); });
        // Still 0 when the menu step failed before assigning it.
        if (chosen == 0) return;
        state.keyString = std::string(1, chosen);
        // With 'P' chosen, the key string becomes "P" and this finds the "Pp" entry, so
        // printCommand runs. A key of another menu entry would run nothing, since only the command
        // is tried below.
        entry = findEntry(state.keyString);
    }
    // A failure abandons the command; the main loop goes on.
    if (entry && entry->command) core::runMainStep(state, [&] { entry->command(state); });
}

}  // namespace veldris::program
