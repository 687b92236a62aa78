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

std::string numberText(float value) {
    if (std::isnan(value)) return " 0";
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (value == 0) return " 0";

    // The exact decimal expansion of the single-precision value (enough places for the smallest
    // one), cut after eight significant digits: the eighth decides the rounding, half going up.
    char expansion[160];
    std::snprintf(expansion, sizeof expansion, "%.*e", kExactPlaces, static_cast<double>(std::fabs(value)));
    std::string digits;
    const char* p = expansion;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p) && digits.size() < kSignificantDigits + 1) digits += *p;
    while (*p && *p != 'e') ++p;
    int leadPower = std::atoi(p + 1);  // the power of ten of the first digit

    const bool roundUp = digits[kSignificantDigits] >= '5';
    digits.resize(kSignificantDigits);
    if (roundUp) {
        int i = kSignificantDigits - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {  // 9999999.5 becomes 10000000
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++leadPower;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // The number is digits x 10^e, e being the power of ten of the last digit.
    const int n = static_cast<int>(digits.size());
    const int e = leadPower - (n - 1);
    std::string body;
    if (std::abs(e) <= kSignificantDigits && n + e <= kSignificantDigits) {
        if (n + e > 0) {
            const auto whole = static_cast<std::size_t>(std::min(n, n + e));
            body = digits.substr(0, whole);
            if (e > 0) body += std::string(static_cast<std::size_t>(e), '0');
            if (whole < digits.size()) body += "." + digits.substr(whole);
        } else {
            body = "." + std::string(static_cast<std::size_t>(-(n + e)), '0') + digits;
        }
    } else {
        body = digits.substr(0, 1);
        if (n > 1) body += "." + digits.substr(1);
        const int exponent = n + e - 1;
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        body += tail;
    }
    return sign + body;
}

std::string numberPrintForm(double value) { return numberText(static_cast<float>(value)) + " "; }

}  // namespace veldris::platform
