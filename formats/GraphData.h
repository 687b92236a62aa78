#pragma once
// The chart data, one-axis and two-axis, as the entry forms and the graph files leave them and
// the charts read them. Entries are numbered from 0: item i of the forms is element i - 1.
#include <array>
#include <string>

namespace veldris::formats {

// graphAbort after a cancelled or invalid load.
constexpr int kGraphAborted = 5;

// The sizes of the chart data: the arrays hold what a file may give, the forms type less.
constexpr int kMaxItems = 20;       // one-axis items
constexpr int kMaxAxisLabels = 20;  // X-axis or Y-axis labels a file may give
constexpr int kMaxTypedLabels = 8;  // X-axis or Y-axis labels the forms can type
constexpr int kMaxTitleLength = 60;

struct GraphData {
    std::string title;
    // One-axis data: items 1..itemCount are the data, entries beyond them are ignored.
    int itemCount = 0;
    std::array<std::string, kMaxItems> itemLabel{};
    std::array<float, kMaxItems> itemValue{};
    // Two-axis data: a table of xCount rows (X-axis labels) by yCount columns (Y-axis labels).
    int xCount = 0;
    int yCount = 0;
    std::array<std::string, kMaxAxisLabels> xLabel{};
    std::array<std::string, kMaxAxisLabels> yLabel{};
    std::array<std::array<float, kMaxAxisLabels>, kMaxAxisLabels> gridValue{};  // [x][y]
    // The range of the data, always including 0: set by one-axis entry and loading, and by
    // each two-axis chart for itself.
    float rangeMin = 0;
    float rangeMax = 0;

    int graphAbort = 0;  // 5 after a cancelled or invalid load
};

}  // namespace veldris::formats
