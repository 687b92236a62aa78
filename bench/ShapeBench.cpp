// Timings of the shape and typing commands: the largest circle, ellipse and arc the commands
// accept, on the device alone and as whole commands with their answers typed.
#include <benchmark/benchmark.h>

#include <optional>

#include "draw/ArcCommand.h"
#include "draw/CircleCommand.h"
#include "draw/EllipseCommand.h"
#include "draw/TextCommand.h"
#include "platform/ScreenDevice.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::platform::ScreenDevice;
using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

ScreenDevice graphicsScreen() {
    ScreenDevice screen;
    screen.setScreenMode(2);
    return screen;
}

void BM_CircleRadius600(benchmark::State& state) {
    ScreenDevice screen = graphicsScreen();
    for (auto _ : state) {
        screen.drawEllipse(320, 99, 600, 1);  // the display's aspect: 600 across, 251 up and down
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CircleRadius600)->Unit(benchmark::kMicrosecond);

void BM_EllipseRadius600(benchmark::State& state) {
    ScreenDevice screen = graphicsScreen();
    for (auto _ : state) {
        // Vertical radius 150, horizontal 600, as the ellipse command hands them on.
        screen.drawEllipse(320, 99, 600, 1, std::nullopt, std::nullopt, 150.0f / 600.0f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EllipseRadius600)->Unit(benchmark::kMicrosecond);

void BM_EllipseRadius600Tall(benchmark::State& state) {
    ScreenDevice screen = graphicsScreen();
    for (auto _ : state) {
        screen.drawEllipse(320, 99, 600, 1, std::nullopt, std::nullopt, 600.0f / 300.0f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EllipseRadius600Tall)->Unit(benchmark::kMicrosecond);

void BM_ArcWedgeRadius600(benchmark::State& state) {
    ScreenDevice screen = graphicsScreen();
    for (auto _ : state) {
        screen.drawEllipse(320, 99, 600, 1, -0.5236f, -2.0944f, 150.0f / 600.0f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ArcWedgeRadius600)->Unit(benchmark::kMicrosecond);

// Unfilled: a filled one would leave the screen white and every later fill nothing to do.
void BM_CircleCommandRadius600(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"6", "0", "0", "\r", "n"});
        veldris::draw::circleCommand(machine.state());
    }
}
BENCHMARK(BM_CircleCommandRadius600)->Unit(benchmark::kMicrosecond);

void BM_EllipseCommandRadius600(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"1", "5", "0", "\r", "6", "0", "0", "\r", "n"});
        veldris::draw::ellipseCommand(machine.state());
    }
}
BENCHMARK(BM_EllipseCommandRadius600)->Unit(benchmark::kMicrosecond);

void BM_ArcCommandRadius600(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"6", "0", "0", "\r", "6", "0", "0", "\r", "-", "3", "0", "\r", "-", "1", "2", "0", "\r"});
        veldris::draw::arcCommand(machine.state(), veldris::draw::kArcPi);
    }
}
BENCHMARK(BM_ArcCommandRadius600)->Unit(benchmark::kMicrosecond);

// A line of text typed in double width: both mode switches and the picture put back twice.
void BM_TypeTextDoubleWidth(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"4", "T", "e", "x", "t", "\x1b"});
        veldris::draw::typeTextCommand(machine.state());
    }
}
BENCHMARK(BM_TypeTextDoubleWidth)->Unit(benchmark::kMicrosecond);

}  // namespace
