// What the host pays for its own work: one new frame for the window (the screen turned into
// pixels and handed to the streaming texture it is drawn from) and reading a long key script.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/headless/KeyScript.h"
#include "host/view/CpuSharpScaler.h"
#include "host/view/ScreenView.h"
#include "host/window/FrameScaler.h"
#include "platform/FrameRenderer.h"
#include "platform/ScreenDevice.h"

namespace {

using veldris::platform::Frame;
using veldris::platform::ScreenDevice;

// A busy two-colour picture: diagonal lines over the whole screen and a line of text.
ScreenDevice busyScreen() {
    ScreenDevice screen;
    screen.setScreenMode(2);
    for (int x = 0; x < 640; x += 7) screen.drawLine(x, 8, 639 - x, 199, 1);
    screen.locate(1, 1);
    screen.printText("Draw   X 320  Y  99   Page 1                                          Move");
    return screen;
}

// An off-screen window on SDL's dummy video driver with the software renderer, as on a machine
// without a graphics card.
struct SoftwareTexture {
    SoftwareTexture() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, 1280, 960, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 200);
    }
    ~SoftwareTexture() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

void BM_RenderFrame(benchmark::State& state) {
    const ScreenDevice screen = busyScreen();
    Frame frame;
    for (auto _ : state) {
        veldris::platform::renderFrame(screen, frame, false);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameIntoStreamingTexture(benchmark::State& state) {
    const ScreenDevice screen = busyScreen();
    SoftwareTexture target;
    if (!target.texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Frame frame;
    for (auto _ : state) {
        veldris::platform::renderFrame(screen, frame, false);
        SDL_UpdateTexture(target.texture, nullptr, frame.pixels.data(), frame.width * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameIntoStreamingTexture)->Unit(benchmark::kMicrosecond);

// The whole present: the texture stretched to a 1280 x 960 window with nearest scaling.
void BM_FramePresentedAt1280x960(benchmark::State& state) {
    const ScreenDevice screen = busyScreen();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SoftwareTexture target;
    if (!target.texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Frame frame;
    const SDL_Rect shown{0, 0, 1280, 960};
    for (auto _ : state) {
        veldris::platform::renderFrame(screen, frame, false);
        SDL_UpdateTexture(target.texture, nullptr, frame.pixels.data(), frame.width * 4);
        SDL_RenderClear(target.renderer);
        SDL_RenderCopy(target.renderer, target.texture, nullptr, &shown);
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(BM_FramePresentedAt1280x960)->Unit(benchmark::kMicrosecond);

// The same present with sharp scaling: enlarged 2 x 5 into a texture, shrunk smoothly to 960 rows.
void BM_FramePresentedSharpAt1280x960(benchmark::State& state) {
    const ScreenDevice screen = busyScreen();
    SoftwareTexture target;
    if (!target.texture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    veldris::host::FrameScaler scaler(target.renderer);
    const auto scaling = veldris::host::scaleFrame(640, 200, 1280, 960, veldris::host::ScaleMode::Sharp);
    Frame frame;
    for (auto _ : state) {
        veldris::platform::renderFrame(screen, frame, false);
        SDL_UpdateTexture(target.texture, nullptr, frame.pixels.data(), frame.width * 4);
        SDL_RenderClear(target.renderer);
        scaler.draw(target.texture, 640, 200, scaling);
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(BM_FramePresentedSharpAt1280x960)->Unit(benchmark::kMicrosecond);

// The window without a renderer (a display without a GPU): the frame scaled sharp on the
// processor into a 1280 x 960 window's pixels, at the view's zoom (8x with its grid). Whole:
// every row, as after an exposure or a scroll; one pen step: the frame pixels under the marker
// changed, only the window pixels showing them redone.
void BM_CpuSharpScaleAt1280x960(benchmark::State& state) {
    const bool whole = state.range(0) == 0;
    const int zoom = static_cast<int>(state.range(1));
    state.SetLabel(std::string(whole ? "whole frame" : "one pen step") + " at " + std::to_string(zoom) + "x");
    ScreenDevice screen = busyScreen();
    veldris::host::ScreenView view;
    view.setZoom(zoom, {302, 102});
    view.setGrid(true);
    const veldris::host::ViewLayout scaling = view.layout(640, 200, 1280, 960, veldris::host::ScaleMode::Sharp);
    std::vector<std::uint32_t> window(1280 * 960);
    veldris::host::CpuSharpScaler scaler;
    Frame frame;
    veldris::platform::renderFrame(screen, frame, false);
    scaler.draw(frame, window.data(), 1280 * 4, 1280, 960, scaling, true);
    const veldris::platform::BlockImage marker = [] {
        veldris::platform::BlockImage m(5, 5);
        for (int y = 0; y < 5; ++y) *m.row(y) = 0xF8;
        return m;
    }();
    for (auto _ : state) {
        if (!whole) screen.putBlock(300, 100, marker, veldris::platform::PutAction::Xor);
        veldris::platform::renderFrame(screen, frame, false);
        benchmark::DoNotOptimize(scaler.draw(frame, window.data(), 1280 * 4, 1280, 960, scaling, whole));
    }
}
BENCHMARK(BM_CpuSharpScaleAt1280x960)->ArgsProduct({{0, 1}, {1, 2, 4, 8}})->Unit(benchmark::kMicrosecond);

// A recorded session of 100,000 keys on one line, named keys and typed letters mixed.
void BM_ParseSingleLineScriptOf100000Keys(benchmark::State& state) {
    std::string script;
    for (int i = 0; i < 50000; ++i) script += i % 2 == 0 ? "{Right}d" : "{Ctrl+Home}x";
    for (auto _ : state) {
        auto items = veldris::host::parseKeyScript(script);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ParseSingleLineScriptOf100000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
