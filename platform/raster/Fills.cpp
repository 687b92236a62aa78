#include "platform/raster/Fills.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/ScreenDevice.h"
#include "platform/raster/PutOps.h"

namespace veldris::platform::raster {

namespace {

using RowMask = std::array<std::uint8_t, kRowBytes>;

// Bit i of a mask row is bit (7 - i mod 8) of byte i / 8, as in the video memory; the searches
// below read the row as ten 64-bit words, bit i being bit (63 - i mod 64) of word i / 64.
inline bool testBit(const RowMask& m, int i) { return (m[static_cast<std::size_t>(i >> 3)] >> (7 - (i & 7))) & 1u; }

static_assert(kRowBytes % 8 == 0);

inline std::uint64_t word(const RowMask& m, int w) {
    std::uint64_t v;
    std::memcpy(&v, m.data() + 8 * w, sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}

// First bit in [from, to) that is set in `a` and clear in `b`; `to` when there is none.
int findSetNotIn(const RowMask& a, const RowMask& b, int from, int to) {
    if (from >= to) return to;
    int w = from >> 6;
    const int last = (to - 1) >> 6;
    std::uint64_t v = word(a, w) & ~word(b, w) & (~0ULL >> (from & 63));
    for (;;) {
        if (v) return std::min(w * 64 + std::countl_zero(v), to);
        if (++w > last) return to;
        v = word(a, w) & ~word(b, w);
    }
}

// First bit at or after `from` (below `to`) that is clear in `a`; `to` when there is none.
int findClear(const RowMask& a, int from, int to) {
    if (from >= to) return to;
    int w = from >> 6;
    const int last = (to - 1) >> 6;
    std::uint64_t v = ~word(a, w) & (~0ULL >> (from & 63));
    for (;;) {
        if (v) return std::min(w * 64 + std::countl_zero(v), to);
        if (++w > last) return to;
        v = ~word(a, w);
    }
}

// The left end of the run of set bits of `a` that ends at bit from - 1: one past the last
// clear bit below `from`, or `low` when every bit of [low, from) is set.
int runStart(const RowMask& a, int from, int low) {
    if (from <= low) return low;
    int w = (from - 1) >> 6;
    const int first = low >> 6;
    std::uint64_t v = ~word(a, w) & (~0ULL << (63 - ((from - 1) & 63)));
    for (;;) {
        if (v) return std::max(w * 64 + 63 - std::countr_zero(v) + 1, low);
        if (--w < first) return low;
        v = ~word(a, w);
    }
}

void setBits(RowMask& m, int from, int to) {
    static const std::array<std::uint8_t, kRowBytes> ones = [] {
        std::array<std::uint8_t, kRowBytes> a{};
        a.fill(0xFF);
        return a;
    }();
    applySpan(m.data(), from, to, ones.data(), PutAction::Or);
}

struct Run {
    int y, from, to;  // bits [from, to) of pixel row y
};

}  // namespace

void fillRegion(const Surface& surface, int x, int y, unsigned border, std::span<const std::uint8_t> tile) {
    const Rect& clip = surface.clip;
    if (!clip.contains(x, y)) return;
    const int bpp = surface.bitsPerPixel;
    const int low = clip.x1 * bpp;          // first bit inside the clip rectangle
    const int high = (clip.x2 + 1) * bpp;   // one past the last one

    // open: the pixels that may belong to the region (not of the border colour, inside the
    // clip rectangle), both bits of a pixel set in the four-colour mode; done: the region so far.
    std::array<RowMask, kScreenRows> open;
    std::array<RowMask, kScreenRows> done;
    RowMask clipMask{};
    setBits(clipMask, low, high);
    const std::uint8_t borderByte = solidByte(bpp, border);
    for (int row = clip.y1; row <= clip.y2; ++row) {
        const std::uint8_t* src = surface.row(row);
        RowMask& m = open[static_cast<std::size_t>(row)];
        if (bpp == 1) {
            for (std::size_t k = 0; k < kRowBytes; ++k)
                m[k] = static_cast<std::uint8_t>((src[k] ^ borderByte) & clipMask[k]);
        } else {
            for (std::size_t k = 0; k < kRowBytes; ++k) {
                const unsigned differs = static_cast<std::uint8_t>(src[k] ^ borderByte);
                const unsigned pixels = (differs | (differs >> 1)) & 0x55u;
                m[k] = static_cast<std::uint8_t>((pixels | (pixels << 1)) & clipMask[k]);
            }
        }
        done[static_cast<std::size_t>(row)].fill(0);
    }

    const int seedBit = x * bpp;
    if (!testBit(open[static_cast<std::size_t>(y)], seedBit)) return;

    std::uint8_t pattern[kRowBytes];
    const std::size_t tileLength = tile.size();
    auto paint = [&](const Run& run) {
        const std::uint8_t byte = tileLength ? tile[static_cast<std::size_t>(run.y) % tileLength] : 0;
        std::memset(pattern, byte, static_cast<std::size_t>(((run.to - 1) >> 3) - (run.from >> 3) + 1));
        applySpan(surface.row(run.y), run.from, run.to, pattern, PutAction::Pset);
    };
    // The whole run of open bits in row `row` that contains bit `bit`.
    auto claim = [&](int row, int bit) {
        const RowMask& o = open[static_cast<std::size_t>(row)];
        const Run run{row, runStart(o, bit, low), findClear(o, bit, high)};
        setBits(done[static_cast<std::size_t>(row)], run.from, run.to);
        paint(run);
        return run;
    };

    std::vector<Run> pending;
    pending.reserve(256);
    pending.push_back(claim(y, seedBit));
    while (!pending.empty()) {
        const Run run = pending.back();
        pending.pop_back();
        for (const int next : {run.y - 1, run.y + 1}) {
            if (next < clip.y1 || next > clip.y2) continue;
            const RowMask& o = open[static_cast<std::size_t>(next)];
            const RowMask& d = done[static_cast<std::size_t>(next)];
            for (int bit = findSetNotIn(o, d, run.from, run.to); bit < run.to;
                 bit = findSetNotIn(o, d, bit, run.to)) {
                const Run found = claim(next, bit);
                pending.push_back(found);
                bit = found.to;
            }
        }
    }
}

}  // namespace veldris::platform::raster
