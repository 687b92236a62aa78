// The legend's fixed form, worked out on decimal digits so that no value, however large, is cut
// or loses its place: a single-precision number has at most 39 digits before the point.
#include "graph/PieValueText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace veldris::graph {

namespace {

// The value as the decimal it most likely was typed as: for a single-precision number (every
// value and sum of the legend but a sum too large for single precision) the shortest decimal
// that reads back as the same number, so 0.005, stored as 0.0049999999, is 0.005 again. As
// significant digits without the point, and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int leadPower = 0;
};

Decimal shortestDecimal(double magnitude) {
    const bool inRange = magnitude <= static_cast<double>(std::numeric_limits<float>::max());
    const float single = inRange ? static_cast<float>(magnitude) : 0;
    const bool isSingle = inRange && static_cast<double>(single) == magnitude;
    // Ever more digits, each time the nearest decimal of that length, until one reads back as
    // the same number: nine digits always do for single precision, seventeen for double.
    char text[64];
    for (int places = 0; places <= 16; ++places) {
        std::snprintf(text, sizeof text, "%.*e", places, magnitude);
        if (isSingle ? std::strtof(text, nullptr) == single : std::strtod(text, nullptr) == magnitude) break;
    }
    Decimal d;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.leadPower = *p ? std::atoi(p + 1) : 0;
    return d;
}

// The magnitude in hundredths, as a string of decimal digits without leading zeros ("0" for
// none): its decimal rounded at the second place after the point, halves away from zero.
std::string hundredths(double magnitude) {
    if (!(magnitude > 0)) return "0";
    const Decimal d = shortestDecimal(magnitude);
    const int count = static_cast<int>(d.digits.size());
    // value = digits x 10^(leadPower - count + 1), so hundredths = digits x 10^(leadPower - count + 3).
    const int shift = d.leadPower - count + 3;
    std::string cents;
    if (shift >= 0) {
        cents = d.digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int kept = count + shift;
        cents = kept > 0 ? d.digits.substr(0, static_cast<std::size_t>(kept)) : "0";
        // The first digit dropped decides: the decimal is exact, so 5 there is a half or more.
        const bool roundUp = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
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
