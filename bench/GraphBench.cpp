// The graph data's own work: a full table written and read back as a ".3AX" file, and the
// one-axis form read back from the screen after its key loop.
#include <benchmark/benchmark.h>

#include "formats/GraphDataFormat.h"
#include "graph/OneAxisEntry.h"
#include "graph/TwoAxisEntry.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

veldris::formats::GraphData fullTable() {
    veldris::formats::GraphData data;
    data.title = "A table of twenty by twenty values";
    data.xCount = veldris::formats::kMaxAxisLabels;
    data.yCount = veldris::formats::kMaxAxisLabels;
    for (int x = 0; x < data.xCount; ++x) {
        data.xLabel[x] = "Row " + std::to_string(x);
        data.yLabel[x] = "Column " + std::to_string(x);
        for (int y = 0; y < data.yCount; ++y) data.gridValue[x][y] = static_cast<float>(x * 1000 + y) / 7.0f;
    }
    return data;
}

void BM_EncodeFullTwoAxisFile(benchmark::State& state) {
    const auto data = fullTable();
    for (auto _ : state) benchmark::DoNotOptimize(veldris::formats::encodeTwoAxisFile(data));
}
BENCHMARK(BM_EncodeFullTwoAxisFile);

void BM_DecodeFullTwoAxisFile(benchmark::State& state) {
    const auto lines = veldris::formats::encodeTwoAxisFile(fullTable());
    for (auto _ : state) benchmark::DoNotOptimize(veldris::formats::decodeTwoAxisFile(lines));
}
BENCHMARK(BM_DecodeFullTwoAxisFile);

// Twenty items shown, the form left at once with Escape and read back, the title left as it is.
void BM_OneAxisFormOfTwentyItems(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    for (auto _ : state) {
        program.graph.itemCount = veldris::formats::kMaxItems;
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
        program.graph.xCount = veldris::formats::kMaxTypedLabels;
        program.graph.yCount = veldris::formats::kMaxTypedLabels;
        machine.type({"\x1b", "\x1b", "\x1b", "\r"});
        veldris::graph::twoAxisEntry(program);
    }
}
BENCHMARK(BM_TwoAxisFormsOfEightByEight);

}  // namespace
