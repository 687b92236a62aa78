#include "files/PictureFiles.h"

#include <span>

#include "core/ErrorRecovery.h"
#include "draw/Pen.h"
#include "files/FileChooser.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"
#include "platform/NumericValue.h"
#include "platform/PictureFile.h"

namespace veldris::files {

namespace {

constexpr const char* kExtension = ".PIK";
constexpr const char* kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void refuse(core::ProgramState& state) {
    input::clearStatusRow(state);
    state.screen.locate(1, 1);
    state.screen.printText(kNotAPicture);
    input::keyReader(state);
}

// Shows the picture; false when the file is not one.
bool showPicture(core::ProgramState& state, const std::string& name) {
    auto& files = state.machine.files;
    const auto length = files.fileLength(name);
    if (!length || *length != static_cast<std::uintmax_t>(platform::kPictureFileBytes)) return false;

    std::vector<std::uint8_t> bytes;
    // A failure of its own reading does not abandon the command: it only refuses the file.
    if (!core::runMainStep(state, [&] { bytes = files.readWhole(name); }) ||
        bytes.size() != static_cast<std::size_t>(platform::kPictureFileBytes))
        return false;
    // The image goes to the start of the video memory whatever the header names.
    state.screen.loadVideoMemory(std::span(bytes).subspan(platform::kPictureHeaderBytes));
    return true;
}

}  // namespace

bool isPictureName(const std::string& name) {
    for (const char c : name) {
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letterOrDigit) return false;
    }
    return true;
}

void saveScreenCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    draw::toggleMarker(state);
    std::string name;
    for (;;) {
        input::clearStatusRow(state);
        screen.locate(1, 1);
        screen.printText("Screen Page " + platform::numberPrintForm(state.currentPage) + " File Name:");
        name = state.machine.inputLine(" ");
        if (name.empty() || name == " " || isPictureName(name)) break;
    }
    if (!name.empty() && name != " ") {
        input::clearStatusRow(state);
        // Longer names are cut to eight characters.
        const std::string fileName = name.substr(0, 8) + kExtension;
        state.machine.files.writeWhole(fileName, platform::encodePictureFile(screen.dumpVideoMemory()));
    }
    state.chooserFileName = "";
    input::clearStatusRow(state);
    draw::toggleMarker(state);
}

void loadScreenCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    draw::toggleMarker(state);
    state.screenSave = screen.getBlock(0, 8, 639, 199);
    state.chooserFileName = kExtension;
    input::clearStatusRow(state);
    fileChooser(state);

    const std::string chosen = state.chooserFileName;
    const bool nothingChosen = chosen.empty() || chosen == kExtension || !endsWith(chosen, kExtension) ||
                               state.graph.graphAbort == 5 || state.errorFlag == 5;
    bool shown = false;
    if (!nothingChosen) {
        screen.clearScreen();
        shown = showPicture(state, chosen);
        if (!shown) refuse(state);
    }
    if (!shown) {
        screen.clearScreen();
        screen.putBlock(0, 8, state.screenSave, platform::PutAction::Xor);
    }
    input::clearStatusRow(state);
    draw::toggleMarker(state);
    state.chooserFileName = "";
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace veldris::files
