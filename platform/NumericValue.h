#pragma once
// Numbers and their texts: the number written at the start of a typed text, and the text forms
// in which the program shows and stores single-precision numbers.
#include <cstddef>
#include <string>
#include <string_view>

namespace veldris::platform {

// Blanks ignored; 0 when the text does not start with a number ("12abc" 12, "abc" 0).
double numericValue(std::string_view text);
// Rounded to the nearest integer, halves to the even neighbour; outside the 16-bit range -32768.
int roundToInteger(double value);
// The text of a single-precision number, at most 13 characters: a sign position ("-" or a
// blank), then the magnitude rounded to 7 significant digits (an eighth digit of 5 or more
// rounds up) with trailing zeros dropped. Fixed notation while the number fits in 7 places
// and its last digit is within 10^-7 ... 10^7, with no zero before the point (" 100", "-12.5",
// " .5", " .0001234", " 1234567"); otherwise one digit, the rest after a point, and a signed
// two-digit exponent (" 1.234E-05", " 1E+07", " 1.234568E+07"). Zero is " 0". Not finite:
// " 0" for NaN, the largest single-precision magnitude with its sign for an infinity.
// Callers that want the number without its sign position drop a leading blank.
std::string numberText(float value);

// The number text of `value` in at most `width` characters, its sign position included: the
// number text itself when it fits, otherwise the value to as many significant digits as fit
// (" 1.234568E+07" in 9 is " 1.23E+07", "-.0001234" in 8 is "-.000123"), never a text cut
// short, which would read as another number. Any value fits in 8 or more.
std::string numberTextWithin(float value, std::size_t width);

// The print form of a number on the screen: its number text and one trailing blank (" 1 ",
// "-3 ", " .001 ").
std::string numberPrintForm(double value);

}  // namespace veldris::platform
