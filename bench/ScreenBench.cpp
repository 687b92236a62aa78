// Timings of the screen services that must keep up with the keyboard and the window.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/BlockImage.h"
#include "platform/FrameRenderer.h"
#include "platform/NumericValue.h"
#include "platform/ScreenDevice.h"

namespace {

using veldris::platform::BlockImage;
using veldris::platform::Frame;
using veldris::platform::PutAction;
using veldris::platform::ScreenDevice;

BlockImage penMarker() { return BlockImage::fromWords(std::vector<std::uint16_t>{5, 5, 0x5088, 0x5020, 0x0088}); }

// A screen with an empty drawing area under a full status row (so that a fill from the
// drawing area covers exactly the 640 x 192 pixels).
ScreenDevice drawingScreen() {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(0, 0, 639, 7, 1);
    return screen;
}

// Flood fill of the whole drawing area; each iteration also puts the empty area back with a
// putBlock (measured on its own in BM_PutBlockDrawingArea) so that every fill has work to do.
void BM_FloodFillDrawingArea(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    const BlockImage empty = screen.getBlock(0, 8, 639, 199);
    for (auto _ : state) {
        screen.floodFill(320, 100, 1);
        screen.putBlock(0, 8, empty, PutAction::Pset);
        benchmark::ClobberMemory();
    }
    state.SetLabel("fill + putBlock reset");
}
BENCHMARK(BM_FloodFillDrawingArea)->Unit(benchmark::kMicrosecond);

void BM_TileFillDrawingArea(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    const BlockImage empty = screen.getBlock(0, 8, 639, 199);
    const std::string tile = "\x81\x42\x24\x18\x18\x24\x42\x81";
    for (auto _ : state) {
        screen.tileFill(320, 100, tile);
        screen.putBlock(0, 8, empty, PutAction::Pset);
        benchmark::ClobberMemory();
    }
    state.SetLabel("fill + putBlock reset");
}
BENCHMARK(BM_TileFillDrawingArea)->Unit(benchmark::kMicrosecond);

// A fill that has to wind through many pockets: a comb of 94 teeth.
void BM_FloodFillComb(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    screen.drawBox(0, 8, 639, 199, 1);
    for (int x = 5; x < 635; x += 10) {
        screen.drawLine(x, 9, x, 180, 1);
        screen.drawLine(x + 5, 27, x + 5, 198, 1);
    }
    const BlockImage comb = screen.getBlock(0, 8, 639, 199);
    for (auto _ : state) {
        screen.floodFill(2, 100, 1);
        screen.putBlock(0, 8, comb, PutAction::Pset);
        benchmark::ClobberMemory();
    }
    state.SetLabel("fill + putBlock reset");
}
BENCHMARK(BM_FloodFillComb)->Unit(benchmark::kMicrosecond);

void BM_PutBlockDrawingArea(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    const BlockImage page = screen.getBlock(0, 8, 639, 199);
    for (auto _ : state) {
        screen.putBlock(0, 8, page, PutAction::Xor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PutBlockDrawingArea)->Unit(benchmark::kMicrosecond);

void BM_PutBlockDrawingAreaUnaligned(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    const BlockImage part = screen.getBlock(0, 8, 629, 199);
    for (auto _ : state) {
        screen.putBlock(3, 8, part, PutAction::Xor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PutBlockDrawingAreaUnaligned)->Unit(benchmark::kMicrosecond);

void BM_GetBlockDrawingArea(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    for (auto _ : state) benchmark::DoNotOptimize(screen.getBlock(0, 8, 639, 199));
}
BENCHMARK(BM_GetBlockDrawingArea)->Unit(benchmark::kMicrosecond);

void BM_RenderFrame(benchmark::State& state) {
    ScreenDevice screen;
    screen.setScreenMode(static_cast<int>(state.range(0)));
    if (state.range(0) == 0) {
        screen.setTextWidth(80);
        for (int row = 1; row <= 25; ++row) {
            screen.locate(row, 1, true);
            screen.printText(std::string(79, static_cast<char>('A' + row)));
        }
    } else {
        screen.drawEllipse(160, 100, 90, 1);
        screen.floodFill(160, 100, 3);
    }
    Frame frame;
    for (auto _ : state) {
        veldris::platform::renderFrame(screen, frame, true);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetLabel(state.range(0) == 2   ? "640x200 two-colour"
                   : state.range(0) == 1 ? "320x200 four-colour"
                                         : "80x25 text");
}
BENCHMARK(BM_RenderFrame)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One pen step: remove the marker, draw the pen point, put the marker back.
void BM_PenStep(benchmark::State& state) {
    ScreenDevice screen = drawingScreen();
    const BlockImage marker = penMarker();
    int x = 100;
    for (auto _ : state) {
        screen.putBlock(x, 97, marker, PutAction::Xor);
        x = x < 600 ? x + 1 : 100;
        screen.fillBox(x + 2, 99, x + 2, 99, 1);
        screen.putBlock(x, 97, marker, PutAction::Xor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PenStep)->Unit(benchmark::kNanosecond);

void BM_CharAtField(benchmark::State& state) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.locate(1, 30);
    screen.printText("PICTURE1.PIK");
    for (auto _ : state) {
        int sum = 0;
        for (int c = 30; c < 42; ++c) sum += screen.charAt(1, c);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel("12 cells");
}
BENCHMARK(BM_CharAtField)->Unit(benchmark::kNanosecond);

void BM_Ellipse(benchmark::State& state) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    for (auto _ : state) {
        screen.drawEllipse(320, 100, 200, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Ellipse)->Unit(benchmark::kMicrosecond);

// A dotted chart grid: 32 lines in every direction across the whole screen, each walked from
// its upper end with its mask, as the charts draw their grids.
void BM_DottedLinesEveryDirection(benchmark::State& state) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            screen.drawLine(0, 199 - i * 25, 639, i * 25, 1, 0x8080);
            screen.drawLine(639, 199 - i * 25, 0, i * 25, 1, 0x8000);
            screen.drawLine(i * 80, 0, 639 - i * 80, 199, 1, 0x1000);
            screen.drawLine(639 - i * 80, 199, i * 80, 0, 1, 0xF0F0);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel("32 lines");
}
BENCHMARK(BM_DottedLinesEveryDirection)->Unit(benchmark::kMicrosecond);

// The text of a chart's value labels: one number in fixed and one in exponent notation.
void BM_NumberText(benchmark::State& state) {
    float value = 1234.567f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veldris::platform::numberText(value));
        benchmark::DoNotOptimize(veldris::platform::numberText(value * 1e-9f));
        value += 0.25f;
    }
    state.SetLabel("2 numbers");
}
BENCHMARK(BM_NumberText)->Unit(benchmark::kNanosecond);

}  // namespace
