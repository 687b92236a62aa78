#include "host/headless/KeyScript.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "host/headless/KeyNames.h"
#include "platform/CodePage437.h"
#include "platform/Keyboard.h"
#include "platform/TextForms.h"

namespace veldris::host {

namespace {

struct Place {
    int line = 1;
    int column = 1;
};

[[noreturn]] void fail(const std::string& what, Place at) {
    throw KeyScriptError("key script: " + what + " at line " + std::to_string(at.line) + ", column " +
                         std::to_string(at.column));
}

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() <= word.size() || text[word.size()] != ' ') return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<int> byteValue(std::string_view digits) {
    digits = trimmed(digits);
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

// The braces as a message shows them: a byte that is not printable (a zero byte would end the
// message for whoever reads it as C text, and the place with it) is written as \xNN.
std::string shownBraces(std::string_view inside) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "{";
    for (const char c : inside) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return shown + "}";
}

// What stands between the braces: a key name, a numbered key or a directive.
// A key name is looked up first: it is what nearly every braced item of a long script is.
ScriptItem braced(std::string_view inside, Place at) {
    if (inside == "{") return {ScriptItem::Kind::Key, "{", {}};
    if (auto key = keyNamed(inside)) return {ScriptItem::Kind::Key, std::move(*key), {}};
    const std::string shown = shownBraces(inside);
    const std::string word = platform::capitals(trimmed(inside));
    if (word == "CLOSE") return {ScriptItem::Kind::Close, {}, {}};
    if (word == "PRESS") return {ScriptItem::Kind::MousePress, {}, {}};
    if (word == "RELEASE") return {ScriptItem::Kind::MouseRelease, {}, {}};
    if (word == "PRESS RIGHT") return {ScriptItem::Kind::MouseRightPress, {}, {}};
    if (startsWithWord(inside, "mouse")) {
        int x = 0, y = 0;
        char extra = 0;
        const std::string numbers(inside.substr(5));
        if (std::sscanf(numbers.c_str(), " %d %d %c", &x, &y, &extra) != 2)
            fail("bad position in " + shown + " (X Y)", at);
        ScriptItem item{ScriptItem::Kind::MouseMove, {}, {}};
        item.x = x;
        item.y = y;
        return item;
    }
    for (const auto& [word, kind] :
         {std::pair{"png", ScriptItem::Kind::Png}, std::pair{"pik", ScriptItem::Kind::Pik},
          std::pair{"text", ScriptItem::Kind::Text}, std::pair{"title", ScriptItem::Kind::Title},
          std::pair{"drop", ScriptItem::Kind::Drop}}) {
        if (startsWithWord(inside, word)) {
            const std::string_view file = trimmed(inside.substr(std::string_view(word).size()));
            if (file.empty()) fail("missing file name in " + shown, at);
            return {kind, {}, std::filesystem::path(std::string(file))};
        }
    }
    for (const auto& [word, extended] : {std::pair{"chr", false}, std::pair{"scan", true}}) {
        if (startsWithWord(inside, word)) {
            const auto value = byteValue(inside.substr(std::string_view(word).size()));
            if (!value) fail("bad code in " + shown + " (0 to 255)", at);
            const std::string key = extended ? platform::extendedKey(*value)
                                             : std::string(1, static_cast<char>(*value));
            return {ScriptItem::Kind::Key, key, {}};
        }
    }
    fail("unknown key name " + shown, at);
}

// Bytes of one UTF-8 character starting with `lead`, or 1 for a byte that starts none.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

}  // namespace

std::vector<ScriptItem> parseKeyScript(std::string_view script) {
    std::vector<ScriptItem> items;
    Place place;
    std::size_t i = 0;
    while (i < script.size()) {
        const char c = script[i];
        if (c == '\n' || c == '\r') {
            // CR LF is one line end; a lone CR counts as one too.
            if (c == '\n' || i + 1 >= script.size() || script[i + 1] != '\n') {
                ++place.line;
                place.column = 1;
            }
            ++i;
            continue;
        }
        if (c == '{') {
            // The first closing brace ends it, so "{{}" is the brace key itself. Only the text up
            // to that brace is searched for a line end, so a long line is read once, not once a name.
            const std::size_t close = script.find('}', i + 1);
            if (close == std::string_view::npos) fail("unclosed brace", place);
            const std::string_view inside = script.substr(i + 1, close - i - 1);
            if (inside.find_first_of("\r\n") != std::string_view::npos) fail("unclosed brace", place);
            items.push_back(braced(inside, place));
            place.column += static_cast<int>(close - i + 1);
            i = close + 1;
            continue;
        }
        // Typed text arrives in UTF-8; the keyboard speaks code page 437.
        std::size_t length = utf8Length(static_cast<unsigned char>(c));
        if (i + length > script.size()) length = 1;
        std::string key = length == 1 ? std::string(1, c) : platform::toCp437(script.substr(i, length));
        items.push_back({ScriptItem::Kind::Key, std::move(key), {}});
        i += length;
        ++place.column;
    }
    return items;
}

}  // namespace veldris::host
