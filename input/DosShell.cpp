#include "input/DosShell.h"

#include <algorithm>
#include <optional>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "platform/DeviceError.h"
#include "platform/Shell.h"
#include "platform/TextForms.h"

namespace veldris::input {

namespace {

using platform::capitals;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "cd DIR" with a folder given; "cd" alone is the interpreter's own and shows the folder.
bool isChangeDirectory(const std::string& line, std::string& folder) {
    const std::string t = trimmed(line);
    if (t.size() < 3 || capitals(t.substr(0, 2)) != "CD" || (t[2] != ' ' && t[2] != '\\' && t[2] != '/' && t[2] != '.'))
        return false;
    folder = trimmed(t.substr(2));
    return !folder.empty();
}

void changeDirectory(core::ProgramState& state, const std::string& folder) {
    try {
        state.machine.files.changeDirectory(folder);
    } catch (const platform::DeviceError&) {
        state.screen.printText("Invalid directory", true);
    }
}

// The interpreter's own loop on the same text screen, until "exit".
void interactiveInterpreter(core::ProgramState& state) {
    for (;;) {
        const std::string prompt = state.machine.files.currentDirectory().string() + ">";
        const std::string line = state.machine.inputLine(prompt);
        if (capitals(trimmed(line)) == "EXIT") return;
        if (trimmed(line).empty()) continue;
        runCommandLine(state, line);
    }
}

}  // namespace

void runCommandLine(core::ProgramState& state, const std::string& line) {
    std::string folder;
    if (trimmed(line).empty())
        interactiveInterpreter(state);
    else if (isChangeDirectory(line, folder))
        changeDirectory(state, folder);
    else
        platform::runShell(line, state.screen, state.machine.host);
}

void dosShell(core::ProgramState& state) {
    if (!state.machine.host.hasCommandShell()) {
        // Nothing leaves the picture: the message stands on the status row until a key.
        core::showUntilKey(state, "There is no command shell here.  Strike a key...");
        return;
    }
    auto& screen = state.screen;
    core::toggleMarker(state);
    core::holdPicture(state);
    screen.clearScreen();
    screen.setScreenMode(0);
    screen.setTextWidth(80);

    std::optional<platform::DeviceError> failure;
    try {
        for (;;) {
            screen.locate(std::nullopt, 1);
            screen.printText("Type EXIT to return to program... Path = ");
            platform::runShell("CD", screen, state.machine.host);
            const std::string line = state.machine.inputLine("DOS Command:>");
            if (capitals(trimmed(line)) == "EXIT") break;
            // The line runs as typed: unlike the old interpreter, this system's commands care about case.
            runCommandLine(state, line);
            screen.printText("", true);
        }
    } catch (const platform::DeviceError& error) {
        // A shell that cannot start, or a folder that is gone, must not leave the program in the
        // text mode with the picture put away: the picture comes back first, then the message.
        failure = error;
    }

    screen.setScreenMode(2);
    core::showPictureAgain(state, platform::PutAction::Pset);
    if (failure) core::showUntilKey(state, "The command shell failed: " + failure->cause() + ".  Strike a key...");
}

}  // namespace veldris::input
