/*
 * Translates text between UTF-8 and code page 437. unicodeOf is the one source of the mapping:
 * fromCp437 encodes its result as UTF-8, and toCp437 looks decoded characters up in a reverse
 * table built from it on first need.
 */
#include "platform/CodePage437.h"

#include <array>
#include <unordered_map>

namespace veldris::platform {

namespace {

constexpr std::u32string_view kLow = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHigh =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// unicodeOf indexes both strings without a bounds check, so their lengths must stay exact.
static_assert(kLow.size() == 32 && kHigh.size() == 128);

// U+00E9 takes the two-byte form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

const std::unordered_map<char32_t, unsigned char>& codeOfUnicode() {
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> map;
        // Counting down lets the lowest code win should two share a character. Code 0 is left out
        // because it shows as a blank, which belongs to code 32.
        for (int code = 255; code >= 1; --code)
            map[unicodeOf(static_cast<unsigned char>(code))] = static_cast<unsigned char>(code);
        map[U' '] = ' ';
        return map;
    }();
    return table;
}

}  // namespace

char32_t unicodeOf(unsigned char code) {
    if (code < 32) return kLow[code];
    if (code == 127) return U'⌂';
    if (code < 128) return code;
    return kHigh[code - 128];
}

std::string toCp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off by the end of the text is taken as a single byte, so nothing past the
        // end is read.
        if (i + static_cast<std::size_t>(length) > utf8.size()) length = 1;
        // The shifted mask strips the length bits of the lead byte: C3 A9 gives 3, then 3 << 6 |
        // 0x29 = 0xE9, found as code 130.
        char32_t c = length == 1 ? lead : (lead & (0x7F >> length));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // ASCII skips the table, so a line feed stays byte 10, the code that ◙ also maps to.
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const auto& table = codeOfUnicode();
        const auto found = table.find(c);
        out += found == table.end() ? '?' : static_cast<char>(found->second);
    }
    return out;
}

std::string fromCp437(std::string_view cp437) {
    std::string out;
    for (const char c : cp437) appendUtf8(out, unicodeOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace veldris::platform
