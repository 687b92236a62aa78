// The bar charts and line plots drawn from full data: 20 one-axis items, and the 8 x 8 table
// (the most the two-axis bar and line charts draw), every tile patterned so that every fill
// paints. Each chart must stay well under 10 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "graph/BarCharts.h"
#include "graph/LinePlots.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

// Times chart functions drawing from one full set of made-up data. Each benchmark hands its chart
// function to drawChart, which builds a machine, has fillData load its program state once, and
// then calls the chart in the timed loop. The data comes from fixed formulas with values on both
// sides of zero, so every run draws the same figures.
void fillData(veldris::core::ProgramState& program) {
    for (std::size_t t = 1; t < program.patternTable.size(); ++t)
        program.patternTable[t] = std::string("\x88\x44\x22\x11\x88\x44\x22\x11", 8);
    program.graphBorder = 1;
    auto& data = program.graph;
    data.title = "Sales of twenty regions over eight years";
    data.itemCount = veldris::formats::kMaxItems;
    // Starting both ends at 0 keeps zero inside the range even if the values all had one sign.
    // With 20 items the range ends up as -9 (item 0) to 24 (item 18: 666 % 23 = 22, less 6, times
    // 1.5).
    data.rangeMin = 0;
    data.rangeMax = 0;
    for (int i = 0; i < data.itemCount; ++i) {
        data.itemLabel[i] = "Region " + std::to_string(i);
        data.itemValue[i] = static_cast<float>((i * 37) % 23 - 6) * 1.5f;
        data.rangeMin = std::min(data.rangeMin, data.itemValue[i]);
        data.rangeMax = std::max(data.rangeMax, data.itemValue[i]);
    }
    data.xCount = veldris::formats::kMaxTypedLabels;
    data.yCount = veldris::formats::kMaxTypedLabels;
    // One index fills both label lists, which works only while xCount and yCount are equal.
    for (int x = 0; x < data.xCount; ++x) {
        data.xLabel[x] = "Year " + std::to_string(1990 + x);
        data.yLabel[x] = "Series " + std::to_string(x);
        for (int y = 0; y < data.yCount; ++y) data.gridValue[x][y] = static_cast<float>((x * 13 + y * 7) % 17 - 4);
    }
}

void drawChart(benchmark::State& state, void (*chart)(veldris::core::ProgramState&)) {
    TempFolder folder;
    TestMachine machine;
    fillData(machine.state());
    // The setup stays outside the loop, so its cost is not timed. Nothing here resets the machine
    // between passes, so each later chart starts from the state the last one left.
    for (auto _ : state) chart(machine.state());
}

void BM_TwoAxisVerticalBars8x8(benchmark::State& state) { drawChart(state, veldris::graph::twoAxisVerticalBars); }
BENCHMARK(BM_TwoAxisVerticalBars8x8)->Unit(benchmark::kMicrosecond);

void BM_TwoAxisHorizontalBars8x8(benchmark::State& state) { drawChart(state, veldris::graph::twoAxisHorizontalBars); }
BENCHMARK(BM_TwoAxisHorizontalBars8x8)->Unit(benchmark::kMicrosecond);

void BM_TwoAxisLinePlot8x8(benchmark::State& state) { drawChart(state, veldris::graph::twoAxisLinePlot); }
BENCHMARK(BM_TwoAxisLinePlot8x8)->Unit(benchmark::kMicrosecond);

void BM_OneAxisVerticalBars20(benchmark::State& state) { drawChart(state, veldris::graph::oneAxisVerticalBars); }
BENCHMARK(BM_OneAxisVerticalBars20)->Unit(benchmark::kMicrosecond);

void BM_OneAxisHorizontalBars20(benchmark::State& state) { drawChart(state, veldris::graph::oneAxisHorizontalBars); }
BENCHMARK(BM_OneAxisHorizontalBars20)->Unit(benchmark::kMicrosecond);

void BM_OneAxisLinePlot20(benchmark::State& state) { drawChart(state, veldris::graph::oneAxisLinePlot); }
BENCHMARK(BM_OneAxisLinePlot20)->Unit(benchmark::kMicrosecond);

}  // namespace
