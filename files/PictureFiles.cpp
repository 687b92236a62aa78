#include "files/PictureFiles.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "core/DrawingArea.h"
#include "core/PageFiles.h"
#include "core/StatusRow.h"
#include "core/WriteFailure.h"
#include "formats/PictureFormat.h"
#include "input/FileChooser.h"
#include "input/KeyReader.h"
#include "platform/FileSystem.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::files {

namespace {

constexpr const char* kExtension = ".PIK";
constexpr const char* kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";

// A picture that cannot be written is reported and the program goes on: the user can retry
// under another name or elsewhere, and an older file of that name is left as it was.
bool writePicture(core::ProgramState& state, const std::string& fileName) {
    try {
        state.machine.files.writeWhole(fileName, formats::encodePictureFile(state.screen.dumpVideoMemory()));
        return true;
    } catch (const platform::DeviceError& failure) {
        core::reportWriteFailure(state, fileName, failure);
        return false;
    }
}

std::string unreadableReason(const platform::DeviceError& failure) {
    return "The file cannot be read: " + core::failureCause(failure) + ".";
}

std::string faultReason(formats::PictureFault fault, std::uintmax_t length, std::span<const std::uint8_t> head) {
    const std::string bytes = std::to_string(length) + " bytes long";
    if (fault == formats::PictureFault::Length)
        return "The file is " + bytes + "; a picture file is " + std::to_string(formats::kPictureFileBytes) +
               " bytes long.";
    static constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
    if (head.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), head.begin()))
        return "The file is a PNG image, not a picture file.";
    return "The file is " + bytes + " and does not begin as a picture file does.";
}

// A name of a picture the folder holds, as the chooser lists it (an alias among them): the page
// can be saved back into it though its name is more than letters and digits.
bool namesListedPicture(core::ProgramState& state, const std::string& name) {
    if (name.size() > 8) return false;
    try {
        return state.machine.files.exists(name + kExtension);
    } catch (const platform::DeviceError&) {
        return false;  // a name the file rules refuse
    }
}

}  // namespace

void refusePicture(core::ProgramState& state, const std::string& reason) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    screen.locate(1, 1);
    screen.printText(kNotAPicture);
    if (!reason.empty()) {
        screen.locate(2, 1);
        screen.printText(reason);
    }
    input::keyReader(state);
    // The row of the reason is part of the picture area, which the load cleared.
    screen.fillBox(0, 8, 639, 15, 0);
}

// A file that cannot be read is a file error of this load, whatever the host said: the old
// picture comes back.
PictureLoad showPictureFile(core::ProgramState& state, const std::string& name) {
    PictureLoad load;
    load.name = name;
    formats::PictureRead read;
    try {
        read = formats::readPictureFile(state.machine.files, name);
    } catch (const platform::DeviceError& failure) {
        state.errorFlag = core::kFileErrorFlag;
        load.reason = unreadableReason(failure);
        return load;
    }
    if (!read.image) {
        // The first bytes tell what the file is when it is no picture.
        load.reason = faultReason(read.fault, read.length, read.head);
        return load;
    }
    state.screen.loadVideoMemory(*read.image);
    load.shown = true;
    return load;
}

PictureLoad showHostPictureFile(core::ProgramState& state, const std::string& hostName) {
    try {
        return showPictureFile(state, state.machine.files.shortNameOf(hostName));
    } catch (const platform::DeviceError& failure) {
        PictureLoad load;
        load.reason = unreadableReason(failure);
        return load;
    }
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
        if (name.empty() || name == " " || isPictureName(name) || namesListedPicture(state, name)) break;
    }
    std::string saved;
    if (!name.empty() && name != " ") {
        core::clearStatusRow(state);
        // Longer names are cut to eight characters.
        const std::string fileName = name.substr(0, 8) + kExtension;
        if (writePicture(state, fileName)) saved = platform::capitals(fileName);
    }
    state.chooserFileName = "";
    core::clearStatusRow(state);
    core::toggleMarker(state);
    if (!saved.empty()) core::notePageFile(state, saved);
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
        const PictureLoad load = showPictureFile(state, choice.name);
        shown = load.shown;
        if (!shown) refusePicture(state, load.reason);
    }
    if (!shown) {
        screen.clearScreen();
        core::putHeldPicture(state);
    }
    core::releasePicture(state);
    core::clearStatusRow(state);
    core::toggleMarker(state);
    if (shown) core::notePageFile(state, platform::normalizeFileName(choice.name));
    state.chooserFileName = "";
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace veldris::files
