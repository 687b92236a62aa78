#pragma once
// The text grid over the graphics modes: 25 rows of 8 x 8 pixel cells, 80 columns in the
// two-colour mode and 40 in the four-colour mode. Glyphs are drawn straight into the video
// memory (text is not clipped by the viewport).
#include <cstdint>

#include "platform/Font8x8.h"

namespace veldris::platform::raster {

// Draws the glyph into cell (row, column), both 0-based: glyph pixels colour 1 (3 in the
// four-colour mode), the rest of the cell colour 0.
void drawGlyph(std::uint8_t* memory, int bitsPerPixel, int row, int column, const Glyph& glyph);

// The cell's pixels as glyph rows: a pixel of any colour other than 0 is a set bit.
Glyph readGlyph(const std::uint8_t* memory, int bitsPerPixel, int row, int column);

// Moves every pixel row up by one text row (8 pixel rows) and clears the bottom text row.
void scrollUpOneTextRow(std::uint8_t* memory);

}  // namespace veldris::platform::raster
