// The slide show's Disk file and Save: the slide file read and written whole.
#include "slides/SlideFiles.h"

#include <vector>

#include "core/StatusRow.h"
#include "core/WriteFailure.h"
#include "formats/SlideFormat.h"
#include "graph/FileNamePrompt.h"
#include "input/FileChooser.h"
#include "input/KeyReader.h"
#include "platform/DeviceError.h"

namespace veldris::slides {

namespace {

constexpr const char* kNotASlideFile = "This is not a valid slide file.  Strike any key to return to program.        ";

// The slide list in the file, or nothing when it holds none or cannot be read.
std::optional<formats::SlideFile> readSlideFile(core::ProgramState& state, const std::string& name) {
    try {
        return formats::readSlideFile(state.machine.files, name);
    } catch (const platform::DeviceError&) {
        // A device error gives the same empty result as a file without a slide list, so the caller
        // needs only one refusal path.
        return std::nullopt;
    }
}

}  // namespace

void loadSlideFile(core::ProgramState& state, formats::SlideList& list) {
    state.errorFlag = 0;
    const input::ChooserResult choice = input::chooseFile(state, kSlideExtension);
    if (!choice.chosen()) {
        // Success leaves graphAbort as it was; only a cancelled choice or a refused file sets it
        // here.
        state.graph.graphAbort = formats::kGraphAborted;
    } else if (const std::optional<formats::SlideFile> file = readSlideFile(state, choice.name)) {
        // Delay and list are replaced together, only after the read succeeded, so a cancelled or
        // refused load keeps the earlier show intact.
        state.slideDelay = file->delay;
        list = file->list;
    } else {
        core::writeStatusRow(state, kNotASlideFile);
        // The key's value is dropped; the wait keeps the message up until the user has seen it.
        input::keyReader(state);
        state.graph.graphAbort = formats::kGraphAborted;
    }
    state.chooserFileName = "";
    state.errorFlag = 0;
}

void saveSlideFile(core::ProgramState& state, const formats::SlideList& list) {
    const std::string name = graph::askFileName(state, "File name (8 letters, no extension): ");
    // An empty name writes nothing but still reaches the clean-up below. A typed SHOW becomes
    // SHOW.SLD.
    if (!name.empty()) {
        const std::string fileName = name + kSlideExtension;
        try {
            state.machine.files.writeWhole(fileName, formats::encodeSlideFile(state.slideDelay, list));
        } catch (const platform::DeviceError& failure) {
            // Caught here, a failed write does not leave the function, and the status row is still
            // cleared.
            core::reportWriteFailure(state, fileName, failure);
        }
    }
    state.chooserFileName = "";
    core::clearStatusRow(state);
}

}  // namespace veldris::slides
