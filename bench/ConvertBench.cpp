// Pictures in and out: a busy picture to PNG and back (the goal is under 5 ms each way, the
// 4:3 enlargement included), grey PNGs of 8 and of 16 bits a sample read in, and the page
// preview of a whole 24-pin landscape job (under 200 ms).
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/PictureFormat.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PngCodec.h"
#include "platform/ScreenDevice.h"
#include "print/PrinterPage.h"

namespace {

using namespace veldris;

std::vector<std::uint8_t> busyPicture() {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    for (int x = 0; x < 640; x += 7) screen.drawLine(x, 8, 639 - x, 199, 1);
    for (int r = 10; r < 90; r += 9) screen.drawEllipse(320, 100, r, 1);
    return formats::encodePictureFile(screen.dumpVideoMemory());
}

void BM_PictureToPng(benchmark::State& state) {
    const auto picture = busyPicture();
    for (auto _ : state) benchmark::DoNotOptimize(host::pictureFileToPng(picture, false));
}
BENCHMARK(BM_PictureToPng)->Unit(benchmark::kMillisecond);

// The way it went before video memory's rows were written as they are: a byte a pixel first.
void BM_PictureToPngByteAPixel(benchmark::State& state) {
    const auto picture = busyPicture();
    for (auto _ : state) {
        platform::VideoImage memory{};
        std::copy(picture.begin() + formats::kPictureHeaderBytes, picture.end(), memory.begin());
        benchmark::DoNotOptimize(host::encodeTwoColourPng(host::pictureFromVideo(memory)));
    }
}
BENCHMARK(BM_PictureToPngByteAPixel)->Unit(benchmark::kMillisecond);

void BM_PictureToPngAtAspect(benchmark::State& state) {
    const auto picture = busyPicture();
    for (auto _ : state) benchmark::DoNotOptimize(host::pictureFileToPng(picture, true));
}
BENCHMARK(BM_PictureToPngAtAspect)->Unit(benchmark::kMillisecond);

void BM_PngToPicture(benchmark::State& state) {
    const auto png = host::pictureFileToPng(busyPicture(), false);
    for (auto _ : state) benchmark::DoNotOptimize(host::pngToPictureFile(png, {}));
}
BENCHMARK(BM_PngToPicture)->Unit(benchmark::kMillisecond);

void BM_PngAtAspectToPictureDithered(benchmark::State& state) {
    const auto png = host::pictureFileToPng(busyPicture(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(host::pngToPictureFile(png, {.threshold = std::nullopt, .dither = true}));
}
BENCHMARK(BM_PngAtAspectToPictureDithered)->Unit(benchmark::kMillisecond);

// A grey picture of the enlarged pictures' size, ramps in both directions with a ripple, as a PNG
// of 8 bits a sample or of 16 (libpng writes those linear).
std::vector<std::uint8_t> greyPng(int depth) {
    constexpr int kWidth = 1280, kHeight = 960;
    std::vector<std::uint16_t> light(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            light[static_cast<std::size_t>(y) * kWidth + x] = static_cast<std::uint16_t>(x * 31 + y * 37 +
                                                                                         ((x * y) & 255) * 16);
    std::vector<std::uint8_t> grey(light.size());
    for (std::size_t i = 0; i < light.size(); ++i) grey[i] = static_cast<std::uint8_t>(light[i] >> 8);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = depth == 16 ? PNG_FORMAT_LINEAR_Y : PNG_FORMAT_GRAY;
    const void* pixels = depth == 16 ? static_cast<const void*>(light.data()) : grey.data();
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(image, size, 0, pixels, 0, nullptr);
    std::vector<std::uint8_t> png(size);
    png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr);
    png.resize(size);
    return png;
}

void BM_ReadGreyPng(benchmark::State& state) {
    const auto png = greyPng(static_cast<int>(state.range(0)));
    state.SetLabel(std::to_string(state.range(0)) + " bits, 1280 x 960");
    for (auto _ : state) benchmark::DoNotOptimize(host::decodePng(png));
}
BENCHMARK(BM_ReadGreyPng)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// 80 bands of 864 columns, every column inked in some pins, as the 24-pin landscape job sends them.
std::vector<std::uint8_t> landscapeJob() {
    std::string job =
        "\x1b"
        "A\x08";
    for (int band = 0; band < 80; ++band) {
        job += std::string("\x1b*\x21\x60\x03", 5) + std::string(288, '\0');
        for (int y = 199; y >= 8; --y) {
            const char a = static_cast<char>(band * 7 + y), b = static_cast<char>(y * 3),
                       c = static_cast<char>(band ^ y);
            for (int repeat = 0; repeat < 4; ++repeat) job += {a, b, c};
        }
        job += "\r\n";
    }
    job +=
        "\x1b"
        "2";
    return {job.begin(), job.end()};
}

void BM_PreviewTwentyFourPinLandscape(benchmark::State& state) {
    const auto job = landscapeJob();
    for (auto _ : state) {
        formats::PrinterBytes stream(job);
        long long inked = 0;
        print::printStreamSheets(stream, print::Paper::Letter, {}, [&](long long, const print::PrintedPage& sheet) {
            inked += sheet.ink[sheet.ink.size() / 2];
        });
        benchmark::DoNotOptimize(inked);
    }
}
BENCHMARK(BM_PreviewTwentyFourPinLandscape)->Unit(benchmark::kMillisecond);

}  // namespace
