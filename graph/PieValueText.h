#pragma once
// The fixed form the pie legend shows its values and their total in: "######.##", six places
// before the point (a minus sign taking one of them), the point and two decimals.
#include <string>

namespace veldris::graph {

constexpr int kPieValueWidth = 9;

// The value rounded to two decimals, halves away from zero, and right-aligned in nine characters
// ("    12.50", "   -12.50", "     0.00"). The rounding is decided on the decimal the value was
// typed as, the shortest one that gives the same single-precision number back: 65536.125 gives
// 65536.13, and .005, stored as 0.0049999999, 0.01. A value that rounds to zero has no sign. A
// value too wide for the field is written whole after a percent sign ("%1234567.00").
std::string pieValueText(double value);

}  // namespace veldris::graph
