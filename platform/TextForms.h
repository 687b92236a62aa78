#pragma once
// The small text forms the program's prompts and names share.
#include <string>
#include <string_view>

namespace veldris::platform {

// Letters a-z turned into capitals; every other byte as it is.
inline std::string capitals(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The text without its control characters (codes 0-31 and 127): what a form keeps of the cells
// a user typed a Ctrl key into, so that no line end or end-of-text mark reaches a file.
inline std::string withoutControlCharacters(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) result += c;
    }
    return result;
}

// Padded with blanks to `width`, so a message covers what stood there before; never cut.
inline std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace veldris::platform
