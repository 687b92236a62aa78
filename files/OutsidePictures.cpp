#include "files/OutsidePictures.h"

#include "core/StatusRow.h"
#include "files/PictureFiles.h"
#include "input/KeyReader.h"
#include "platform/CodePage437.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::files {

namespace {

// The question fits the status row's 80 columns, the last one left free, with a name of up to
// this many characters; a longer one keeps its beginning and its end (the extension).
constexpr std::size_t kLongestShownName = 42;
constexpr std::size_t kShownNameEnd = 16;

// The file's own name, without its folders, in the screen's characters.
std::string shownName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = platform::toCp437(slash == std::string::npos ? path : path.substr(slash + 1));
    // A control character would move the cursor rather than show.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (name.size() > kLongestShownName)
        name = name.substr(0, kLongestShownName - kShownNameEnd - 3) + "..." + name.substr(name.size() - kShownNameEnd);
    return name;
}

}  // namespace

bool isPictureFileName(const std::string& name) {
    return name.size() > 4 && platform::capitals(std::string_view(name).substr(name.size() - 4)) == ".PIK";
}

bool showOutsidePicture(core::ProgramState& state, const std::string& path) {
    const auto video = state.machine.host.readOutsidePicture(path);
    if (!video) return false;
    state.screen.loadVideoMemory(*video);
    return true;
}

void openDroppedFileCommand(core::ProgramState& state, const std::string& path) {
    core::toggleMarker(state);
    core::writeStatusRow(state, "Load " + shownName(path) + " onto Screen Page" +
                                    platform::numberPrintForm(state.currentPage) + "?  [ Y / N ]");
    if (input::isYes(input::keyReader(state)) && !showOutsidePicture(state, path)) refusePicture(state);
    core::clearStatusRow(state);
    core::toggleMarker(state);
    state.errorFlag = 0;
}

}  // namespace veldris::files
