#include "core/RescuePages.h"

#include "platform/PictureFile.h"
#include "platform/RescueFiles.h"

namespace veldris::core {

namespace {

std::vector<std::uint8_t> pictureOfDrawingArea(const BlockImage& drawingArea) {
    platform::ScreenDevice scratch;
    scratch.setScreenMode(2);
    if (!drawingArea.empty()) scratch.putBlock(0, 8, drawingArea, platform::PutAction::Pset);
    return platform::encodePictureFile(scratch.dumpVideoMemory());
}

}  // namespace

std::string rescuePages(ProgramState& state) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int page = 1; page <= 3; ++page) {
        if (page != state.currentPage) {
            pictures.push_back(pictureOfDrawingArea(state.pageStore[static_cast<std::size_t>(page - 1)]));
        } else if (state.screen.screenMode() == 2) {
            // The screen is the only copy of the current page.
            pictures.push_back(platform::encodePictureFile(state.screen.dumpVideoMemory()));
        } else {
            // An operation that took the screen over keeps the picture in screenSave.
            pictures.push_back(pictureOfDrawingArea(state.screenSave));
        }
    }
    const auto written = platform::writeRescueFiles(pictures);
    if (written.empty()) return "The pages could not be written anywhere.";
    std::string where = "The pages were saved as";
    for (std::size_t i = 0; i < written.size(); ++i)
        where += (i == 0 ? " " : (i + 1 == written.size() ? " and " : ", ")) + written[i].string();
    return where + ".";
}

}  // namespace veldris::core
