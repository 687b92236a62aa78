// The device layer's region fill on nine pictures, solid and with a tile, and its fixed cost on
// a tiny pocket; and (when built with VELDRIS_OPENCV_BENCH) OpenCV's cv::floodFill on the same
// pictures from the same point, in the same run: each comparison first checks that both fill
// exactly the same pixels, then times both and reports OpenCV's times and the ratio ours /
// OpenCV's. OpenCV fills bytes, so it is timed alone and also with our packed bits unpacked
// before and packed again after.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench/FillPictures.h"
#include "platform/raster/Fills.h"

#ifdef VELDRIS_OPENCV_BENCH
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace veldris::bench;
using veldris::platform::raster::fillRegion;
using veldris::platform::raster::rowOffset;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kSolidWhite[] = {0xFF};
constexpr std::uint8_t kTile[] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One fill of a fresh copy of the picture; the copy is not timed.
template <typename Fill>
double timeOnce(const std::array<std::uint8_t, 16384>& picture, std::array<std::uint8_t, 16384>& work, Fill fill) {
    work = picture;
    const auto start = Clock::now();
    fill(work.data());
    const auto end = Clock::now();
    benchmark::DoNotOptimize(work.data());
    benchmark::ClobberMemory();
    return seconds(start, end);
}

std::size_t filledPixels(const std::array<std::uint8_t, 16384>& before, const std::array<std::uint8_t, 16384>& after) {
    std::size_t n = 0;
    for (int y = kPictureTop; y <= kPictureBottom; ++y)
        for (int x = 0; x < kPictureWidth; ++x) n += pixelSet(after.data(), x, y) && !pixelSet(before.data(), x, y);
    return n;
}

// The pictures timed one fill at a time: all but the tiny pocket, whose fill is too short for a
// clock call around it and is timed in batches below.
constexpr int kTimedPictures = static_cast<int>(kFillPictures.size()) - 1;
static_assert(kFillPictures.back() == FillPicture::TinyPocket);

// Ours: fill the black area around the seed with white up to the white walls.
void oursSolid(std::uint8_t* memory) { fillRegion(fillSurface(memory), kSeedX, kSeedY, 1, kSolidWhite); }
void oursTiled(std::uint8_t* memory) { fillRegion(fillSurface(memory), kSeedX, kSeedY, 1, kTile); }

void BM_Fill(benchmark::State& state) {
    const auto picture = kFillPictures[static_cast<std::size_t>(state.range(0))];
    const bool tiled = state.range(1) != 0;
    state.SetLabel(pictureName(picture) + (tiled ? ", tile" : ", solid"));
    const auto before = drawFillPicture(picture);
    std::array<std::uint8_t, 16384> work{};
    for (auto _ : state) state.SetIterationTime(timeOnce(before, work, tiled ? oursTiled : oursSolid));
    if (!tiled) state.counters["pixels"] = static_cast<double>(filledPixels(before, work));
}
BENCHMARK(BM_Fill)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kTimedPictures - 1, 1), {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The fixed cost of a fill: the nine black pixels of the tiny pocket painted black again, over
// and over, so that every fill does the same work and no copy or clock call is timed with it.
void BM_FillOfATinyRegion(benchmark::State& state) {
    auto memory = drawFillPicture(FillPicture::TinyPocket);
    constexpr std::uint8_t kBlack[] = {0x00};
    const auto surface = fillSurface(memory.data());
    for (auto _ : state) {
        fillRegion(surface, kSeedX, kSeedY, 1, kBlack);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillOfATinyRegion)->Unit(benchmark::kNanosecond);

#ifdef VELDRIS_OPENCV_BENCH

// Our packed rows as one byte a pixel (0 or 255), and back.
void unpack(const std::uint8_t* memory, cv::Mat& bytes) {
    for (int y = 0; y < kPictureHeight; ++y) {
        const std::uint8_t* src = memory + rowOffset(kPictureTop + y);
        std::uint8_t* dst = bytes.ptr<std::uint8_t>(y);
        for (int k = 0; k < kPictureWidth / 8; ++k)
            for (int b = 0; b < 8; ++b) dst[8 * k + b] = ((src[k] >> (7 - b)) & 1u) ? 255 : 0;
    }
}

void pack(const cv::Mat& bytes, std::uint8_t* memory) {
    for (int y = 0; y < kPictureHeight; ++y) {
        const std::uint8_t* src = bytes.ptr<std::uint8_t>(y);
        std::uint8_t* dst = memory + rowOffset(kPictureTop + y);
        for (int k = 0; k < kPictureWidth / 8; ++k) {
            unsigned v = 0;
            for (int b = 0; b < 8; ++b) v = (v << 1) | (src[8 * k + b] >> 7);
            dst[k] = static_cast<std::uint8_t>(v);
        }
    }
}

void openCvFill(cv::Mat& bytes) {
    cv::floodFill(bytes, cv::Point(kSeedX, kSeedY - kPictureTop), cv::Scalar(255), nullptr, cv::Scalar(0),
                  cv::Scalar(0), 4);
}

// Both fills of the picture, pixel for pixel; false (with the first difference) when they differ.
bool sameFill(const std::array<std::uint8_t, 16384>& before, std::string& difference) {
    auto ours = before;
    oursSolid(ours.data());
    cv::Mat bytes(kPictureHeight, kPictureWidth, CV_8UC1);
    unpack(before.data(), bytes);
    openCvFill(bytes);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            if (pixelSet(ours.data(), x, kPictureTop + y) != (bytes.at<std::uint8_t>(y, x) != 0)) {
                difference = "fills differ at x " + std::to_string(x) + ", y " + std::to_string(kPictureTop + y);
                return false;
            }
    return true;
}

// Times ours (the benchmark's own time) and OpenCV's alternately on the same picture, so that
// both see the same machine state; the counters are mean times in microseconds.
void BM_FillAgainstOpenCv(benchmark::State& state) {
    const auto picture = kFillPictures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(pictureName(picture));
    const auto before = drawFillPicture(picture);
    std::string difference;
    if (!sameFill(before, difference)) {
        state.SkipWithError(difference.c_str());
        return;
    }
    std::array<std::uint8_t, 16384> work{};
    cv::Mat original(kPictureHeight, kPictureWidth, CV_8UC1);
    unpack(before.data(), original);
    cv::Mat bytes = original.clone();
    double oursTotal = 0, openCvTotal = 0, convertedTotal = 0;
    for (auto _ : state) {
        const double ours = timeOnce(before, work, oursSolid);
        oursTotal += ours;
        original.copyTo(bytes);
        auto start = Clock::now();
        openCvFill(bytes);
        auto end = Clock::now();
        benchmark::DoNotOptimize(bytes.data);
        openCvTotal += seconds(start, end);
        work = before;
        start = Clock::now();
        unpack(work.data(), bytes);
        openCvFill(bytes);
        pack(bytes, work.data());
        end = Clock::now();
        benchmark::DoNotOptimize(work.data());
        convertedTotal += seconds(start, end);
        state.SetIterationTime(ours);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = 1e6 * oursTotal / n;
    state.counters["opencv_us"] = 1e6 * openCvTotal / n;
    state.counters["opencv_conv_us"] = 1e6 * convertedTotal / n;
    state.counters["ratio"] = oursTotal / openCvTotal;
    state.counters["ratio_conv"] = oursTotal / convertedTotal;
}
BENCHMARK(BM_FillAgainstOpenCv)->DenseRange(0, kTimedPictures - 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tiny pocket's fill beside OpenCV's, in batches of a thousand fills: ours paints the nine
// black pixels black again; in OpenCV's bytes the walls are grey, so that its nine pixels can go
// from black to white and back, the same work every time.
void BM_FillOfATinyRegionAgainstOpenCv(benchmark::State& state) {
    const auto before = drawFillPicture(FillPicture::TinyPocket);
    std::string difference;
    if (!sameFill(before, difference)) {
        state.SkipWithError(difference.c_str());
        return;
    }
    auto memory = before;
    const auto surface = fillSurface(memory.data());
    constexpr std::uint8_t kBlack[] = {0x00};
    cv::Mat bytes(kPictureHeight, kPictureWidth, CV_8UC1);
    unpack(before.data(), bytes);
    bytes.setTo(cv::Scalar(128), bytes == 255);
    const cv::Point seed(kSeedX, kSeedY - kPictureTop);
    constexpr int kBatch = 1000;  // even: OpenCV's pixels end each batch black
    double oursTotal = 0, openCvTotal = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            fillRegion(surface, kSeedX, kSeedY, 1, kBlack);
            benchmark::ClobberMemory();
        }
        auto end = Clock::now();
        const double ours = seconds(start, end);
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            cv::floodFill(bytes, seed, cv::Scalar(i % 2 ? 0 : 255), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
            benchmark::ClobberMemory();
        }
        end = Clock::now();
        openCvTotal += seconds(start, end);
        oursTotal += ours;
        state.SetIterationTime(ours);
    }
    const double fills = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ours_ns"] = 1e9 * oursTotal / fills;
    state.counters["opencv_ns"] = 1e9 * openCvTotal / fills;
    state.counters["ratio"] = oursTotal / openCvTotal;
    state.SetLabel(pictureName(FillPicture::TinyPocket) + ", the time of a thousand fills");
}
BENCHMARK(BM_FillOfATinyRegionAgainstOpenCv)->UseManualTime()->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
