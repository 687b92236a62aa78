// The work of whole commands on a started program, keys answered from a list: each must take
// well under a millisecond so that a key press shows within one frame.
#include <benchmark/benchmark.h>

#include "draw/PageCommands.h"
#include "draw/Pen.h"
#include "files/PictureFiles.h"
#include "input/MenuTree.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

// Times single commands on one machine kept for the whole benchmark. The pen move is handed its
// key directly; the other commands read theirs from the machine, so the keys must be queued before
// the call that asks for them. That queueing happens inside the timed loops and is part of each
// result.
void BM_FastPenMoveInDrawMode(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    program.pen.mode = veldris::core::PenMode::Draw;
    bool right = true;
    for (auto _ : state) {
        std::string key = right ? "6" : "4";
        veldris::draw::movePen(program.screen, program.pen, key);
        // Alternating right and left keeps the pen near its start instead of running it towards an
        // edge.
        right = !right;
    }
}
BENCHMARK(BM_FastPenMoveInDrawMode);

void BM_SwitchPage(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        // One iteration is two page switches, to 2 and back to 1, so that later passes begin
        // alike.
        machine.type({"2"});
        veldris::draw::pageCommand(machine.state());
        machine.type({"1"});
        veldris::draw::pageCommand(machine.state());
    }
}
BENCHMARK(BM_SwitchPage);

void BM_ReverseTheDrawingArea(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"y"});
        veldris::draw::reverseCommand(machine.state());
    }
}
BENCHMARK(BM_ReverseTheDrawingArea);

void BM_MainMenuOpenedAndLeft(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"\x1b"});
        veldris::input::mainMenu(machine.state());
    }
}
BENCHMARK(BM_MainMenuOpenedAndLeft);

void BM_SaveAndLoadAPicture(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        // The name and Enter answer the save, Enter alone the load; the reported time covers both.
        machine.type({"h", "o", "u", "s", "e", "\r"});
        veldris::files::saveScreenCommand(machine.state());
        machine.type({"\r"});
        veldris::files::loadScreenCommand(machine.state());
    }
}
BENCHMARK(BM_SaveAndLoadAPicture);

}  // namespace
