/*
 * Rebuilds one command line from words already split, ending it at the first carriage return.
 */
#include "platform/CommandTail.h"

namespace veldris::platform {

std::string readCommandTail(const std::vector<std::string>& words) {
    std::string tail;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) tail += ' ';
        tail += words[i];
    }
    if (const auto end = tail.find('\r'); end != std::string::npos) tail.resize(end);
    const auto first = tail.find_first_not_of(' ');
    // A tail of nothing but blanks becomes empty.
    tail.erase(0, first == std::string::npos ? tail.size() : first);
    // Bytes outside a-z, accented letters included, stay unchanged.
    for (char& c : tail)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return tail;
}

}  // namespace veldris::platform
