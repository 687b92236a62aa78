#include "platform/raster/Fills.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace veldris::platform::raster {

namespace {

// A pixel row as ten 64-bit words: bit i of the row (bit 7 - i mod 8 of byte i / 8 in the video
// memory) is bit 63 - i mod 64 of word i / 64, so the searches below count zeros from the top.
constexpr int kRowWords = kRowBytes / 8;
static_assert(kRowBytes % 8 == 0);
using RowMask = std::array<std::uint64_t, kRowWords>;

inline std::uint64_t loadWord(const std::uint8_t* bytes) {
    std::uint64_t v;
    std::memcpy(&v, bytes, sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}

inline void storeWord(std::uint8_t* bytes, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    std::memcpy(bytes, &v, sizeof v);
}

inline bool testBit(const RowMask& m, int i) { return (m[static_cast<std::size_t>(i >> 6)] >> (63 - (i & 63))) & 1u; }

// Bits [from, to) of word w, as a mask of that word.
inline std::uint64_t spanInWord(int w, int from, int to) {
    const int a = std::max(from - w * 64, 0), b = std::min(to - w * 64, 64);
    if (a >= b) return 0;
    const std::uint64_t high = ~0ULL >> a;
    return b == 64 ? high : high & ~(~0ULL >> b);
}

// First bit in [from, to) that is set in `a` and clear in `b`; `to` when there is none.
inline int findSetNotIn(const RowMask& a, const RowMask& b, int from, int to) {
    if (from >= to) return to;
    int w = from >> 6;
    const int last = (to - 1) >> 6;
    std::uint64_t v = a[static_cast<std::size_t>(w)] & ~b[static_cast<std::size_t>(w)] & (~0ULL >> (from & 63));
    for (;;) {
        if (v) return std::min(w * 64 + std::countl_zero(v), to);
        if (++w > last) return to;
        v = a[static_cast<std::size_t>(w)] & ~b[static_cast<std::size_t>(w)];
    }
}

// First bit at or after `from` (below `to`) that is clear in `a`; `to` when there is none.
inline int findClear(const RowMask& a, int from, int to) {
    if (from >= to) return to;
    int w = from >> 6;
    const int last = (to - 1) >> 6;
    std::uint64_t v = ~a[static_cast<std::size_t>(w)] & (~0ULL >> (from & 63));
    for (;;) {
        if (v) return std::min(w * 64 + std::countl_zero(v), to);
        if (++w > last) return to;
        v = ~a[static_cast<std::size_t>(w)];
    }
}

// The left end of the run of set bits of `a` that ends at bit from - 1: one past the last
// clear bit below `from`, or `low` when every bit of [low, from) is set.
inline int runStart(const RowMask& a, int from, int low) {
    if (from <= low) return low;
    int w = (from - 1) >> 6;
    const int first = low >> 6;
    std::uint64_t v = ~a[static_cast<std::size_t>(w)] & (~0ULL << (63 - ((from - 1) & 63)));
    for (;;) {
        if (v) return std::max(w * 64 + 63 - std::countr_zero(v) + 1, low);
        if (--w < first) return low;
        v = ~a[static_cast<std::size_t>(w)];
    }
}

inline void setBits(RowMask& m, int from, int to) {
    const int first = from >> 6, last = (to - 1) >> 6;
    for (int w = first; w <= last; ++w) m[static_cast<std::size_t>(w)] |= spanInWord(w, from, to);
}

struct Run {
    int y, from, to;  // bits [from, to) of pixel row y
};

}  // namespace

// The region is found first, on masks of the pixels as they were, and painted afterwards in one
// pass over the rows it touches: the painting never changes what the search sees, and each row
// is written once, word by word, however many spans it has.
void fillRegion(const Surface& surface, int x, int y, unsigned border, std::span<const std::uint8_t> tile) {
    const Rect& clip = surface.clip;
    if (!clip.contains(x, y)) return;
    const int bpp = surface.bitsPerPixel;
    const int low = clip.x1 * bpp;         // first bit inside the clip rectangle
    const int high = (clip.x2 + 1) * bpp;  // one past the last one

    // open: the pixels that may belong to the region (not of the border colour, inside the
    // clip rectangle), both bits of a pixel set in the four-colour mode; done: the region so far.
    std::array<RowMask, kScreenRows> open;
    std::array<RowMask, kScreenRows> done;
    RowMask clipMask{};
    setBits(clipMask, low, high);
    const std::uint64_t borderWord = solidByte(bpp, border) * 0x0101010101010101ULL;
    for (int row = clip.y1; row <= clip.y2; ++row) {
        const std::uint8_t* src = surface.row(row);
        RowMask& m = open[static_cast<std::size_t>(row)];
        for (int w = 0; w < kRowWords; ++w) {
            const std::uint64_t differs = loadWord(src + 8 * w) ^ borderWord;
            std::uint64_t pixels = differs;
            if (bpp != 1) {
                pixels = (differs | (differs >> 1)) & 0x5555555555555555ULL;
                pixels |= pixels << 1;
            }
            m[static_cast<std::size_t>(w)] = pixels & clipMask[static_cast<std::size_t>(w)];
        }
        done[static_cast<std::size_t>(row)].fill(0);
    }

    const int seedBit = x * bpp;
    if (!testBit(open[static_cast<std::size_t>(y)], seedBit)) return;

    // The whole run of open bits in row `row` that contains bit `bit`, marked done.
    auto claim = [&](int row, int bit) {
        const RowMask& o = open[static_cast<std::size_t>(row)];
        const Run run{row, runStart(o, bit, low), findClear(o, bit, high)};
        setBits(done[static_cast<std::size_t>(row)], run.from, run.to);
        return run;
    };

    std::vector<Run> pending;
    pending.reserve(256);
    pending.push_back(claim(y, seedBit));
    int top = y, bottom = y;
    while (!pending.empty()) {
        const Run run = pending.back();
        pending.pop_back();
        for (const int next : {run.y - 1, run.y + 1}) {
            if (next < clip.y1 || next > clip.y2) continue;
            const RowMask& o = open[static_cast<std::size_t>(next)];
            const RowMask& d = done[static_cast<std::size_t>(next)];
            for (int bit = findSetNotIn(o, d, run.from, run.to); bit < run.to; bit = findSetNotIn(o, d, bit, run.to)) {
                const Run found = claim(next, bit);
                pending.push_back(found);
                bit = found.to;
                top = std::min(top, next);
                bottom = std::max(bottom, next);
            }
        }
    }

    // Row r takes tile byte (r mod tile length) over every byte of the region's bits in it.
    const std::size_t tileLength = tile.size();
    for (int row = top; row <= bottom; ++row) {
        const RowMask& d = done[static_cast<std::size_t>(row)];
        const std::uint8_t byte = tileLength ? tile[static_cast<std::size_t>(row) % tileLength] : 0;
        const std::uint64_t pattern = byte * 0x0101010101010101ULL;
        std::uint8_t* dst = surface.row(row);
        for (int w = 0; w < kRowWords; ++w) {
            const std::uint64_t m = d[static_cast<std::size_t>(w)];
            if (!m) continue;
            storeWord(dst + 8 * w, (loadWord(dst + 8 * w) & ~m) | (pattern & m));
        }
    }
}

}  // namespace veldris::platform::raster
