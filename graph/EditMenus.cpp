// The Edit menus and the changes they make to the graph data.
#include "graph/EditMenus.h"

#include <algorithm>
#include <utility>

#include "core/StatusRow.h"
#include "graph/OneAxisEntry.h"
#include "graph/TwoAxisEntry.h"
#include "input/MenuBar.h"

namespace veldris::graph {

namespace {

// The counts as indexes into the arrays: a file can give up to 20, nothing more fits.
int fitted(int count, int size) { return std::clamp(count, 0, size); }

// plotArea reads this colour for the frame, so a change shows on the next chart drawn: 1 is
// visible, 0 is the background.
void setBorder(core::ProgramState& state, int border) { state.graphBorder = border; }

// Runs on every way out, even when the menu was skipped. An abort left set would keep the next
// edit menu closed as well.
void leaveEditMenu(core::ProgramState& state) {
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace

// Labels and values are turned by the same count so that each pair stays together; entries past
// the count keep their places.
void reverseItems(formats::GraphData& data) {
    const int count = fitted(data.itemCount, formats::kMaxItems);
    std::reverse(data.itemLabel.begin(), data.itemLabel.begin() + count);
    std::reverse(data.itemValue.begin(), data.itemValue.begin() + count);
}

void reverseXAxis(formats::GraphData& data) {
    const int count = fitted(data.xCount, formats::kMaxAxisLabels);
    std::reverse(data.xLabel.begin(), data.xLabel.begin() + count);
    // The first index is the X label, so moving whole rows carries all Y values of a label with
    // it.
    std::reverse(data.gridValue.begin(), data.gridValue.begin() + count);
}

void reverseYAxis(formats::GraphData& data) {
    const int count = fitted(data.yCount, formats::kMaxAxisLabels);
    std::reverse(data.yLabel.begin(), data.yLabel.begin() + count);
    // Y is the second index, so each row is turned within itself, including rows beyond the X
    // count.
    for (auto& row : data.gridValue) std::reverse(row.begin(), row.begin() + count);
}

// The value at [1][2] moves to [2][1], and a table of 2 X by 3 Y labels becomes 3 by 2. Counts,
// labels and cells have to change together, or values would stand under the wrong names.
void switchAxes(formats::GraphData& data) {
    std::swap(data.xCount, data.yCount);
    std::swap(data.xLabel, data.yLabel);
    // The whole table, whatever the counts, so that switching twice restores every value.
    for (int x = 0; x < formats::kMaxAxisLabels; ++x)
        for (int y = x + 1; y < formats::kMaxAxisLabels; ++y) std::swap(data.gridValue[x][y], data.gridValue[y][x]);
}

void reverseAxesMenu(core::ProgramState& state) {
    state.graph.graphAbort = 0;
    constexpr int kExitItem = 3;  // shares its letter with the first item, "X axis"
    for (;;) {
        const input::MenuPick pick = input::menuPick(state, "  X axis     Y axis    Both axes     eXit    ", "XYBX");
        // The exit is told by its position, and before the letters are tested, because its letter
        // X would otherwise reverse the X axis.
        if (pick.escaped || pick.item == kExitItem) break;
        if (pick.letter == "X") {
            reverseXAxis(state.graph);
            break;
        }
        if (pick.letter == "Y") {
            reverseYAxis(state.graph);
            break;
        }
        if (pick.letter == "B") {
            // The two reversals work on different indexes, so their order does not matter.
            reverseXAxis(state.graph);
            reverseYAxis(state.graph);
            break;
        }
    }
    core::clearStatusRow(state);
}

void oneAxisEditMenu(core::ProgramState& state) {
    // After an aborted entry or without items the menu is skipped, but the flags are still reset
    // below.
    if (state.graph.graphAbort != formats::kGraphAborted && state.graph.itemCount != 0) {
        for (;;) {
            const std::string choice = input::menuBar(state, "  Reverse   Edit all    Border    No Border  eXit menu ",
                                                      "REBNX");
            if (choice == "R")
                reverseItems(state.graph);
            else if (choice == "E")
                oneAxisEntry(state);
            else if (choice == "B")
                setBorder(state, 1);
            else if (choice == "N")
                setBorder(state, 0);
            // An empty key (a played macro ended at the menu) shows the menu again.
            if (!choice.empty()) break;
        }
    }
    leaveEditMenu(state);
}

void twoAxisEditMenu(core::ProgramState& state) {
    // The counts are not tested here: with none, the reversals clamp to 0 and change nothing, and
    // Edit all can still be chosen.
    if (state.graph.graphAbort != formats::kGraphAborted) {
        for (;;) {
            const std::string choice = input::menuBar(
                state, "  Reverse  Switch axes  Edit all   Border    No border  eXit menu ", "RSEBNX");
            // Leaving the submenu by its exit or Escape leaves this menu too, since the choice "R"
            // is not empty.
            if (choice == "R")
                reverseAxesMenu(state);
            else if (choice == "S")
                switchAxes(state.graph);
            else if (choice == "E")
                twoAxisEntry(state);
            else if (choice == "B")
                setBorder(state, 1);
            else if (choice == "N")
                setBorder(state, 0);
            // "X" has no branch of its own; being non-empty is what ends the loop.
            if (!choice.empty()) break;
        }
    }
    leaveEditMenu(state);
}

}  // namespace veldris::graph
