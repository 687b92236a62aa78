// The graph data's own work: a full table written and read back as a ".3AX" file, and the
// one-axis form read back from the screen after its key loop.
#include <benchmark/benchmark.h>

#include "graph/GraphFileFormat.h"
#include "graph/OneAxisEntry.h"
#include "graph/TwoAxisEntry.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

veldris::core::GraphData fullTable() {
    veldris::core::GraphData data;
    data.title = "A table of twenty by twenty values";
    data.xCount = veldris::core::kMaxAxisLabels;
    data.yCount = veldris::core::kMaxAxisLabels;
    for (int x = 0; x < data.xCount; ++x) {
        data.xLabel[x] = "Row " + std::to_string(x);
        data.yLabel[x] = "Column " + std::to_string(x);
        for (int y = 0; y < data.yCount; ++y) data.gridValue[x][y] = static_cast<float>(x * 1000 + y) / 7.0f;
    }
    return data;
}

void BM_EncodeFullTwoAxisFile(benchmark::State& state) {
    const auto data = fullTable();
    for (auto _ : state) benchmark::DoNotOptimize(veldris::graph::encodeTwoAxisFile(data));
}
BENCHMARK(BM_EncodeFullTwoAxisFile);

void BM_DecodeFullTwoAxisFile(benchmark::State& state) {
    const auto lines = veldris::graph::encodeTwoAxisFile(fullTable());
    for (auto _ : state) benchmark::DoNotOptimize(veldris::graph::decodeTwoAxisFile(lines));
}
BENCHMARK(BM_DecodeFullTwoAxisFile);

// Twenty items shown, the form left at once with Escape and read back, the title left as it is.
void BM_OneAxisFormOfTwentyItems(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    for (auto _ : state) {
        program.graph.itemCount = veldris::core::kMaxItems;
        machine.type({"\x1b", "\r"});
        veldris::graph::oneAxisEntry(program);
    }
}
BENCHMARK(BM_OneAxisFormOfTwentyItems);

void BM_TwoAxisFormsOfEightByEight(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    for (auto _ : state) {
        program.graph.xCount = veldris::core::kMaxTypedLabels;
        program.graph.yCount = veldris::core::kMaxTypedLabels;
        machine.type({"\x1b", "\x1b", "\x1b", "\r"});
        veldris::graph::twoAxisEntry(program);
    }
}
BENCHMARK(BM_TwoAxisFormsOfEightByEight);

}  // namespace
