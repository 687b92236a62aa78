#pragma once
// Short texts put at any pixel position. The screen writes text only into 8 x 8 cells, so a label
// is printed into scratch cells at the top left of the screen (text row 2, columns 1-12; rows 2-9
// of columns 1-2; row 3, column 1), copied from there and put down where it belongs.
//
// The scratch cells are cleared before each label and given back what they held after it, so a
// label carries nothing but its own text and a title box reaching into the scratch cells stays
// whole. A label reaching past the screen's edge is cut at the edge; an empty label places
// nothing. Destinations given as fractions are rounded to the nearest pixel, halves to even.
#include <string_view>

#include "platform/ScreenDevice.h"

namespace veldris::graph {

// The pixel row the row form copies from: the scratch row itself, or one blank row above it.
constexpr int kScratchTop = 8;
constexpr int kScratchTopWithBlankRow = 7;

// Row form: `text` printed into text row 2 from `column` (1 ... 80), the pixels from
// (0, `top`) to (`right`, 15) put at (x, y) with `action`.
void rowStamp(platform::ScreenDevice& screen, std::string_view text, int column, int right, double x, double y,
              int top = kScratchTop, platform::PutAction action = platform::PutAction::Xor);

// The number text of `value` as a label right-aligned in a field of `fieldColumns` (9 or 10) text
// columns whose copy starts at pixel column x: printed from column fieldColumns + 1 - length,
// copied 8 x fieldColumns pixels wide, from pixel row `top`. A number text wider than its field
// is written with fewer significant digits (" 1.234568E+07" in 9 columns is " 1.23E+07"), never
// cut, which would read as another number.
void valueStamp(platform::ScreenDevice& screen, float value, int fieldColumns, double x, double y,
                int top = kScratchTop);

// Column form: the first 8 characters of `text` written downwards, the 16 x 64 pixels of the two
// scratch columns replacing those at (x, y).
void columnStamp(platform::ScreenDevice& screen, std::string_view text, double x, double y);

// Character form: each of `characters`, in the order given, put with Xor at (x, y), the position
// moving by (stepX, stepY) after each.
void characterStamp(platform::ScreenDevice& screen, std::string_view characters, double x, double y, double stepX,
                    double stepY);

}  // namespace veldris::graph
