// Export and import of a part image as large as the drawing area, keys answered from a list.
#include <benchmark/benchmark.h>

#include "files/ImportCommand.h"
#include "files/SavePartCommand.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

// Stripes across the whole drawing area: 96 rows of runs.
void paintStripes(TestMachine& machine) {
    for (int y = 8; y < 200; y += 2) machine.screen().drawLine(0, y, 639, y, 1);
    for (int x = 0; x < 640; x += 16) machine.screen().drawLine(x, 8, x, 199, 0);
}

void BM_ExportTheWholeDrawingArea(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    paintStripes(machine);
    for (auto _ : state) {
        // From the upper-left corner to the lower-right one, under the name P.
        machine.type({"&", " ", "#", " ", "p", "\r"});
        veldris::files::savePartCommand(machine.state());
    }
}
BENCHMARK(BM_ExportTheWholeDrawingArea)->Unit(benchmark::kMicrosecond);

void BM_ImportIntoTheWholeDrawingArea(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    paintStripes(machine);
    machine.type({"&", " ", "#", " ", "p", "\r"});
    veldris::files::savePartCommand(machine.state());
    for (auto _ : state) {
        machine.type({"\r", "&", " ", "#", " "});
        veldris::files::importCommand(machine.state());
    }
}
BENCHMARK(BM_ImportIntoTheWholeDrawingArea)->Unit(benchmark::kMicrosecond);

}  // namespace
