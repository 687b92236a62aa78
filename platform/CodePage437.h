#pragma once
// Code page 437, the character set of the screen and the font, and its meeting with Unicode.
#include <string>
#include <string_view>

namespace veldris::platform {

// The Unicode character that code-page 437 code `code` shows (0 shows as a blank).
char32_t unicodeOf(unsigned char code);
// Code-page 437 bytes for UTF-8 text; characters the code page lacks become '?'.
std::string toCp437(std::string_view utf8);
// UTF-8 text for code-page 437 bytes.
std::string fromCp437(std::string_view cp437);

}  // namespace veldris::platform
