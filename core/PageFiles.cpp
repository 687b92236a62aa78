/*
 * Remembers a copy of the picture for each page at load or save and compares later pictures with
 * it. There is no changed flag to maintain, so undoing back to the saved picture also removes the
 * mark. showWindowTitle captures, builds and compares before it calls the host.
 */
#include "core/PageFiles.h"

namespace veldris::core {

namespace {

constexpr const char* kProgramName = "VELDRIS";
constexpr const char* kChangedMark = "*";
constexpr const char* kTitleDash = " \u2014 ";  // an em dash between blanks

PageFile& currentPageFile(ProgramState& state) {
    return state.pageFiles[static_cast<std::size_t>(state.currentPage - 1)];
}

}  // namespace

void notePageFile(ProgramState& state, const std::string& name) {
    PageFile& file = currentPageFile(state);
    // A failed capture writes no rows, so the old name and picture stay a matching pair.
    if (!capturePicture(state, file.picture)) return;
    file.name = name;
}

std::string windowTitle(const ProgramState& state, const PictureRows& now) {
    const PageFile& file = state.pageFiles[static_cast<std::size_t>(state.currentPage - 1)];
    const bool changed = now != file.picture;
    std::string title = file.name;
    if (changed) title += title.empty() ? kChangedMark : std::string(" ") + kChangedMark;
    // An unnamed, unchanged page skips the dash and gives plain "VELDRIS".
    if (!title.empty()) title += kTitleDash;
    return title + kProgramName;
}

void showWindowTitle(ProgramState& state) {
    PictureRows now;
    if (!capturePicture(state, now)) return;
    std::string title = windowTitle(state, now);
    if (title == state.shownTitle) return;
    state.machine.host.setTitle(title);
    state.shownTitle = std::move(title);
}

}  // namespace veldris::core
