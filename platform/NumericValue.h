#pragma once
// The number written at the start of a text, as the program's typed prompts read it.
#include <string>
#include <string_view>

namespace veldris::platform {

// Blanks ignored; 0 when the text does not start with a number ("12abc" 12, "abc" 0).
double numericValue(std::string_view text);
// Rounded to the nearest integer, halves to the even neighbour; outside the 16-bit range -32768.
int roundToInteger(double value);
// The print form of a number: a blank (or "-"), the digits, one trailing blank (" 1 ").
std::string numberPrintForm(double value);
// The text form of a single-precision number: the sign position ("-" or a blank), then the
// magnitude to seven significant digits, in fixed or exponent notation.
std::string numberText(float value);

}  // namespace veldris::platform
