#pragma once
// The 8 x 8 code-page 437 font: 256 glyphs of 8 rows, bit 7 the leftmost pixel.
#include <array>
#include <cstdint>

namespace veldris::platform {

using Glyph = std::array<std::uint8_t, 8>;
const std::array<Glyph, 256>& font8x8();

// The character whose glyph is exactly these rows, 0 when none is; a blank cell reads as 32.
int matchGlyph(const Glyph& rows);

}  // namespace veldris::platform
