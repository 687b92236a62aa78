// The screen operations that work on large parts of the picture: a tile fill of the whole
// drawing area, and pasting or moving an image as wide as the pen can reach.
#include <benchmark/benchmark.h>

#include "core/StatusRow.h"
#include "draw/ClipboardCommand.h"
#include "draw/MoveImageCommand.h"
#include "draw/PatternFillCommand.h"
#include "platform/Keyboard.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;
namespace scan = veldris::platform::scan;

void BM_TileFillOfTheWholeDrawingArea(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    auto& program = machine.state();
    // A line down the right edge is the border; everything left of it is one dark area.
    veldris::core::toggleMarker(program);
    program.screen.drawLine(639, 8, 639, 199, 1);
    veldris::core::toggleMarker(program);
    const auto empty = program.screen.getBlock(0, 8, 639, 199);
    int tile = 1;
    for (auto _ : state) {
        veldris::draw::fillAreaWithTile(program, tile);
        state.PauseTiming();
        program.screen.putBlock(0, 8, empty, veldris::platform::PutAction::Pset);
        tile = tile % 20 + 1;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileFillOfTheWholeDrawingArea);

// The clipboard holds the whole reach of the pen, 636 x 188 pixels, cut from a full picture.
void cutTheWholeReach(TestMachine& machine) {
    auto& program = machine.state();
    veldris::core::toggleMarker(program);
    for (int y = 8; y <= 199; y += 3) program.screen.drawLine(0, y, 639, y, 1);
    veldris::core::toggleMarker(program);
    using veldris::platform::extendedKey;
    machine.type({"c", extendedKey(scan::CtrlHome), " ", extendedKey(scan::CtrlPgDn), " "});
    veldris::draw::clipboardCommand(program);
}

void BM_PasteAFullWidthClipboardImage(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    cutTheWholeReach(machine);
    for (auto _ : state) {
        machine.type({"p"});
        veldris::draw::clipboardCommand(machine.state());
    }
}
BENCHMARK(BM_PasteAFullWidthClipboardImage);

// Lifting, one step and putting down again: the whole command, corners and all.
void BM_MoveAFullWidthImageOneStep(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    cutTheWholeReach(machine);
    using veldris::platform::extendedKey;
    bool right = true;
    for (auto _ : state) {
        machine.type({extendedKey(scan::CtrlHome), " ", extendedKey(scan::CtrlPgDn), " ", " ",
                      extendedKey(right ? scan::Right : scan::Left), " "});
        veldris::draw::moveImageCommand(machine.state());
        right = !right;
    }
}
BENCHMARK(BM_MoveAFullWidthImageOneStep);

// One key of the steering loop: the floating copy taken away and drawn at its new place.
void BM_SteerAFullWidthImage(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    cutTheWholeReach(machine);
    auto& screen = machine.screen();
    const auto& lifted = machine.state().clipboardImage;
    veldris::draw::LiftedPosition at{2, 8};
    bool right = true;
    for (auto _ : state) {
        screen.putBlock(at.x + 2, at.y + 2, lifted, veldris::platform::PutAction::Xor);
        at = veldris::draw::steerLifted(at, 635, 187 - 2,
                                        veldris::platform::extendedKey(right ? scan::Left : scan::Right));
        screen.putBlock(at.x + 2, at.y + 2, lifted, veldris::platform::PutAction::Xor);
        right = !right;
    }
}
BENCHMARK(BM_SteerAFullWidthImage);

void BM_TileBarShownAndLeft(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"\x1b"});
        veldris::draw::tileAreaCommand(machine.state());
    }
}
BENCHMARK(BM_TileBarShownAndLeft);

}  // namespace
