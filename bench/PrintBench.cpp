// Preparing a print job of a full picture: the bytes of every line built in memory, as the job
// sends them. The landscape 24-pin job is the largest (80 lines of 2,597 bytes).
#include <benchmark/benchmark.h>

#include "platform/ScreenDevice.h"
#include "print/PrintJobs.h"

namespace {

using veldris::formats::Pins;
using veldris::print::JobKind;
using veldris::print::Layout;

// A busy picture: a pattern of lines and boxes, so that every band has ink in it.
veldris::platform::BlockImage fullPicture() {
    veldris::platform::ScreenDevice screen;
    screen.setScreenMode(2);
    for (int x = 0; x < 640; x += 7) screen.drawLine(x, 8, 639 - x, 199, 1);
    for (int y = 8; y < 200; y += 13) screen.fillBox(y, y, y + 40, y + 5, 1);
    return screen.getBlock(0, 8, 639, 199);
}

void jobOfAFullPicture(benchmark::State& state, JobKind kind) {
    const auto picture = fullPicture();
    for (auto _ : state) {
        std::string bytes = veldris::print::jobBytes(kind, picture);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_PrintJobLandscape24Pin(benchmark::State& state) {
    jobOfAFullPicture(state, {Pins::TwentyFour, Layout::Landscape});
}
BENCHMARK(BM_PrintJobLandscape24Pin)->Unit(benchmark::kMillisecond);

void BM_PrintJobOversize24Pin(benchmark::State& state) {
    jobOfAFullPicture(state, {Pins::TwentyFour, Layout::Oversize});
}
BENCHMARK(BM_PrintJobOversize24Pin)->Unit(benchmark::kMillisecond);

void BM_PrintJobPortrait9Pin(benchmark::State& state) { jobOfAFullPicture(state, {Pins::Nine, Layout::Portrait}); }
BENCHMARK(BM_PrintJobPortrait9Pin)->Unit(benchmark::kMillisecond);

}  // namespace
