// The graph menus. Each operation they call is a step of its own: a failure inside it ends
// that operation and the menu goes on.
#include "graph/GraphMenus.h"

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "graph/ChartHooks.h"
#include "graph/EditMenus.h"
#include "graph/GraphFiles.h"
#include "graph/OneAxisEntry.h"
#include "graph/TwoAxisEntry.h"
#include "input/MenuBar.h"

namespace veldris::graph {

namespace {

constexpr const char* kDataMenuItems = " Keyboard   Disk file     eXit   ";

void step(core::ProgramState& state, void (*operation)(core::ProgramState&)) {
    if (operation) core::runMainStep(state, [&] { operation(state); });
}

// Every visit of a data menu starts from no data, so nothing of an earlier chart shows.
void resetData(formats::GraphData& graph) {
    graph.title = "";
    graph.itemCount = 0;
    graph.xCount = 0;
    graph.yCount = 0;
    graph.rangeMax = 0;
    graph.rangeMin = 0;
}

void leaveChartMenu(core::ProgramState& state) {
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

}  // namespace

void graphMenu(core::ProgramState& state) {
    core::toggleMarker(state);
    state.graph.graphAbort = 0;
    for (;;) {
        const std::string choice = input::menuBar(state, "   2 axes     1 axis      eXit    ", "21X");
        if (choice == "2") step(state, twoAxisMenu);
        else if (choice == "1") step(state, oneAxisMenu);
        else if (choice == "X") break;
    }
    core::clearStatusRow(state);
    core::toggleMarker(state);
}

void oneAxisMenu(core::ProgramState& state) {
    resetData(state.graph);
    for (;;) {
        const std::string choice = input::menuBar(state, kDataMenuItems, "KDX");
        if (choice == "K") {
            step(state, askItemCount);
            if (state.graph.itemCount != 0) step(state, oneAxisChartMenu);
            return;
        }
        if (choice == "D") {
            step(state, loadOneAxisFile);
            step(state, oneAxisChartMenu);
            return;
        }
        if (choice == "X") return;
    }
}

void twoAxisMenu(core::ProgramState& state) {
    resetData(state.graph);
    for (;;) {
        const std::string choice = input::menuBar(state, kDataMenuItems, "KDX");
        if (choice == "K") {
            step(state, askAxisCounts);
            if (state.graph.xCount != 0 && state.graph.yCount != 0) step(state, twoAxisChartMenu);
            return;
        }
        if (choice == "D") {
            step(state, loadTwoAxisFile);
            step(state, twoAxisChartMenu);
            return;
        }
        if (choice == "X") return;
    }
}

void oneAxisChartMenu(core::ProgramState& state) {
    const ChartHooks& charts = chartHooks();
    // After a cancelled or refused load the menu is not shown at all.
    while (state.graph.graphAbort != formats::kGraphAborted) {
        const std::string choice = input::menuBar(
            state, " Vert. bar  Hor. bar   Pie chart  Line plot  Save data  Edit data    eXit    ", "VHPLSEX");
        if (choice == "X") break;
        if (choice == "V") step(state, charts.oneAxisVerticalBars);
        else if (choice == "H") step(state, charts.oneAxisHorizontalBars);
        else if (choice == "P") step(state, charts.pieChart);
        else if (choice == "L") step(state, charts.oneAxisLinePlot);
        else if (choice == "S") step(state, saveOneAxisFile);
        else if (choice == "E") step(state, oneAxisEditMenu);
    }
    leaveChartMenu(state);
    core::clearStatusRow(state);
}

void twoAxisChartMenu(core::ProgramState& state) {
    const ChartHooks& charts = chartHooks();
    // After a cancelled or refused load the menu is not shown at all.
    while (state.graph.graphAbort != formats::kGraphAborted) {
        const std::string choice = input::menuBar(
            state, " Vert. bar  Hor. bar    3-d bar   Line plot  Save data  Edit data    eXit    ", "VH3LSEX");
        if (choice == "X") break;
        if (choice == "V") step(state, charts.twoAxisVerticalBars);
        else if (choice == "H") step(state, charts.twoAxisHorizontalBars);
        else if (choice == "3") step(state, charts.threeDBarChart);
        else if (choice == "L") step(state, charts.twoAxisLinePlot);
        else if (choice == "S") step(state, saveTwoAxisFile);
        else if (choice == "E") step(state, twoAxisEditMenu);
    }
    leaveChartMenu(state);
}

}  // namespace veldris::graph
