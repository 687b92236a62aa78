// Switching to the next slide: the picture file's length tested, read whole and put into the
// display. The goal is well under 2 ms, so that a stepped show follows the keys at once.
#include <benchmark/benchmark.h>

#include <fstream>

#include "formats/PictureFormat.h"
#include "slides/PlaySlides.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

void writePicture(const char* name, int size) {
    veldris::platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(100, 50, 100 + size, 50 + size, 1);
    const auto bytes = veldris::formats::encodePictureFile(screen.dumpVideoMemory());
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BM_ShowTheNextSlide(benchmark::State& state) {
    TempFolder folder;
    TestMachine machine;
    writePicture("ONE.PIK", 20);
    writePicture("TWO.PIK", 40);
    veldris::formats::SlideList list;
    list.names[0] = "ONE.PIK";
    list.names[1] = "two";
    list.count = 2;
    int frame = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veldris::slides::showSlide(machine.state(), list, frame));
        frame = 3 - frame;
    }
}
BENCHMARK(BM_ShowTheNextSlide)->Unit(benchmark::kMicrosecond);

}  // namespace
