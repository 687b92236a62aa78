// Recording a step of the picture's history and taking it back: each must stay far below a
// frame, since every dispatched command and every run of pen keys records one.
#include <benchmark/benchmark.h>

#include "core/UndoHistory.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

// A change of a 100-pixel-high box, recorded as one step.
void BM_RecordAStep(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    int colour = 1;
    for (auto _ : state) {
        veldris::core::PictureRows before;
        veldris::core::capturePicture(program, before);
        program.screen.fillBox(100, 50, 300, 150, colour);
        veldris::core::recordChange(program, before);
        colour = 1 - colour;
    }
}
BENCHMARK(BM_RecordAStep);

void BM_UndoAndRedoAStep(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    veldris::core::PictureRows before;
    veldris::core::capturePicture(program, before);
    program.screen.fillBox(100, 50, 300, 150, 1);
    veldris::core::recordChange(program, before);
    for (auto _ : state) {
        veldris::core::undoStep(program);
        veldris::core::redoStep(program);
    }
}
BENCHMARK(BM_UndoAndRedoAStep);

}  // namespace
