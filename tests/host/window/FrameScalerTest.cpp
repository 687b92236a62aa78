// The scaled picture itself, drawn by SDL's software renderer into memory: a frame of one-pixel
// stripes must come out with every stripe equally heavy and its edges soft by one device pixel
// at most.
#include "host/window/FrameScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace veldris::host {
namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 200;

enum class Stripes { Rows, Columns };

struct Output {
    int width;
    int height;
    Stripes stripes;
};

void PrintTo(const Output& o, std::ostream* out) {
    *out << o.width << "x" << o.height << (o.stripes == Stripes::Rows ? " rows" : " columns");
}

// Brightness (0 to 1) of the device pixels across the stripes, along the middle of the picture.
std::vector<double> drawnProfile(const Output& output, FrameScaling& scaling) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::vector<double> profile;
    if (!renderer) {
        ADD_FAILURE() << SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return profile;
    }
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kFrameWidth,
                                           kFrameHeight);
    std::vector<std::uint32_t> pixels(kFrameWidth * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            pixels[y * kFrameWidth + x] = ((output.stripes == Stripes::Rows ? y : x) % 2 == 0) ? 0xFFFFFFFF
                                                                                               : 0xFF000000;
    SDL_UpdateTexture(frame, nullptr, pixels.data(), kFrameWidth * 4);
    scaling = scaleFrame(kFrameWidth, kFrameHeight, output.width, output.height, ScaleMode::Sharp);
    {
        FrameScaler scaler(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        scaler.draw(frame, kFrameWidth, kFrameHeight, scaling);
        SDL_RenderFlush(renderer);
    }
    const PixelRect& shown = scaling.shown;
    const auto* drawn = static_cast<const std::uint8_t*>(surface->pixels);
    const int across = output.stripes == Stripes::Rows ? shown.height : shown.width;
    for (int i = 0; i < across; ++i) {
        const int x = output.stripes == Stripes::Rows ? shown.x + shown.width / 2 : shown.x + i;
        const int y = output.stripes == Stripes::Rows ? shown.y + i : shown.y + shown.height / 2;
        const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(drawn + y * surface->pitch + x * 4);
        profile.push_back(((pixel >> 8) & 0xFF) / 255.0);
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return profile;
}

class SharpStripes : public ::testing::TestWithParam<Output> {};

// Each lit stripe owns the device pixels from the middle of the dark stripe before it to the
// middle of the one after; their brightness is the stripe's weight, ideally one stripe's share.
TEST_P(SharpStripes, EveryStripeWeighsTheSame) {
    FrameScaling scaling;
    const std::vector<double> profile = drawnProfile(GetParam(), scaling);
    ASSERT_FALSE(profile.empty());
    const int stripes = GetParam().stripes == Stripes::Rows ? kFrameHeight : kFrameWidth;
    const double share = static_cast<double>(profile.size()) / stripes;
    std::vector<double> weights(stripes / 2, 0.0);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const double source = (i + 0.5) / share;  // where the device pixel's centre falls in the frame
        const int lit = std::clamp(static_cast<int>((source + 0.5) / 2.0), 0, stripes / 2 - 1);
        weights[lit] += profile[i];
    }
    // The first and last stripes lose the half of a dark neighbour outside the picture.
    for (std::size_t s = 1; s + 1 < weights.size(); ++s)
        EXPECT_NEAR(weights[s], share, 0.25)
            << "stripe " << 2 * s << " of " << stripes << ", each " << share << " device pixels";
}

INSTANTIATE_TEST_SUITE_P(Windows, SharpStripes,
                         ::testing::Values(Output{1280, 960, Stripes::Rows}, Output{1280, 960, Stripes::Columns},
                                           Output{1366, 768, Stripes::Rows}, Output{1366, 768, Stripes::Columns},
                                           Output{970, 727, Stripes::Rows}, Output{1600, 1200, Stripes::Columns},
                                           Output{1920, 1080, Stripes::Rows}));

// Rows several device pixels high: between a lit and a dark stretch there is at most one device
// pixel in between.
class SharpRowEdges : public ::testing::TestWithParam<Output> {};

TEST_P(SharpRowEdges, AreSoftByOnePixelAtMost) {
    FrameScaling scaling;
    const std::vector<double> profile = drawnProfile(GetParam(), scaling);
    ASSERT_FALSE(profile.empty());
    auto between = [](double b) { return b > 0.03 && b < 0.97; };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        ASSERT_FALSE(between(profile[i]) && between(profile[i + 1]))
            << "device pixels " << i << " and " << i + 1 << ": " << profile[i] << ", " << profile[i + 1];
}

INSTANTIATE_TEST_SUITE_P(Windows, SharpRowEdges,
                         ::testing::Values(Output{1280, 960, Stripes::Rows}, Output{1366, 768, Stripes::Rows},
                                           Output{970, 727, Stripes::Rows}, Output{1920, 1080, Stripes::Rows}));

}  // namespace
}  // namespace veldris::host
