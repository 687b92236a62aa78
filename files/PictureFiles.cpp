#include "files/PictureFiles.h"

#include <span>
#include <vector>

#include "core/DrawingArea.h"
#include "core/WriteFailure.h"
#include "core/StatusRow.h"
#include "input/FileChooser.h"
#include "input/KeyReader.h"
#include "platform/NumericValue.h"
#include "formats/PictureFormat.h"

namespace veldris::files {

namespace {

constexpr const char* kExtension = ".PIK";
constexpr const char* kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";

// A picture that cannot be written is reported and the program goes on: the user can retry
// under another name or elsewhere, and an older file of that name is left as it was.
void writePicture(core::ProgramState& state, const std::string& fileName) {
    try {
        state.machine.files.writeWhole(fileName, formats::encodePictureFile(state.screen.dumpVideoMemory()));
    } catch (const platform::DeviceError& failure) {
        core::reportWriteFailure(state, fileName, failure);
    }
}

}  // namespace

void refusePicture(core::ProgramState& state) {
    core::clearStatusRow(state);
    state.screen.locate(1, 1);
    state.screen.printText(kNotAPicture);
    input::keyReader(state);
}

// Shows the picture; false when the file is not one or cannot be read. A file that cannot be
// read is a file error of this load, whatever the host said: the old picture comes back.
bool showPictureFile(core::ProgramState& state, const std::string& name) {
    std::optional<platform::VideoImage> image;
    try {
        image = formats::readPictureFile(state.machine.files, name);
    } catch (const platform::DeviceError&) {
        state.errorFlag = core::kFileErrorFlag;
        return false;
    }
    if (!image) return false;
    state.screen.loadVideoMemory(*image);
    return true;
}

bool isPictureName(const std::string& name) {
    for (const char c : name) {
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letterOrDigit) return false;
    }
    return true;
}

void saveScreenCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    core::toggleMarker(state);
    std::string name;
    for (;;) {
        core::clearStatusRow(state);
        screen.locate(1, 1);
        screen.printText("Screen Page " + platform::numberPrintForm(state.currentPage) + " File Name:");
        name = state.machine.inputLine(" ");
        if (name.empty() || name == " " || isPictureName(name)) break;
    }
    if (!name.empty() && name != " ") {
        core::clearStatusRow(state);
        // Longer names are cut to eight characters.
        const std::string fileName = name.substr(0, 8) + kExtension;
        writePicture(state, fileName);
    }
    state.chooserFileName = "";
    core::clearStatusRow(state);
    core::toggleMarker(state);
}

void loadScreenCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    core::toggleMarker(state);
    core::holdPicture(state);
    core::clearStatusRow(state);
    const input::ChooserResult choice = input::chooseFile(state, kExtension);

    bool shown = false;
    if (choice.chosen()) {
        screen.clearScreen();
        shown = showPictureFile(state, choice.name);
        if (!shown) refusePicture(state);
    }
    if (!shown) {
        screen.clearScreen();
        core::putHeldPicture(state);
    }
    core::releasePicture(state);
    core::clearStatusRow(state);
    core::toggleMarker(state);
    state.chooserFileName = "";
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace veldris::files
