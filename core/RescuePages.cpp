#include "core/RescuePages.h"

#include <algorithm>

#include "core/DrawingArea.h"
#include "formats/PictureFormat.h"
#include "platform/RescueFiles.h"

namespace veldris::core {

namespace {

// The picture file of a drawing area, with a blank status row.
std::vector<std::uint8_t> pictureOfDrawingArea(const BlockImage& drawingArea, const PenState* markerOnIt) {
    platform::ScreenDevice scratch;
    scratch.setScreenMode(2);
    if (!drawingArea.empty()) putDrawingArea(scratch, drawingArea, platform::PutAction::Pset);
    // The marker is combined by exclusive-or: once more takes it off the picture.
    if (markerOnIt) scratch.putBlock(markerOnIt->x, markerOnIt->y, markerOnIt->marker, platform::PutAction::Xor);
    return formats::encodePictureFile(scratch.dumpVideoMemory());
}

// The current page as the user's picture: from screenSave while a command shows something
// else, otherwise from the screen without the status row and the marker.
std::vector<std::uint8_t> currentPicture(ProgramState& state) {
    if (state.pictureHeld || state.screen.screenMode() != 2) return pictureOfDrawingArea(state.screenSave, nullptr);
    return pictureOfDrawingArea(copyDrawingArea(state.screen), state.pen.markerShown ? &state.pen : nullptr);
}

bool holdsSomething(const std::vector<std::uint8_t>& picture) {
    return std::any_of(picture.begin() + formats::kPictureHeaderBytes, picture.end(),
                       [](std::uint8_t byte) { return byte != 0; });
}

}  // namespace

std::string rescuePages(ProgramState& state) {
    std::vector<std::optional<std::vector<std::uint8_t>>> pictures;
    for (int page = 1; page <= 3; ++page) {
        auto picture = page == state.currentPage
                           ? currentPicture(state)
                           : pictureOfDrawingArea(state.pageStore[static_cast<std::size_t>(page - 1)], nullptr);
        // An empty page has nothing to lose.
        if (holdsSomething(picture))
            pictures.emplace_back(std::move(picture));
        else
            pictures.emplace_back(std::nullopt);
    }
    if (std::none_of(pictures.begin(), pictures.end(), [](const auto& p) { return p.has_value(); }))
        return "The pages were empty; nothing needed saving.";
    const auto written = platform::writeRescueFiles(pictures);
    if (written.empty()) return "The pages could not be written anywhere.";
    std::string where = "The pages were saved as";
    for (std::size_t i = 0; i < written.size(); ++i)
        where += (i == 0 ? " " : (i + 1 == written.size() ? " and " : ", ")) + written[i].string();
    return where + ".";
}

}  // namespace veldris::core
