// The table of chart operations behind the chart menus' chart items.
#include "graph/ChartHooks.h"

#include "graph/BarCharts.h"
#include "graph/LinePlots.h"
#include "graph/PieChart.h"
#include "graph/ThreeDBarChart.h"

namespace veldris::graph {

namespace {

// Fills a table of function pointers, one chart function per field, which chartHooks builds on its
// first call and then hands out as the same constant object. A field not assigned here stays null,
// so its menu item does nothing.
ChartHooks makeHooks() {
    ChartHooks hooks;
    hooks.oneAxisVerticalBars = oneAxisVerticalBars;
    hooks.oneAxisHorizontalBars = oneAxisHorizontalBars;
    hooks.pieChart = pieChart;
    hooks.oneAxisLinePlot = oneAxisLinePlot;
    hooks.twoAxisVerticalBars = twoAxisVerticalBars;
    hooks.twoAxisHorizontalBars = twoAxisHorizontalBars;
    hooks.threeDBarChart = threeDBarChart;
    hooks.twoAxisLinePlot = twoAxisLinePlot;
    return hooks;
}

}  // namespace

const ChartHooks& chartHooks() {
    static const ChartHooks hooks = makeHooks();
    return hooks;
}

}  // namespace veldris::graph
