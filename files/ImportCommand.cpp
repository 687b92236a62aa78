// Each stored run is scaled on its own and drawn as a line, or as a bar when the rows grow.
#include "files/ImportCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DrawingArea.h"
#include "core/ErrorRecovery.h"
#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"
#include "formats/PartImageFormat.h"
#include "input/FileChooser.h"
#include "input/KeyReader.h"
#include "platform/TextForms.h"

namespace veldris::files {

namespace {

constexpr const char* kExtension = ".CGA";
constexpr const char* kTooLong = "The file is too long for a part image.  Strike any key to return to program.";

struct Target {
    int x1, y1, x2, y2;
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

bool pickCorner(core::ProgramState& state, const char* prompt, int& x, int& y) {
    state.screen.locate(1, 1);
    state.screen.printText(platform::padded(prompt, 78));
    if (!draw::pickPenPoint(state)) return false;
    const core::Point picked = core::penPoint(state.pen);
    x = picked.x;
    y = picked.y;
    return true;
}

// A span of scaled coordinates rounded to pixels (halves to the even neighbour) and cut to
// 0 .. limit - 1; false when none of it lies inside. Runs far outside cost nothing this way.
bool cutToTarget(float from, float to, int limit, int& low, int& high) {
    long a = std::lrint(static_cast<double>(from));
    long b = std::lrint(static_cast<double>(to));
    if (a > b) std::swap(a, b);
    if (b < 0 || a > limit - 1) return false;
    low = static_cast<int>(std::max(a, 0L));
    high = static_cast<int>(std::min(b, static_cast<long>(limit - 1)));
    return true;
}

// Drawn inside the viewport of the target, in coordinates relative to its corner.
void drawScaled(core::ProgramState& state, const formats::PartImage& image, const Target& target) {
    auto& screen = state.screen;
    const float sx = static_cast<float>(target.width()) / static_cast<float>(image.width);
    const float sy = static_cast<float>(target.height()) / static_cast<float>(image.height);
    for (const formats::PartRun& run : image.runs) {
        const float x = static_cast<float>(run.start) * sx;
        const float y = static_cast<float>(run.row) * sy;
        const float xEnd = static_cast<float>(run.end) * sx - 1.0f;
        int left = 0, right = 0, top = 0, bottom = 0;
        if (!cutToTarget(x, xEnd, target.width(), left, right)) continue;
        if (sy > 1.0f) {
            // Each stored row becomes a band sy rows high.
            if (!cutToTarget(y, y + sy - 1.0f, target.height(), top, bottom)) continue;
            screen.fillBox(left, top, right, bottom, 1);
        } else {
            if (!cutToTarget(y, y, target.height(), top, bottom)) continue;
            // The line from (X, Y) to (XE, Y), drawn as the one-row bar of the same pixels.
            screen.fillBox(left, top, right, top, 1);
        }
    }
}

void drawFile(core::ProgramState& state, const std::string& name, const Target& target) {
    auto& screen = state.screen;
    screen.locate(1, 1);
    screen.printText(platform::padded("Loading file.  Please wait ...", 77));
    // Nothing when the file cannot be read or holds no picture: the rectangle is left as it was
    // then. A file that cannot be read is passed over by the error recovery and the import goes on.
    formats::PartImageRead read;
    core::runMainStep(state, [&] { read = formats::readPartImage(state.machine.files, name); });
    if (read.tooLong) {
        // More runs than the screen has room for: the file was never a part image, and is not read.
        screen.locate(1, 1);
        screen.printText(platform::padded(kTooLong, 78));
        input::keyReader(state);
        return;
    }
    const std::optional<formats::PartImage>& image = read.image;
    if (!image) return;
    // The import replaces whatever was inside the rectangle.
    screen.fillBox(target.x1, target.y1, target.x2, target.y2, 0);
    screen.setViewport(target.x1, target.y1, target.x2, target.y2);
    drawScaled(state, *image, target);
    screen.resetViewport();
}

}  // namespace

void importCommand(core::ProgramState& state) {
    core::toggleMarker(state);
    core::clearStatusRow(state);
    core::holdPicture(state);
    const input::ChooserResult choice = input::chooseFile(state, kExtension);
    core::showPictureAgain(state);

    int ax = 0, ay = 0, bx = 0, by = 0;
    if (choice.chosen() && state.errorFlag != core::kFileErrorFlag) {
        core::setPenMode(state, core::PenMode::Move);
        if (pickCorner(state, "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.", ax, ay) &&
            pickCorner(state, "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.", bx, by)) {
            const Target target{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
            core::toggleMarker(state);
            drawFile(state, choice.name, target);
            core::toggleMarker(state);
        }
    }
    core::clearStatusRow(state);
    state.chooserFileName = "";
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace veldris::files
