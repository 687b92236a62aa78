// The legend's fixed form, worked out on decimal digits so that no value, however large, is cut
// or loses its place: a single-precision number has at most 39 digits before the point.
#include "graph/PieValueText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veldris::graph {

namespace {

constexpr int kSignificantDigits = 7;

// The magnitude in hundredths, as a string of decimal digits without leading zeros ("0" for
// none): the seven significant digits of the value, rounded at the second decimal.
std::string hundredths(double magnitude) {
    if (!(magnitude > 0)) return "0";
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, magnitude);
    std::string digits;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = std::atoi(p + 1);  // power of ten of the first digit
    // value = digits x 10^(exponent - 6), so hundredths = digits x 10^(exponent - 4).
    const int shift = exponent - (kSignificantDigits - 1) + 2;
    std::string cents;
    if (shift >= 0) {
        cents = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int dropped = -shift;
        const int kept = kSignificantDigits - dropped;
        cents = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : "0";
        const bool roundUp = kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5';
        if (roundUp) {
            int i = static_cast<int>(cents.size()) - 1;
            for (; i >= 0 && cents[static_cast<std::size_t>(i)] == '9'; --i) cents[static_cast<std::size_t>(i)] = '0';
            if (i >= 0)
                ++cents[static_cast<std::size_t>(i)];
            else
                cents.insert(cents.begin(), '1');
        }
    }
    const auto first = cents.find_first_not_of('0');
    return first == std::string::npos ? "0" : cents.substr(first);
}

}  // namespace

std::string pieValueText(double value) {
    std::string cents = hundredths(std::isfinite(value) ? std::fabs(value) : 0.0);
    const bool negative = value < 0 && cents != "0";
    if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
    std::string text = (negative ? "-" : "") + cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
    if (text.size() > static_cast<std::size_t>(kPieValueWidth)) return "%" + text;
    return std::string(kPieValueWidth - text.size(), ' ') + text;
}

}  // namespace veldris::graph
