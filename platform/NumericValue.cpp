#include "platform/NumericValue.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veldris::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kSignificantDigits = 7;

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

std::string numberPrintForm(double value) {
    if (value == 0.0 || !std::isfinite(value)) return " 0 ";
    const std::string sign = value < 0 ? "-" : " ";

    // Seven significant digits as the single-precision value shows them.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string digits;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string body;
    if (exponent >= kSignificantDigits || exponent < -2) {
        // Too large or too small for seven places: mantissa and a two-digit exponent.
        body = digits.substr(0, 1);
        if (digits.size() > 1) body += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        body += tail;
    } else if (exponent < 0) {
        body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            body = digits + std::string(whole - digits.size(), '0');
        } else {
            body = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return sign + body + " ";
}

}  // namespace veldris::platform
