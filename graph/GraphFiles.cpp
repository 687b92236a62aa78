// The graph data files as the chart menus save them and the data menus load them.
#include "graph/GraphFiles.h"

#include <optional>
#include <string>
#include <vector>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "core/WriteFailure.h"
#include "formats/GraphDataFormat.h"
#include "graph/FileNamePrompt.h"
#include "input/FileChooser.h"
#include "input/KeyReader.h"
#include "platform/DeviceError.h"

namespace veldris::graph {

namespace {

constexpr const char* kOneAxisExtension = ".2AX";
constexpr const char* kTwoAxisExtension = ".3AX";
constexpr const char* kNotAGraphFile = "This is not a valid graph file.  Strike any key to return to program.        ";

using Reader = std::optional<formats::GraphData> (*)(const platform::FileSystem&, std::string_view);

// Written whole, so a failure leaves any older file of that name as it was.
void writeGraphFile(core::ProgramState& state, const std::string& fileName, const std::vector<std::string>& lines) {
    try {
        state.machine.files.writeLines(fileName, lines);
    } catch (const platform::DeviceError& failure) {
        core::reportWriteFailure(state, fileName, failure);
    }
}

void refuse(core::ProgramState& state) {
    state.screen.locate(1, 1);
    state.screen.printText(kNotAGraphFile);
    input::keyReader(state);
    state.graph.graphAbort = formats::kGraphAborted;
}

void loadGraphFile(core::ProgramState& state, const char* extension, Reader readFile) {
    state.errorFlag = 0;
    // The chooser may clear the screen to let a name be typed: the rescue keeps the picture
    // meanwhile.
    core::holdPicture(state);
    const input::ChooserResult choice = input::chooseFile(state, extension);
    if (!choice.chosen()) {
        state.graph.graphAbort = formats::kGraphAborted;
    } else {
        std::optional<formats::GraphData> data;
        bool read = false;
        try {
            data = readFile(state.machine.files, choice.name);
            read = true;
        } catch (const platform::DeviceError&) {
            // A file that cannot be read is a file error of this load: nothing is read, and
            // the chart menu follows with the data as the data menu left them.
            state.errorFlag = core::kFileErrorFlag;
        }
        if (data) {
            const int abort = state.graph.graphAbort;
            state.graph = *data;
            state.graph.graphAbort = abort;
        } else if (read) {
            refuse(state);
        }
    }
    // Typing a name cleared the screen. The picture comes back: it is what the user sees when
    // nothing was loaded, and what the chart menu shows over until a chart is drawn.
    core::putHeldPicture(state, platform::PutAction::Pset);
    core::releasePicture(state);
    state.chooserFileName = "";
    state.errorFlag = 0;
}

}  // namespace

void saveOneAxisFile(core::ProgramState& state) {
    const std::string name = askFileName(state, "File Name (8 Letters, No Extention):");
    if (!name.empty()) writeGraphFile(state, name + kOneAxisExtension, formats::encodeOneAxisFile(state.graph));
    state.chooserFileName = "";
}

void saveTwoAxisFile(core::ProgramState& state) {
    const std::string name = askFileName(state, "File name (8 letters, no extension):");
    if (!name.empty()) writeGraphFile(state, name + kTwoAxisExtension, formats::encodeTwoAxisFile(state.graph));
    state.chooserFileName = "";
    core::clearStatusRow(state);
}

void loadOneAxisFile(core::ProgramState& state) { loadGraphFile(state, kOneAxisExtension, formats::readOneAxisFile); }

void loadTwoAxisFile(core::ProgramState& state) { loadGraphFile(state, kTwoAxisExtension, formats::readTwoAxisFile); }

}  // namespace veldris::graph
