#include "core/program/Dispatcher.h"

#include <array>

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "core/program/Quit.h"
#include "draw/PageCommands.h"
#include "draw/PenModeCommands.h"
#include "draw/PenCommands.h"
#include "files/ImportCommand.h"
#include "files/PictureFiles.h"
#include "files/SavePartCommand.h"
#include "input/DosShell.h"
#include "input/MenuTree.h"
#include "print/PrintCommand.h"

namespace veldris::core {

namespace {

constexpr std::array<DispatchEntry, 30> kTable{{
    {"\x1b/", input::mainMenu},
    {"Dd", draw::drawModeCommand},
    {"Ee", draw::eraseModeCommand},
    {"Mm", draw::moveModeCommand},
    {"[]", nullptr},  // macro editor
    {"Jj", draw::blankPenCommand},
    {"Hh", draw::penHelp},
    {"Cc", nullptr},  // circle
    {"Bb", nullptr},  // box
    {"Tt", nullptr},  // type text
    {"Ll", files::loadScreenCommand},
    {"Ss", files::saveScreenCommand},
    {"Pp", print::printCommand},
    {"Ww", nullptr},  // move part of the screen
    {"Ii", files::importCommand},
    {"Qq", files::savePartCommand},
    {"Aa", nullptr},  // clipboard
    {"Zz", nullptr},  // pattern fill of an area
    {"Rr", draw::penWidthCommand},
    {"Oo", nullptr},  // ellipse
    {"Uu", nullptr},  // arc
    {"Vv", draw::pageCommand},
    {"Gg", nullptr},  // graph menu
    {"\\", nullptr},  // line segment
    {"Xx", quitCommand},
    {"Kk", input::dosShell},
    {"Ff", draw::reverseCommand},
    {"Nn", draw::blankCommand},
    {"Yy", nullptr},  // slide show
    {"?", draw::pauseCommand},
}};

bool matches(const DispatchEntry& entry, const std::string& key) {
    return key.size() == 1 && entry.keys.find(key[0]) != std::string_view::npos;
}

}  // namespace

std::span<const DispatchEntry> dispatchTable() { return kTable; }

void dispatchCommand(ProgramState& state) {
    for (const DispatchEntry& entry : kTable) {
        if (!matches(entry, state.keyString) || !entry.command) continue;
        // A failure abandons the command; the sequence goes on with the next test.
        runMainStep(state, [&] { entry.command(state); });
    }
}

}  // namespace veldris::core
