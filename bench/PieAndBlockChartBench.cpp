// The pie of twenty items and the block diagram of the full 20 x 20 table, each drawn whole on
// the headless screen as the chart menu draws it.
#include <benchmark/benchmark.h>

#include <string>

#include "graph/PieChart.h"
#include "graph/ThreeDBarChart.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

void BM_PieChartOfTwentyItems(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    // Taken by reference: pieChart is handed the machine's state, so values written to a copy
    // would not reach it.
    auto& graph = machine.state().graph;
    graph.title = "Twenty items of one axis";
    graph.itemCount = veldris::formats::kMaxItems;
    for (int i = 0; i < graph.itemCount; ++i) {
        graph.itemLabel[i] = "Item " + std::to_string(i + 1);
        // Sizes run from 5 to 54, so no item is zero, and every third one from the first is
        // negative: items 0 to 3 get -5, 42, 29 and -16.
        graph.itemValue[i] = static_cast<float>((i * 37) % 50 + 5) * (i % 3 ? 1.0f : -1.0f);
    }
    for (auto _ : state) veldris::graph::pieChart(machine.state());
}
BENCHMARK(BM_PieChartOfTwentyItems)->Unit(benchmark::kMillisecond);

// Fills the whole table with a fixed pattern, so every run draws the same blocks.
void fullGrid(veldris::formats::GraphData& graph, bool withNegatives) {
    graph.title = "A table of twenty by twenty values";
    graph.xCount = veldris::formats::kMaxAxisLabels;
    graph.yCount = veldris::formats::kMaxAxisLabels;
    // One loop labels both axes, which works only while xCount and yCount are equal.
    for (int x = 0; x < graph.xCount; ++x) {
        graph.xLabel[x] = "Row " + std::to_string(x + 1);
        graph.yLabel[x] = "Col " + std::to_string(x + 1);
        for (int y = 0; y < graph.yCount; ++y) {
            // From 1 to 23, never zero: x = 2, y = 3 gives 53 % 23 + 1 = 8.
            const float v = static_cast<float>((x * 7 + y * 13) % 23 + 1);
            // With negatives on, every fifth diagonal changes sign, 80 of the 400 cells; the 8 at
            // (2, 3) becomes -8.
            graph.gridValue[x][y] = withNegatives && (x + y) % 5 == 0 ? -v : v;
        }
    }
}

// Argument 0 draws positive values only, 1 the mixed table; the filling stays outside the timed
// loop.
void BM_ThreeDBarChartOfTwentyByTwenty(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    fullGrid(machine.state().graph, state.range(0) != 0);
    for (auto _ : state) veldris::graph::threeDBarChart(machine.state());
}
BENCHMARK(BM_ThreeDBarChartOfTwentyByTwenty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The single cell: the longest erase sweep (500 lines) and the largest faces.
void BM_ThreeDBarChartOfOneCell(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& graph = machine.state().graph;
    graph.xCount = 1;
    graph.yCount = 1;
    graph.gridValue[0][0] = -5;
    for (auto _ : state) veldris::graph::threeDBarChart(machine.state());
}
BENCHMARK(BM_ThreeDBarChartOfOneCell)->Unit(benchmark::kMillisecond);

}  // namespace
