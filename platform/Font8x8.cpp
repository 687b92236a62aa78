// The glyph table itself, font8x8(), is generated at build time (tools/fontgen) from the
// console font; this file reads text back from glyphs.
#include "platform/Font8x8.h"

#include <algorithm>
#include <vector>

namespace veldris::platform {

namespace {

std::uint64_t key(const Glyph& rows) {
    std::uint64_t k = 0;
    for (const std::uint8_t r : rows) k = (k << 8) | r;
    return k;
}

struct Entry {
    std::uint64_t glyph;
    int code;
    bool operator<(const Entry& other) const { return glyph < other.glyph; }
};

// Every glyph with its character, sorted by glyph. The blank glyph belongs to 32 only.
const std::vector<Entry>& glyphIndex() {
    static const std::vector<Entry> index = [] {
        std::vector<Entry> entries;
        entries.reserve(256);
        const auto& font = font8x8();
        for (int code = 1; code < 256; ++code)
            if (code != 255) entries.push_back({key(font[static_cast<std::size_t>(code)]), code});
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return index;
}

}  // namespace

int matchGlyph(const Glyph& rows) {
    const auto& index = glyphIndex();
    const Entry probe{key(rows), 0};
    const auto found = std::lower_bound(index.begin(), index.end(), probe);
    return found != index.end() && found->glyph == probe.glyph ? found->code : 0;
}

}  // namespace veldris::platform
