// Two corners, a name, and the runs of the rectangle between the corners written whole.
#include "files/SavePartCommand.h"

#include <algorithm>
#include <string>

#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "core/WriteFailure.h"
#include "draw/PickPenPoint.h"
#include "formats/PartImageFormat.h"
#include "platform/TextForms.h"

namespace veldris::files {

namespace {

constexpr const char* kExtension = ".CGA";

// The whole file is written at once, so a failure leaves no file cut short under the name.
void writePartImage(core::ProgramState& state, const std::string& fileName, core::Point a, core::Point b) {
    const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
    const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
    // Runs may go on past the rectangle up to the screen's right edge.
    const auto strip = state.screen.getBlock(x1, y1, 639, y2);
    const auto bytes = formats::encodePartImage(formats::scanPartImage(strip, x2 - x1 + 1));
    try {
        state.machine.files.writeWhole(fileName, bytes);
    } catch (const platform::DeviceError& failure) {
        core::reportWriteFailure(state, fileName, failure);
    }
}

}  // namespace

void savePartCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    core::setPenMode(state, core::PenMode::Move);
    core::writeStatusRow(state, "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    if (draw::pickPenPoint(state)) {
        const core::Point first = core::penPoint(state.pen);
        core::writeStatusRow(state, "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
        if (draw::pickPenPoint(state)) {
            const core::Point second = core::penPoint(state.pen);
            // The marker must not get into the file.
            core::toggleMarker(state);
            core::clearStatusRow(state);
            screen.locate(1, 1);
            const std::string typed = state.machine.inputLine("File Name: ");
            if (!typed.empty()) {
                screen.locate(1, 1);
                screen.printText(platform::padded("Saving file.  Please wait ...", 73));
                writePartImage(state, typed.substr(0, 8) + kExtension, first, second);
            }
            core::toggleMarker(state);
        }
    }
    state.chooserFileName = "";
    core::clearStatusRow(state);
}

}  // namespace veldris::files
