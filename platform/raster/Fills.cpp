#include "platform/raster/Fills.h"

#include <array>
#include <bit>
#include <cstring>

namespace veldris::platform::raster {

namespace {

// A pixel row as ten 64-bit words: bit i of the row (bit 7 - i mod 8 of byte i / 8 in the video
// memory) is bit 63 - i mod 64 of word i / 64, so the leftmost pixel of a word is its top bit.
constexpr int kRowWords = kRowBytes / 8;
static_assert(kRowBytes % 8 == 0);
using RowMask = std::array<std::uint64_t, kRowWords>;
constexpr std::uint64_t kAll = ~0ULL;
constexpr std::uint64_t kLeftmost = 1ULL << 63;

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

// Bits [from, to) of word w, as a mask of that word.
inline std::uint64_t spanInWord(int w, int from, int to) {
    const int a = from - w * 64 > 0 ? from - w * 64 : 0, b = to - w * 64 < 64 ? to - w * 64 : 64;
    if (a >= b) return 0;
    const std::uint64_t high = kAll >> a;
    return b == 64 ? high : high & ~(kAll >> b);
}

// The seeds `s` (bits of `a`) spread through the set bits of `a` towards the low end of the word
// (rightwards on the screen), in six doubling steps.
inline std::uint64_t spreadRight(std::uint64_t s, std::uint64_t a) {
    s |= a & (s >> 1);
    a &= a >> 1;
    s |= a & (s >> 2);
    a &= a >> 2;
    s |= a & (s >> 4);
    a &= a >> 4;
    s |= a & (s >> 8);
    a &= a >> 8;
    s |= a & (s >> 16);
    a &= a >> 16;
    return s | (a & (s >> 32));
}

// The whole runs of set bits of `a` that hold a seed of `s` (bits of `a`), within the word.
// Towards the top (leftwards) an addition does it: the carry that enters a run at its lowest
// seed runs up to the run's end, flipping every bit on the way but the other seeds.
inline std::uint64_t runsThrough(std::uint64_t a, std::uint64_t s) {
    return ((((a + s) ^ a) | s) & a) | spreadRight(s, a);
}

// The region is found on word masks of the pixels as they were, built for a row when the fill
// first reaches it, so that a small region costs only the rows it touches. Each word of a row
// keeps its free bits (inside the clip rectangle, not of the border colour, not yet taken) and
// its pending ones (taken, their neighbours above and below not yet looked at). A word is on the
// stack while it has pending bits, so all the runs taken in one word are carried on together,
// and neighbouring words of a row taken one after the other share one entry, so a long run is
// carried on as one. The stack never holds more than the screen's words. Taken bits are painted
// when they leave the stack: a row is always read before anything in it is painted, so the
// search only ever sees the pixels as they were.
class RegionFill {
public:
    RegionFill(const Surface& surface, unsigned border, std::span<const std::uint8_t> tile)
        : surface_(surface), tile_(tile), borderWord_(solidByte(surface.bitsPerPixel, border) * 0x0101010101010101ULL) {
        stack_[0] = 0xFFFF0000u;
        const int bpp = surface.bitsPerPixel;
        for (int w = 0; w < kRowWords; ++w)
            clipMask_[static_cast<std::size_t>(w)] = spanInWord(w, surface.clip.x1 * bpp, (surface.clip.x2 + 1) * bpp);
    }

    void fillFrom(int x, int y) {
        const int bit = x * surface_.bitsPerPixel;
        const int word = bit >> 6;
        const std::uint64_t seed = kLeftmost >> (bit & 63);
        reach(y);
        if (!(free_[static_cast<std::size_t>(y)][static_cast<std::size_t>(word)] & seed)) return;
        take(y, word, seed);
        while (top_ > 0) {
            const std::uint32_t entry = stack_[static_cast<std::size_t>(top_--)];
            const int row = static_cast<int>(entry >> 16), first = (entry >> 8) & 0xFF, last = entry & 0xFF;
            const bool up = row > surface_.clip.y1, down = row < surface_.clip.y2;
            if (first == last) {
                carryOn(row, first, up, down);  // as in narrow corridors, without the loop: faster
                continue;
            }
            // Neighbouring words: painted first, then looked at above and below in turn.
            RowMask bits;
            for (int w = first; w <= last; ++w) {
                std::uint64_t& pending = pending_[static_cast<std::size_t>(row)][static_cast<std::size_t>(w)];
                bits[static_cast<std::size_t>(w)] = pending;
                pending = 0;
                paint(row, w, bits[static_cast<std::size_t>(w)]);
            }
            if (up) lookAt(row - 1, first, last, bits);
            if (down) lookAt(row + 1, first, last, bits);
        }
    }

private:
    // Paints the pending bits of word w of row `row` and takes the runs they meet in the rows
    // above and below.
    void carryOn(int row, int w, bool up, bool down) {
        std::uint64_t& pending = pending_[static_cast<std::size_t>(row)][static_cast<std::size_t>(w)];
        const std::uint64_t bits = pending;
        pending = 0;
        paint(row, w, bits);
        if (up) lookAt(row - 1, w, bits);
        if (down) lookAt(row + 1, w, bits);
    }

    // Takes the runs of row `row` that meet the bits of words first ... last of the row above or
    // below.
    void lookAt(int row, int first, int last, const RowMask& bits) {
        reach(row);
        const RowMask& free = free_[static_cast<std::size_t>(row)];
        for (int w = first; w <= last; ++w) {
            const std::uint64_t seeds = free[static_cast<std::size_t>(w)] & bits[static_cast<std::size_t>(w)];
            if (seeds) take(row, w, seeds);
        }
    }

    // Takes the runs of row `row` that meet `bits` of word w of the row above or below.
    void lookAt(int row, int w, std::uint64_t bits) {
        reach(row);
        const std::uint64_t seeds = free_[static_cast<std::size_t>(row)][static_cast<std::size_t>(w)] & bits;
        if (seeds) take(row, w, seeds);
    }

    // Takes the whole runs of free bits through `seeds` (free bits of word w of row `row`),
    // following a run over the word's edges into its neighbours as far as it goes.
    void take(int row, int w, std::uint64_t seeds) {
        RowMask& free = free_[static_cast<std::size_t>(row)];
        const std::uint64_t runs = runsThrough(free[static_cast<std::size_t>(w)], seeds);
        mark(row, w, runs);
        if (runs & kLeftmost) {
            for (int v = w - 1; v >= 0; --v) {
                const std::uint64_t t = free[static_cast<std::size_t>(v)];
                const std::uint64_t run = t & ~(t + 1);  // the set bits from the word's right end
                if (!run) break;
                mark(row, v, run);
                if (run != kAll) break;
            }
        }
        if (runs & 1) {
            for (int v = w + 1; v < kRowWords; ++v) {
                const int n = std::countl_one(free[static_cast<std::size_t>(v)]);
                if (!n) break;
                mark(row, v, n == 64 ? kAll : ~(kAll >> n));
                if (n < 64) break;
            }
        }
    }

    void mark(int row, int w, std::uint64_t bits) {
        free_[static_cast<std::size_t>(row)][static_cast<std::size_t>(w)] &= ~bits;
        std::uint64_t& pending = pending_[static_cast<std::size_t>(row)][static_cast<std::size_t>(w)];
        if (!pending) {
            // A word next to the top entry's words in the same row joins that entry.
            const std::uint32_t top = stack_[static_cast<std::size_t>(top_)];
            const auto r = static_cast<std::uint32_t>(row), u = static_cast<std::uint32_t>(w);
            if (top >> 16 == r && (top & 0xFF) + 1 == u) {
                stack_[static_cast<std::size_t>(top_)] = top + 1;  // last word + 1
            } else if (top >> 16 == r && ((top >> 8) & 0xFF) == u + 1) {
                stack_[static_cast<std::size_t>(top_)] = top - 0x100;  // first word - 1
            } else {
                stack_[static_cast<std::size_t>(++top_)] = r << 16 | u << 8 | u;
            }
        }
        pending |= bits;
    }

    // The masks of a row the first time the fill reaches it; both bits of a pixel are free
    // together in the four-colour mode.
    void reach(int row) {
        if (reached_[static_cast<std::size_t>(row)]) return;
        reached_[static_cast<std::size_t>(row)] = true;
        const std::uint8_t* src = surface_.row(row);
        RowMask& free = free_[static_cast<std::size_t>(row)];
        for (int w = 0; w < kRowWords; ++w) {
            const std::uint64_t differs = loadWord(src + 8 * w) ^ borderWord_;
            std::uint64_t pixels = differs;
            if (surface_.bitsPerPixel != 1) {
                pixels = (differs | (differs >> 1)) & 0x5555555555555555ULL;
                pixels |= pixels << 1;
            }
            free[static_cast<std::size_t>(w)] = pixels & clipMask_[static_cast<std::size_t>(w)];
        }
        pending_[static_cast<std::size_t>(row)].fill(0);
        // Row r takes tile byte (r mod tile length) over every byte of the region's bits in it.
        const std::uint64_t byte = tile_.empty() ? 0 : tile_[static_cast<std::size_t>(row) % tile_.size()];
        pattern_[static_cast<std::size_t>(row)] = byte * 0x0101010101010101ULL;
    }

    void paint(int row, int w, std::uint64_t bits) {
        std::uint8_t* dst = surface_.row(row) + 8 * w;
        storeWord(dst, (loadWord(dst) & ~bits) | (pattern_[static_cast<std::size_t>(row)] & bits));
    }

    const Surface& surface_;
    std::span<const std::uint8_t> tile_;
    const std::uint64_t borderWord_;
    RowMask clipMask_;
    // Valid only for the rows reached; the others are never read, so never cleared.
    std::array<RowMask, kScreenRows> free_;
    std::array<RowMask, kScreenRows> pending_;
    std::array<std::uint64_t, kScreenRows> pattern_;
    std::array<bool, kScreenRows> reached_{};
    // Entries are row << 16 | first word << 8 | last word, for the words first ... last of a
    // pixel row; stack_[top_] is the top one, stack_[0] one that matches no row.
    std::array<std::uint32_t, kScreenRows * kRowWords + 1> stack_;
    int top_ = 0;
};
static_assert(kScreenRows <= 256);

}  // namespace

void fillRegion(const Surface& surface, int x, int y, unsigned border, std::span<const std::uint8_t> tile) {
    if (!surface.clip.contains(x, y)) return;
    RegionFill fill(surface, border, tile);
    fill.fillFrom(x, y);
}

}  // namespace veldris::platform::raster
