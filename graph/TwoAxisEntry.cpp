// The two-axis entry forms: one 10-cell label field per row for each axis, then a grid of
// 8-cell value fields, one row per X-axis label and one column per Y-axis label.
#include "graph/TwoAxisEntry.h"

#include <algorithm>

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "graph/FormScreen.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::graph {

namespace {

using platform::extendedKey;
namespace scan = platform::scan;

constexpr int kLabelColumn = 25;
constexpr int kLabelWidth = 10;
constexpr int kCutLabelWidth = 8;  // X-axis labels when there are more than 6 of them
constexpr int kCutAbove = 6;
constexpr int kGridWidth = 8;   // value cells of a grid field
constexpr int kGridStride = 9;  // value cells and the gap after them
constexpr int kFirstGridRow = 5;
constexpr int kFirstGridField = 10;  // the field of Y-axis label 1
constexpr int kLastScreenColumn = 80;

bool isExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

int labelRow(int n) { return n + 4; }                        // label 0 on row 4
int gridRow(int x) { return 2 * x + 5; }                     // X-axis label 0 on row 5
int gridColumn(int y) { return kGridStride * (y + 1) + 1; }  // Y-axis label 0 at column 10

// The label key loop: one field of 10 cells on each of rows 4..count + 3.
void labelKeyLoop(core::ProgramState& state, int count) {
    auto& screen = state.screen;
    const int lastRow = labelRow(count - 1);
    const int lastColumn = kLabelColumn + kLabelWidth - 1;
    int row = labelRow(0);
    int column = kLabelColumn;
    for (;;) {
        screen.locate(row, column, true, 0, 7);
        const std::string key = input::keyReader(state);
        if (isExtended(key) || key == platform::key::Enter) {
            if (key == extendedKey(scan::Up)) {
                row = std::max(row - 1, labelRow(0));
                column = kLabelColumn;
            } else if (key == extendedKey(scan::Down) || key == platform::key::Enter) {
                row = std::min(row + 1, lastRow);
                column = kLabelColumn;
            } else if (key == extendedKey(scan::Left)) {
                column = std::max(column - 1, kLabelColumn);
            } else if (key == extendedKey(scan::Right)) {
                column = std::min(column + 1, lastColumn);
            }
        } else if (key == platform::key::Escape) {
            break;
        } else if (key == platform::key::Backspace) {
            column = std::max(column - 1, kLabelColumn);
            putCell(screen, row, column, ' ');
        } else if (key.size() == 1) {
            putCell(screen, row, column, key[0]);
            column = std::min(column + 1, lastColumn);
        }
    }
    screen.locate(row, column, false);
}

// One axis's label form: the labels shown, typed over and read back.
void labelForm(core::ProgramState& state, const char* heading, const char* caption,
               std::array<std::string, formats::kMaxAxisLabels>& labels, int count, bool cutWhenMany) {
    auto& screen = state.screen;
    screen.locate(1, 2);
    screen.printText(platform::padded(heading, 78));
    screen.setColors(15, 0);
    for (int n = 0; n < count; ++n) {
        screen.locate(labelRow(n), 1);
        screen.printText(caption + platform::numberPrintForm(n + 1) + " Name:", true);
        screen.locate(labelRow(n), kLabelColumn);
        // A longer label (only a file can give one) shows, and keeps, what fits the field.
        screen.printText(platform::padded(labels[n].substr(0, kLabelWidth), kLabelWidth));
    }
    labelKeyLoop(state, count);
    const bool cut = cutWhenMany && count > kCutAbove;
    for (int n = 0; n < count; ++n) {
        std::string label = cellText(screen, labelRow(n), kLabelColumn, kLabelColumn + kLabelWidth - 1);
        if (cut) label.resize(kCutLabelWidth);
        labels[n] = withoutTrailingBlanks(label);
    }
}

void clearForNextForm(platform::ScreenDevice& screen) {
    screen.setColors(7, 0);
    screen.clearScreen();
    screen.setColors(15, 0);
}

// The grid key loop over the fields of the table; the current field is shown black on white.
class GridKeyLoop {
public:
    GridKeyLoop(core::ProgramState& state, int xCount, int yCount)
        : state_(state), screen_(state.screen), lastRow_(gridRow(xCount - 1)), lastField_(gridColumn(yCount - 1)) {}

    void run() {
        screen_.setColors(0, 7);
        repaintField();
        for (;;) {
            screen_.locate(row_, column_, true, 0, 7);
            const std::string key = input::keyReader(state_);
            if (key == platform::key::Tab || isExtended(key) || key == platform::key::Enter) {
                move(key);
            } else if (key == platform::key::Escape) {
                break;
            } else if (key == platform::key::Backspace) {
                column_ = std::max(column_ - 1, fieldStart_);
                putCell(screen_, row_, column_, ' ');
            } else if (key.size() == 1) {
                putCell(screen_, row_, column_, key[0]);
                column_ = std::min(column_ + 1, fieldStart_ + kGridWidth - 1);
            }
        }
        screen_.locate(row_, column_, false);
    }

private:
    // Writes the cells of the current field (value cells and gap) again in the current colours.
    // The gap of the last field of a full row would lie past the screen's last column.
    void repaintField() {
        const int last = std::min(fieldStart_ + kGridWidth, kLastScreenColumn);
        for (int column = fieldStart_; column <= last; ++column)
            putCell(screen_, row_, column, static_cast<char>(screen_.charAt(row_, column)));
    }

    int rowBelow() const { return row_ + 2 > lastRow_ ? row_ : row_ + 2; }

    void move(const std::string& key) {
        screen_.setColors(15, 0);
        repaintField();
        if (key == extendedKey(scan::Up)) {
            row_ = std::max(row_ - 2, kFirstGridRow);
            column_ = fieldStart_;
        } else if (key == extendedKey(scan::Down)) {
            row_ = rowBelow();
            column_ = fieldStart_;
        } else if (key == extendedKey(scan::Left) || key == extendedKey(scan::ShiftTab)) {
            column_ = fieldStart_ = std::max(fieldStart_ - kGridStride, kFirstGridField);
        } else if (key == extendedKey(scan::Right) || key == platform::key::Tab) {
            const int next = fieldStart_ + kGridStride;
            column_ = fieldStart_ = next > lastField_ ? fieldStart_ : next;
        } else if (key == platform::key::Enter) {
            row_ = rowBelow();
            column_ = fieldStart_ = kFirstGridField;
        } else if (key == extendedKey(scan::Home)) {
            row_ = kFirstGridRow;
            column_ = fieldStart_ = kFirstGridField;
        }
        screen_.setColors(0, 7);
        repaintField();
    }

    core::ProgramState& state_;
    platform::ScreenDevice& screen_;
    const int lastRow_;
    const int lastField_;
    int row_ = kFirstGridRow;
    int column_ = kFirstGridField;
    int fieldStart_ = kFirstGridField;
};

void gridForm(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    screen.locate(1, 2);
    screen.printText("Type values into the grid. Cursor keys move to another field. [ESC]: Done.");
    screen.setColors(0, 7);
    screen.locate(3, 1);
    screen.printText(std::string(80, ' '));
    for (int row = 4; row <= 21; ++row) {
        screen.locate(row, 1);
        screen.printText(std::string(8, ' '));
    }
    for (int x = 0; x < graph.xCount; ++x) {
        screen.locate(gridRow(x), 1);
        screen.printText(graph.xLabel[x].substr(0, 8));
    }
    for (int y = 0; y < graph.yCount; ++y) {
        screen.locate(3, gridColumn(y));
        screen.printText(graph.yLabel[y].substr(0, 8));
    }
    screen.setColors(15, 0);
    // What each field shows, so that a field left as it was keeps its value exactly.
    std::array<std::array<std::string, formats::kMaxTypedLabels>, formats::kMaxTypedLabels> shown;
    for (int y = 0; y < graph.yCount; ++y)
        for (int x = 0; x < graph.xCount; ++x) {
            shown[x][y] = platform::padded(gridText(graph.gridValue[x][y]), kGridWidth);
            screen.locate(gridRow(x), gridColumn(y));
            screen.printText(gridText(graph.gridValue[x][y]));
        }

    GridKeyLoop(state, graph.xCount, graph.yCount).run();

    for (int x = 0; x < graph.xCount; ++x)
        for (int y = 0; y < graph.yCount; ++y) {
            const std::string cells = cellText(screen, gridRow(x), gridColumn(y), gridColumn(y) + kGridWidth - 1);
            if (cells == shown[x][y]) continue;
            if (const auto value = fieldValue(cells)) graph.gridValue[x][y] = *value;
        }
}

// Counts typed at the prompts: rounded to the nearest whole number, halves to the even one.
std::optional<int> typedCount(const std::string& answer) {
    const int count = platform::roundToInteger(platform::numericValue(answer));
    if (count < 0 || count > formats::kMaxTypedLabels) return std::nullopt;
    return count;
}

}  // namespace

std::string gridText(float value) {
    // The sign position takes a cell only as a minus sign: the blank before any other is dropped.
    if (value < 0) return platform::numberTextWithin(value, kGridWidth);
    return platform::numberTextWithin(value, kGridWidth + 1).substr(1);
}

void askAxisCounts(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    graph.title = "";
    graph.xLabel.fill("");
    graph.yLabel.fill("");
    for (auto& row : graph.gridValue) row.fill(0);
    // The prompts replace the picture: the rescue keeps it until the forms close.
    if (screen.screenMode() != 0 && !state.pictureHeld) core::holdPicture(state);
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    for (;;) {
        screen.clearScreen();
        const auto xCount = typedCount(state.machine.inputLine("How many X-Axis labels? (Enter no value to exit) "));
        // The Y-axis question is asked even when the X-axis answer was out of range.
        if (!xCount) continue;
        const auto yCount = typedCount(state.machine.inputLine("How many Y-Axis labels? (Enter no value to exit) "));
        if (!yCount) continue;
        graph.xCount = *xCount;
        graph.yCount = *yCount;
        break;
    }
    twoAxisEntry(state);
}

void twoAxisEntry(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& graph = state.graph;
    if (graph.xCount <= 0 || graph.yCount <= 0) {
        closeForm(state, false);
        return;
    }
    const bool pictureKept = openForm(state);
    if (graph.xCount > formats::kMaxTypedLabels || graph.yCount > formats::kMaxTypedLabels) {
        screen.locate(1, 1);
        screen.printText("Two many variables to edit in this file.  Strike any key to exit.         ", true);
        input::keyReader(state);
        closeForm(state, pictureKept);
        return;
    }
    labelForm(state, "Type in X-Axis labels.  Strike [ESC] when done.", "X-Axis number ", graph.xLabel, graph.xCount,
              true);
    clearForNextForm(screen);
    labelForm(state, "Type in Y-Axis labels.  Strike [ESC] when done.", "Y-Axis number ", graph.yLabel, graph.yCount,
              false);
    clearForNextForm(screen);
    gridForm(state);
    titleEntry(state, 15);
    screen.setColors(7, 0);
    closeForm(state, pictureKept);
}

}  // namespace veldris::graph
