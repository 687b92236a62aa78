// The graph menus. Each operation they call is a step of its own: a failure inside it ends
// that operation and the menu goes on.
#include "graph/GraphMenus.h"

#include <array>
#include <span>
#include <string_view>

#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"
#include "graph/BarCharts.h"
#include "graph/EditMenus.h"
#include "graph/GraphFiles.h"
#include "graph/LinePlots.h"
#include "graph/OneAxisEntry.h"
#include "graph/PieChart.h"
#include "graph/ThreeDBarChart.h"
#include "graph/TwoAxisEntry.h"
#include "input/MenuBar.h"

namespace veldris::graph {

namespace {

constexpr const char* kDataMenuItems = " Keyboard   Disk file     eXit   ";

using Operation = void (*)(core::ProgramState&);

void step(core::ProgramState& state, Operation operation) {
    core::runMainStep(state, [&] { operation(state); });
}

// An item of the graph menus: its label, its letter and what it does; eXit does nothing.
struct GraphMenuItem {
    std::string_view label;
    char letter;
    Operation operation;
};

constexpr std::array<GraphMenuItem, 3> kGraphMenu{{
    {"   2 axes  ", '2', twoAxisMenu},
    {"   1 axis  ", '1', oneAxisMenu},
    {"    eXit    ", 'X', nullptr},
}};

constexpr std::array<GraphMenuItem, 7> kOneAxisChartMenu{{
    {" Vert. bar ", 'V', oneAxisVerticalBars},
    {" Hor. bar  ", 'H', oneAxisHorizontalBars},
    {" Pie chart ", 'P', pieChart},
    {" Line plot ", 'L', oneAxisLinePlot},
    {" Save data ", 'S', saveOneAxisFile},
    {" Edit data ", 'E', oneAxisEditMenu},
    {"   eXit    ", 'X', nullptr},
}};

constexpr std::array<GraphMenuItem, 7> kTwoAxisChartMenu{{
    {" Vert. bar ", 'V', twoAxisVerticalBars},
    {" Hor. bar  ", 'H', twoAxisHorizontalBars},
    {"  3-d bar  ", '3', threeDBarChart},
    {" Line plot ", 'L', twoAxisLinePlot},
    {" Save data ", 'S', saveTwoAxisFile},
    {" Edit data ", 'E', twoAxisEditMenu},
    {"   eXit    ", 'X', nullptr},
}};

// Runs the chosen items, each a step of its own, until eXit or while `goOn` holds.
template <typename GoOn>
void runMenu(core::ProgramState& state, std::span<const GraphMenuItem> menu, GoOn goOn) {
    while (goOn()) {
        const GraphMenuItem* item = input::chooseItem(state, menu);
        if (!item) continue;  // a macro that ended at the menu
        if (!item->operation) break;
        step(state, item->operation);
    }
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
    runMenu(state, kGraphMenu, [] { return true; });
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
    // After a cancelled or refused load the menu is not shown at all.
    runMenu(state, kOneAxisChartMenu, [&] { return state.graph.graphAbort != formats::kGraphAborted; });
    leaveChartMenu(state);
    core::clearStatusRow(state);
}

void twoAxisChartMenu(core::ProgramState& state) {
    // After a cancelled or refused load the menu is not shown at all.
    runMenu(state, kTwoAxisChartMenu, [&] { return state.graph.graphAbort != formats::kGraphAborted; });
    leaveChartMenu(state);
}

}  // namespace veldris::graph
