// Provisional text form of single-precision numbers, replaced by the shared one of the number
// module when it lands.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/NumericValue.h"

namespace veldris::platform {

// Zero, infinities and NaN leave early, so the digit handling below sees only finite nonzero
// values.
std::string numberText(float value) {
    if (value == 0.0f || !std::isfinite(value)) return " 0";
    const std::string sign = value < 0 ? "-" : " ";
    char scientific[32];
    // Six places after the first digit make seven significant digits; a rounding carry is already
    // in the exponent.
    std::snprintf(scientific, sizeof scientific, "%.6e", std::fabs(static_cast<double>(value)));
    std::string digits;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int point = std::atoi(p + 1);  // power of ten of the first digit
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());
    // The value is digits x 10^e: 12.5 has digits 125, point 1, n 3 and e -1.
    const int e = point - n + 1;
    std::string body;
    if (std::abs(e) <= 7 && n + e <= 7) {
        // n + e counts the digits before the point: 2 for 12.5, giving "12" and ".5".
        if (n + e > 0) {
            body = digits.substr(0, static_cast<std::size_t>(std::min(n, n + e)));
            if (e > 0) body += std::string(static_cast<std::size_t>(e), '0');
            if (e < 0) body += "." + digits.substr(static_cast<std::size_t>(n + e));
        } else {
            // For 0.0001234, n + e is -3, so three zeros precede 1234.
            body = "." + std::string(static_cast<std::size_t>(-(n + e)), '0') + digits;
        }
    } else {
        // 1E+07 comes here because n + e is 8.
        body = digits.substr(0, 1);
        if (n > 1) body += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", point < 0 ? '-' : '+', std::abs(point));
        body += tail;
    }
    return sign + body;
}

}  // namespace veldris::platform
