// Finding a long-named file by its alias: the folder's names are read and numbered on every
// such look-up, so its cost grows with the folder. A picture of a folder of a thousand long
// names should still load in well under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/FileSystem.h"
#include "tests/support/ProgramFixture.h"

namespace {

using veldris::testing::TempFolder;

void BM_ReadAFileByItsAlias(benchmark::State& state) {
    TempFolder folder;
    const auto files = static_cast<int>(state.range(0));
    for (int i = 0; i < files; ++i) std::ofstream("photo-of-the-summer-" + std::to_string(i) + ".pik") << "x";
    veldris::platform::FileSystem fileSystem;
    const std::string last = fileSystem.listMatching(".PIK").back();
    for (auto _ : state) benchmark::DoNotOptimize(fileSystem.readWhole(last));
    state.SetLabel(std::to_string(files) + " long names");
}
BENCHMARK(BM_ReadAFileByItsAlias)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
