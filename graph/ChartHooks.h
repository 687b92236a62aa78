#pragma once
// The chart operations the chart menus call, one hook per chart, all in this one place. Each
// draws on the whole graphics screen from GraphData; a chart menu item whose hook is empty does
// nothing.
#include "core/ProgramState.h"

namespace veldris::graph {

using ChartOperation = void (*)(core::ProgramState&);

struct ChartHooks {
    // One-axis data.
    ChartOperation oneAxisVerticalBars = nullptr;
    ChartOperation oneAxisHorizontalBars = nullptr;
    ChartOperation pieChart = nullptr;
    ChartOperation oneAxisLinePlot = nullptr;
    // Two-axis data.
    ChartOperation twoAxisVerticalBars = nullptr;
    ChartOperation twoAxisHorizontalBars = nullptr;
    ChartOperation threeDBarChart = nullptr;
    ChartOperation twoAxisLinePlot = nullptr;
};

// The hooks the chart menus use.
const ChartHooks& chartHooks();

}  // namespace veldris::graph
