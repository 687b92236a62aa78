#include "platform/NumericValue.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace veldris::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kSignificantDigits = 7;
// Decimal places after the first digit that write any single-precision value exactly (the
// smallest one, 2^-149, has 105 significant digits).
constexpr int kExactPlaces = 120;

}  // namespace

double numericValue(std::string_view text) {
    // Blanks count for nothing anywhere in the number, so they are left out before reading it.
    std::string packed;
    for (const char c : text)
        if (!isBlank(c)) packed += c;

    std::string number;
    std::size_t i = 0;
    auto take = [&](auto accepts) {
        bool any = false;
        while (i < packed.size() && accepts(packed[i])) {
            number += packed[i++];
            any = true;
        }
        return any;
    };
    auto takeSign = [&] {
        if (i < packed.size() && (packed[i] == '+' || packed[i] == '-')) number += packed[i++];
    };

    takeSign();
    bool digits = take(isDigit);
    if (i < packed.size() && packed[i] == '.') {
        number += packed[i++];
        digits = take(isDigit) || digits;
    }
    if (!digits) return 0.0;
    if (i < packed.size() && std::string_view("EeDd").find(packed[i]) != std::string_view::npos) {
        const std::size_t mark = number.size();
        const std::size_t at = i;
        number += 'e';
        ++i;
        takeSign();
        if (!take(isDigit)) {  // "12E" or "12E+" has no exponent
            number.resize(mark);
            i = at;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

int roundToInteger(double value) {
    if (!std::isfinite(value)) return -32768;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    if (rounded < -32768.0 || rounded > 32767.0) return -32768;
    return static_cast<int>(rounded);
}

namespace {

// A magnitude as significant decimal digits d1 ... dn without trailing zeros and the power of
// ten of the first one.
struct Digits {
    std::string digits;
    int leadPower = 0;
};

// The magnitude of a nonzero finite value to `count` significant digits: its exact decimal
// expansion (enough places for the smallest single-precision number) cut after count + 1
// digits, the last of them deciding the rounding, half going up.
Digits roundedDigits(float value, int count) {
    char expansion[160];
    std::snprintf(expansion, sizeof expansion, "%.*e", kExactPlaces, static_cast<double>(std::fabs(value)));
    Digits d;
    const char* p = expansion;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p) && d.digits.size() < static_cast<std::size_t>(count) + 1) d.digits += *p;
    while (*p && *p != 'e') ++p;
    d.leadPower = std::atoi(p + 1);

    const auto kept = static_cast<std::size_t>(count);
    const bool roundUp = d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (roundUp) {
        int i = count - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {  // 9999999.5 becomes 10000000
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.leadPower;
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// d1, then "." and d2 ... dn when there are more, then "E", the exponent's sign and at least two
// of its digits.
std::string exponentForm(const Digits& d) {
    std::string body = d.digits.substr(0, 1);
    if (d.digits.size() > 1) body += "." + d.digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", d.leadPower < 0 ? '-' : '+', std::abs(d.leadPower));
    return body + tail;
}

// Fixed notation while the number fits in 7 places and its last digit is within 10^-7 ... 10^7,
// with no zero before the point; exponent notation otherwise.
std::string usualForm(const Digits& d) {
    // The number is digits x 10^e, e being the power of ten of the last digit.
    const int n = static_cast<int>(d.digits.size());
    const int e = d.leadPower - (n - 1);
    if (std::abs(e) > kSignificantDigits || n + e > kSignificantDigits) return exponentForm(d);
    if (n + e <= 0) return "." + std::string(static_cast<std::size_t>(-(n + e)), '0') + d.digits;
    const auto whole = static_cast<std::size_t>(std::min(n, n + e));
    std::string body = d.digits.substr(0, whole);
    if (e > 0) body += std::string(static_cast<std::size_t>(e), '0');
    if (whole < d.digits.size()) body += "." + d.digits.substr(whole);
    return body;
}

// Not a number reads as 0, an infinity as the largest single-precision magnitude.
float finiteForm(float value) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), value);
    return value;
}

std::string signPosition(float value) { return std::signbit(value) && value != 0 ? "-" : " "; }

}  // namespace

std::string numberText(float value) {
    value = finiteForm(value);
    if (value == 0) return " 0";
    return signPosition(value) + usualForm(roundedDigits(value, kSignificantDigits));
}

std::string numberTextWithin(float value, std::size_t width) {
    value = finiteForm(value);
    if (value == 0) return " 0";
    const std::string sign = signPosition(value);
    // As many significant digits as fit, in the usual form or, where that is too long for them
    // (.0000064 against 6.4E-06), in exponent notation.
    std::string text;
    for (int count = kSignificantDigits; count >= 1; --count) {
        const Digits d = roundedDigits(value, count);
        text = sign + usualForm(d);
        if (text.size() <= width) return text;
        text = sign + exponentForm(d);
        if (text.size() <= width) return text;
    }
    return text;
}

std::string numberPrintForm(double value) { return numberText(static_cast<float>(value)) + " "; }

}  // namespace veldris::platform
