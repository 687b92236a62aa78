// Scales the frame on the processor, changed rows only (see CpuSharpScaler.h).
#include "host/window/CpuSharpScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veldris::host {

namespace {

// a and b mixed, b weighing w / 256, channel by channel (two channels at a time).
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, unsigned w) {
    // Returning `a` untouched keeps its top byte; a real mix sets that byte to FF. With `w` from 0
    // to 256, a channel's product is at most 255 * 256, which fits in 16 bits, so red and blue can
    // share one multiplication without spilling into each other. Channels 0 and 255 at `w` 64 give
    // 16320 >> 8 = 63.
    if (a == b || w == 0) return a;
    const unsigned v = 256 - w;
    const std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

std::vector<ScaleTap> scaleTaps(int frame, int factor, int shown, bool smoothed) {
    std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(shown, 0)));
    const int enlarged = frame * factor;
    for (int k = 0; k < shown; ++k) {
        ScaleTap& t = taps[static_cast<std::size_t>(k)];
        if (!smoothed) {
            // Exact blocks: with `factor` 3, output pixels 0 to 2 take frame pixel 0. The limit
            // keeps the index inside the frame when `shown` exceeds frame * factor.
            t.first = t.second = std::min(k / factor, frame - 1);
            continue;
        }
        // The centre of output pixel k in the enlarged frame, between two enlarged pixels' centres.
        const double u = (k + 0.5) * enlarged / shown - 0.5;
        const int i0 = std::clamp(static_cast<int>(std::floor(u)), 0, enlarged - 1);
        const int i1 = std::min(i0 + 1, enlarged - 1);
        t.first = i0 / factor;
        t.second = i1 / factor;
        // Two enlarged pixels of the same frame pixel need no mixing, so blocks stay sharp inside
        // and blend just where they meet. Frame 2, factor 2, shown 3: pixel 1 has u = 1.5,
        // enlarged pixels 1 and 2, so frame pixels 0 and 1 at weight 128; pixels 0 and 2 get
        // weight 0.
        t.weight = t.first == t.second ? 0 : static_cast<int>(std::lround((u - std::floor(u)) * 256));
        // Left of the first centre the index was clamped but the fraction was not. Frame 2, factor
        // 1, shown 4 gives u = -0.25 for pixel 0, which would weigh frame pixel 1 by 192 instead
        // of showing pixel 0 alone.
        if (u < 0) t.weight = 0;
    }
    return taps;
}

// Needs `columns_` and `scaledRows_` already sized by draw() for this frame.
void CpuSharpScaler::scaleRow(const platform::Frame& frame, int row) {
    const std::uint32_t* src = frame.pixels.data() + static_cast<std::size_t>(row) * frame.width;
    std::uint32_t* dst = scaledRows_.data() + static_cast<std::size_t>(row) * columns_.size();
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        const ScaleTap& t = columns_[x];
        dst[x] = blend(src[t.first], src[t.second], static_cast<unsigned>(t.weight));
    }
}

std::vector<OutputBand> CpuSharpScaler::draw(const platform::Frame& frame, std::uint32_t* pixels, int pitch, int width,
                                             int height, const FrameScaling& scaling, bool full) {
    std::vector<OutputBand> bands;
    if (frame.width <= 0 || frame.height <= 0) return bands;
    const PixelRect& shown = scaling.shown;
    // The tap tables and scaled rows hold for one scaling, frame size and output size; a change in
    // one of them makes this a full redraw.
    if (full || !(scaling == scaling_) || frame.width != frameWidth_ || frame.height != frameHeight_ ||
        width != outputWidth_ || height != outputHeight_) {
        full = true;
        scaling_ = scaling;
        frameWidth_ = frame.width;
        frameHeight_ = frame.height;
        outputWidth_ = width;
        outputHeight_ = height;
        columns_ = scaleTaps(frame.width, scaling.factorX, shown.width, scaling.smoothed);
        rows_ = scaleTaps(frame.height, scaling.factorY, shown.height, scaling.smoothed);
        scaledRows_.assign(static_cast<std::size_t>(frame.height) * columns_.size(), 0);
    }
    // Which frame rows differ from the frame drawn last time.
    std::vector<char> changed(static_cast<std::size_t>(frame.height), full ? 1 : 0);
    const std::size_t rowPixels = static_cast<std::size_t>(frame.width);
    // A full redraw skips the comparison, since `previous_` may then be empty or of another size.
    if (!full)
        for (int r = 0; r < frame.height; ++r)
            changed[static_cast<std::size_t>(r)] = std::memcmp(frame.pixels.data() + r * rowPixels,
                                                               previous_.data() + r * rowPixels,
                                                               rowPixels * sizeof(std::uint32_t)) != 0;
    // Stored after the comparison, which would otherwise find no row changed.
    previous_ = frame.pixels;
    // Unchanged rows keep their result from an earlier call in `scaledRows_`, where a changed
    // neighbour can still blend with them.
    for (int r = 0; r < frame.height; ++r)
        if (changed[static_cast<std::size_t>(r)]) scaleRow(frame, r);

    const auto outputRow = [&](int y) {
        // `pitch` counts bytes and may exceed width * 4, so the row is found in bytes before the
        // cast back to pixels.
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
    };
    // Later partial calls leave the border and unchanged rows alone, so `pixels` must still hold
    // what the previous call drew.
    if (full)
        for (int y = 0; y < height; ++y) std::fill_n(outputRow(y), width, 0xFF000000u);

    // Shown rows that take a changed frame row, gathered into bands of neighbouring rows.
    const std::size_t across = columns_.size();
    // Clips the picture to the output, as `shown` may reach past its edges.
    const int left = std::max(shown.x, 0), right = std::min(shown.x + shown.width, width);
    for (int y = 0; y < shown.height; ++y) {
        const ScaleTap& t = rows_[static_cast<std::size_t>(y)];
        // An output row is redrawn when either of its two frame rows changed, so one changed frame
        // row can touch the blended rows on both sides of it.
        if (!changed[static_cast<std::size_t>(t.first)] && !changed[static_cast<std::size_t>(t.second)]) continue;
        const int outY = shown.y + y;
        if (outY < 0 || outY >= height || left >= right) continue;
        const std::uint32_t* a = scaledRows_.data() + static_cast<std::size_t>(t.first) * across;
        const std::uint32_t* b = scaledRows_.data() + static_cast<std::size_t>(t.second) * across;
        std::uint32_t* out = outputRow(outY) + left;
        // With `shown.x` at -10, `left` is 0 and copying starts at scaled pixel 10.
        const int from = left - shown.x, count = right - left;
        if (t.weight == 0 || t.first == t.second) {
            std::memcpy(out, a + from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        } else {
            for (int x = 0; x < count; ++x) out[x] = blend(a[from + x], b[from + x], static_cast<unsigned>(t.weight));
        }
        // Bands share their left edge and width, so a row directly below the last band just makes
        // it taller: rows 10, 11 and 14 give one band of height 2 and one of height 1.
        if (!bands.empty() && bands.back().y + bands.back().height == outY)
            ++bands.back().height;
        else
            bands.push_back({left, outY, count, 1});
    }
    // The border was painted too, so the whole output is reported as one rectangle.
    if (full) bands.assign(1, OutputBand{0, 0, width, height});
    return bands;
}

}  // namespace veldris::host
