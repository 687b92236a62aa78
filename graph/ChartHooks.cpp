// The table of chart operations behind the chart menus' chart items.
#include "graph/ChartHooks.h"

#include "graph/PieChart.h"
#include "graph/ThreeDBarChart.h"

namespace veldris::graph {

namespace {

// The chart drawings plug in here, one operation per hook.
ChartHooks drawnCharts() {
    ChartHooks hooks;
    hooks.pieChart = pieChart;
    hooks.threeDBarChart = threeDBarChart;
    return hooks;
}

}  // namespace

const ChartHooks& chartHooks() {
    static const ChartHooks hooks = drawnCharts();
    return hooks;
}

}  // namespace veldris::graph
