// The one-axis entry form: a label of 12 cells and a value of 14 cells per item row.
#include "graph/OneAxisEntry.h"

#include <algorithm>
#include <cmath>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "formats/TextFileForm.h"
#include "graph/FormScreen.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::graph {

namespace {

constexpr int kLabelColumn = 21;
constexpr int kLabelWidth = 12;
constexpr int kValueColumn = 42;
constexpr int kValueWidth = 14;  // typing stops at 12 cells; a longer number shown reads back whole

int itemRow(int item) { return item + 3; }  // item 0 on row 3

// The item count typed: the number rounded down, or nothing when it is not a 16-bit integer.
std::optional<int> typedCount(const std::string& answer) {
    const double value = std::floor(platform::numericValue(answer));
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0) return std::nullopt;
    return static_cast<int>(value);
}

void readBack(core::ProgramState& state) {
    auto& graph = state.graph;
    auto& screen = state.screen;
    for (int i = 0; i < graph.itemCount; ++i) {
        graph.itemLabel[i] = withoutTrailingBlanks(
            cellText(screen, itemRow(i), kLabelColumn, kLabelColumn + kLabelWidth - 1));
        if (const auto value = fieldValue(cellText(screen, itemRow(i), kValueColumn, kValueColumn + kValueWidth - 1)))
            graph.itemValue[i] = *value;
    }
    graph.rangeMax = 0;
    graph.rangeMin = 0;
    for (int i = 0; i < graph.itemCount; ++i) {
        graph.rangeMax = std::max(graph.rangeMax, graph.itemValue[i]);
        graph.rangeMin = std::min(graph.rangeMin, graph.itemValue[i]);
    }
}

}  // namespace

void askItemCount(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    // The prompt replaces the picture: the rescue keeps it until the form closes.
    if (screen.screenMode() != 0 && !state.pictureHeld) core::holdPicture(state);
    for (;;) {
        screen.setScreenMode(0);
        screen.setTextWidth(80);
        graph.itemLabel.fill("");
        graph.itemValue.fill(0);
        screen.locate(1, 1);
        const auto count = typedCount(
            state.machine.inputLine("How many data items [1 TO 20]? (Enter no value to exit) "));
        if (count && *count >= 0 && *count <= formats::kMaxItems) {
            graph.itemCount = *count;
            break;
        }
    }
    oneAxisEntry(state);
}

void oneAxisEntry(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    if (graph.itemCount <= 0 || graph.itemCount > formats::kMaxItems) {
        closeForm(state, false);
        return;
    }
    const bool pictureKept = openForm(state);
    for (int i = 0; i < graph.itemCount; ++i) {
        screen.locate(itemRow(i), 1);
        screen.printText("Label name no. " + platform::numberPrintForm(i + 1), true);
        screen.locate(itemRow(i), 35);
        screen.printText("Value: ", true);
    }
    screen.setColors(15, 0);
    for (int i = 0; i < graph.itemCount; ++i) {
        // A longer label (only a file can give one) shows, and keeps, what fits the field.
        screen.locate(itemRow(i), kLabelColumn);
        screen.printText(platform::padded(graph.itemLabel[i].substr(0, kLabelWidth), kLabelWidth));
        screen.locate(itemRow(i), kValueColumn);
        screen.printText(std::string(kValueWidth, ' '));
        screen.locate(itemRow(i), kValueColumn);
        // A value is shown as the graph files write it: its text form without the leading blank.
        screen.printText(formats::numberField(graph.itemValue[i]));
    }
    screen.locate(1, 1);
    screen.printText(platform::padded("Type in label names and values. Strike [ESCAPE] when done.", 78));

    twoColumnEntry(state, kLabelColumn, kValueColumn, itemRow(graph.itemCount - 1));
    readBack(state);
    titleEntry(state, 7);
    closeForm(state, pictureKept);
}

}  // namespace veldris::graph
