// The slide show's playback. Frames are picture files loaded straight into the display; a frame
// that cannot be shown says so and the show goes on.
#include "slides/PlaySlides.h"

#include <algorithm>
#include <vector>

#include "core/StatusRow.h"
#include "formats/PictureFormat.h"
#include "input/KeyReader.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"

namespace veldris::slides {

namespace {

void writeMessage(core::ProgramState& state, const std::string& text) {
    state.screen.locate(1, 1);
    state.screen.printText(text, true);
}

// The picture of a file, or false when it is none: missing, of the wrong length, or unreadable.
bool loadPicture(core::ProgramState& state, const std::string& fileName) {
    try {
        const formats::PictureRead read = formats::readPictureFile(state.machine.files, fileName);
        if (!read.image) return false;
        state.screen.loadVideoMemory(*read.image);
        return true;
    } catch (const platform::DeviceError&) {
        return false;
    }
}

// The frame a key leads to from `frame`; past the last one the show ends.
int nextFrame(const std::string& key, int frame, int count) {
    using platform::extendedKey;
    namespace scan = platform::scan;
    // 9, 7 and 1 are those keys on the numeric keypad when it types digits.
    if (key == extendedKey(scan::PgUp) || key == "9") return std::max(frame - 1, 1);
    if (key == extendedKey(scan::Home) || key == "7") return 1;
    if (key == extendedKey(scan::End) || key == "1") return count;
    if (key == platform::key::Escape) return count + 1;
    return frame + 1;
}

}  // namespace

bool showSlide(core::ProgramState& state, const formats::SlideList& list, int frame) {
    auto& screen = state.screen;
    const std::string& name = list.names[static_cast<std::size_t>(frame - 1)];
    screen.clearScreen();
    const std::optional<std::string> fileName = slideFileName(name);
    if (fileName && fileName->empty()) {
        writeMessage(state, "No screen file defined for this frame.");
        return false;
    }
    if (!fileName || !loadPicture(state, *fileName)) {
        writeMessage(state, name + " is not a valid screen file.");
        return false;
    }
    return true;
}

void playSlides(core::ProgramState& state, const formats::SlideList& list, const std::string& delay) {
    auto& screen = state.screen;
    const SlideTiming timing = slideTiming(delay);
    core::writeStatusRow(state, kSlideHelpLine, true);
    input::keyReader(state);  // whatever it is, the show starts
    screen.locate(1, 1);
    screen.fillBox(0, 0, 639, 199, 0);

    int frame = 1;
    while (frame <= list.count) {
        const bool shown = showSlide(state, list, frame);
        if (shown && timing.helpLine) writeMessage(state, kSlideHelpLine);
        if (timing.byKeys) {
            frame = nextFrame(input::keyReader(state), frame, list.count);
            continue;
        }
        ++frame;
        // Measured from the moment the frame is on the screen, so loading does not count. Only
        // Escape typed at the keyboard ends a timed show early; other keys wait their turn.
        if (state.machine.waitSecondsUnlessKey(timing.pauseSeconds, std::string(platform::key::Escape))) break;
    }

    state.chooserFileName = "";
    screen.clearScreen();
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace veldris::slides
