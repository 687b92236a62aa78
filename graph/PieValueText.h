#pragma once
// The fixed form the pie legend shows its values and their total in: "######.##", six places
// before the point (a minus sign taking one of them), the point and two decimals.
#include <string>

namespace veldris::graph {

constexpr int kPieValueWidth = 9;

// The value to its seven significant digits (the digits the program shows for a single-precision
// number elsewhere), rounded to two decimals, halves away from zero, and right-aligned in nine
// characters ("    12.50", "   -12.50", "     0.00"). A value that rounds to zero has no sign. A
// value too wide for the field is written whole after a percent sign ("%1234567.00").
std::string pieValueText(double value);

}  // namespace veldris::graph
