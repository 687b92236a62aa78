// The picture's history: row differences, applied under the pen marker.
#include "core/UndoHistory.h"

#include <algorithm>
#include <cstring>

#include "core/ProgramState.h"

namespace veldris::core {

namespace {

constexpr int kFirstRow = 8;

// What a step really holds: its place in the page's list, the whole block of its rows (which
// recordChange allocates to the size needed) and the allocator's bookkeeping of that block.
constexpr std::size_t kAllocatorOverhead = 2 * sizeof(void*);
std::size_t costOf(const UndoStep& step) {
    return sizeof(UndoStep) + step.rows.capacity() * sizeof(RowChange) + kAllocatorOverhead;
}

std::size_t pageIndex(const ProgramState& state) { return static_cast<std::size_t>(state.currentPage - 1); }

// Video memory keeps even rows in its first half and odd rows in its second.
std::size_t videoOffset(int y) { return static_cast<std::size_t>((y % 2) * 8192 + (y / 2) * kPictureRowBytes); }

// Exclusive-or of the marker into picture rows, where it stands on the screen.
void toggleMarkerIn(PictureRows& rows, const PenState& pen) {
    const auto& marker = pen.marker;
    for (int my = 0; my < marker.height(); ++my) {
        const int row = pen.y + my - kFirstRow;
        if (row < 0 || row >= kPictureRows) continue;
        for (int mx = 0; mx < marker.bitWidth(); ++mx) {
            if (!(marker.row(my)[mx / 8] & (0x80 >> (mx % 8)))) continue;
            const int x = pen.x + mx;
            if (x < 0 || x >= 640) continue;
            rows[static_cast<std::size_t>(row * kPictureRowBytes + x / 8)] ^= static_cast<std::uint8_t>(0x80 >>
                                                                                                        (x % 8));
        }
    }
}

// Past the cap the oldest step goes, of all pages that hold more than their kept steps: one
// page's work never takes another page's last kKeptStepsPerPage steps.
void trimToCap(UndoHistory& history) {
    while (history.bytes > history.capBytes) {
        std::deque<UndoStep>* oldest = nullptr;
        for (auto& steps : history.undo)
            if (steps.size() > kKeptStepsPerPage && (!oldest || steps.front().order < oldest->front().order))
                oldest = &steps;
        if (!oldest) return;
        history.bytes -= costOf(oldest->front());
        oldest->pop_front();
    }
}

void clearSteps(UndoHistory& history, std::deque<UndoStep>& steps) {
    for (const auto& step : steps) history.bytes -= costOf(step);
    steps.clear();
}

// Writes the rows of one side of a step onto the screen, under the marker.
void apply(ProgramState& state, const UndoStep& step, bool useBefore) {
    PictureRows rows;
    if (!capturePicture(state, rows)) return;
    for (const RowChange& change : step.rows)
        std::memcpy(&rows[static_cast<std::size_t>(change.row * kPictureRowBytes)],
                    (useBefore ? change.before : change.after).data(), kPictureRowBytes);
    if (state.pen.markerShown) toggleMarkerIn(rows, state.pen);
    auto image = state.screen.videoMemory();
    for (int row = 0; row < kPictureRows; ++row)
        std::memcpy(&image[videoOffset(row + kFirstRow)], &rows[static_cast<std::size_t>(row * kPictureRowBytes)],
                    kPictureRowBytes);
    state.screen.loadVideoMemory(image);
}

bool move(ProgramState& state, std::deque<UndoStep>& from, std::deque<UndoStep>& to, bool useBefore) {
    if (from.empty()) return false;
    UndoStep step = std::move(from.back());
    from.pop_back();
    apply(state, step, useBefore);
    to.push_back(std::move(step));
    return true;
}

}  // namespace

bool capturePicture(const ProgramState& state, PictureRows& rows) {
    if (state.screen.screenMode() != 2 || state.pictureHeld) return false;
    const auto& video = state.screen.videoMemory();
    for (int row = 0; row < kPictureRows; ++row)
        std::memcpy(&rows[static_cast<std::size_t>(row * kPictureRowBytes)], &video[videoOffset(row + kFirstRow)],
                    kPictureRowBytes);
    if (state.pen.markerShown) toggleMarkerIn(rows, state.pen);
    return true;
}

void recordChange(ProgramState& state, const PictureRows& before) {
    PictureRows after;
    if (!capturePicture(state, after)) return;
    auto changed = [&](int row) {
        const auto at = static_cast<std::size_t>(row * kPictureRowBytes);
        return std::memcmp(&before[at], &after[at], kPictureRowBytes) != 0;
    };
    std::size_t changedRows = 0;
    for (int row = 0; row < kPictureRows; ++row) changedRows += changed(row) ? 1 : 0;
    if (changedRows == 0) return;
    UndoStep step;
    // Exactly as many rows as changed, so the step holds no spare room the cap would not see.
    step.rows.reserve(changedRows);
    for (int row = 0; row < kPictureRows; ++row) {
        if (!changed(row)) continue;
        const auto at = static_cast<std::size_t>(row * kPictureRowBytes);
        RowChange change;
        change.row = row;
        std::memcpy(change.before.data(), &before[at], kPictureRowBytes);
        std::memcpy(change.after.data(), &after[at], kPictureRowBytes);
        step.rows.push_back(change);
    }
    auto& history = state.undoHistory;
    const std::size_t page = pageIndex(state);
    clearSteps(history, history.redo[page]);
    step.order = history.nextOrder++;
    history.bytes += costOf(step);
    history.undo[page].push_back(std::move(step));
    trimToCap(history);
}

bool undoStep(ProgramState& state) {
    const std::size_t page = pageIndex(state);
    return move(state, state.undoHistory.undo[page], state.undoHistory.redo[page], true);
}

bool redoStep(ProgramState& state) {
    const std::size_t page = pageIndex(state);
    return move(state, state.undoHistory.redo[page], state.undoHistory.undo[page], false);
}

}  // namespace veldris::core
