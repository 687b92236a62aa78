#pragma once
// Undo and redo of the picture, page by page. A step keeps only the pixel rows of the drawing
// area that it changed, before and after, so most steps cost a few hundred bytes; the oldest
// steps of all pages go once the history passes its memory cap, but every page keeps its last
// kKeptStepsPerPage steps whatever the others hold.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace veldris::core {

struct ProgramState;

constexpr int kPictureRows = 192;  // the drawing area, pixel rows 8 to 199
constexpr int kPictureRowBytes = 80;
constexpr std::size_t kDefaultUndoBytes = 8u << 20;
// The steps of each page the cap never takes: at most 200 steps of the whole drawing area on
// each of the three pages (about 19 MB) may stand beyond it.
constexpr std::size_t kKeptStepsPerPage = 200;

// The drawing area as the user's picture: the pen marker taken off.
using PictureRows = std::array<std::uint8_t, kPictureRows * kPictureRowBytes>;

struct RowChange {
    int row = 0;  // 0 = pixel row 8
    std::array<std::uint8_t, kPictureRowBytes> before{};
    std::array<std::uint8_t, kPictureRowBytes> after{};
};

struct UndoStep {
    std::uint64_t order = 0;  // when it was recorded, to find the oldest of all pages
    std::vector<RowChange> rows;
};

struct UndoHistory {
    std::array<std::deque<UndoStep>, 3> undo;  // per page, newest at the back
    std::array<std::deque<UndoStep>, 3> redo;
    std::size_t bytes = 0;  // held by the steps of both kinds
    std::size_t capBytes = kDefaultUndoBytes;
    std::uint64_t nextOrder = 0;
};

// The current drawing area without the marker; nothing when the screen is not the picture.
bool capturePicture(const ProgramState& state, PictureRows& rows);

// Records the change from `before` to the picture now on the current page (nothing when there
// is none) and forgets what could be redone there.
void recordChange(ProgramState& state, const PictureRows& before);

// Takes back (or does again) the last step of the current page; false when there is none.
bool undoStep(ProgramState& state);
bool redoStep(ProgramState& state);

}  // namespace veldris::core
