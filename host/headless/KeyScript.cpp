#include "host/headless/KeyScript.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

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

// Bytes asked of the stream at a time.
constexpr std::size_t kPiece = 64 * 1024;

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
    if (word == "GRID ON" || word == "GRID OFF") {
        ScriptItem item{ScriptItem::Kind::Grid, {}, {}};
        item.x = word == "GRID ON" ? 1 : 0;
        return item;
    }
    if (startsWithWord(inside, "grid")) fail("bad grid in " + shown + " (on or off)", at);
    if (startsWithWord(inside, "zoom")) {
        const std::string zoom(trimmed(inside.substr(4)));
        ScriptItem item{ScriptItem::Kind::Zoom, {}, {}};
        item.x = zoom == "1" ? 1 : zoom == "2" ? 2 : zoom == "4" ? 4 : zoom == "8" ? 8 : 0;
        if (item.x == 0) fail("bad zoom in " + shown + " (1, 2, 4 or 8)", at);
        return item;
    }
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
          std::pair{"drop", ScriptItem::Kind::Drop}, std::pair{"view", ScriptItem::Kind::View}}) {
        if (startsWithWord(inside, word)) {
            const std::string_view file = trimmed(inside.substr(std::string_view(word).size()));
            if (file.empty()) fail("missing file name in " + shown, at);
            return {kind, {}, std::string(file)};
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

KeyScriptReader::KeyScriptReader(std::istream& in) : in_(in) {}

bool KeyScriptReader::have(std::size_t count) {
    while (end_ - pos_ < count) {
        if (ended_) return false;
        // What was read is let go; what is still wanted moves to the front.
        if (pos_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
        }
        if (buffer_.size() < std::max(count, kPiece)) buffer_.resize(std::max(count, kPiece));
        in_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
        const auto got = static_cast<std::size_t>(in_.gcount());
        if (in_.bad()) throw KeyScriptReadFailure("cannot be read to its end");
        end_ += got;
        if (got == 0 || in_.eof()) ended_ = true;
    }
    return true;
}

ScriptItem KeyScriptReader::bracedItem() {
    const Place at{line_, column_};
    // The first closing brace ends it, so "{{}" is the brace key itself; a line end or the end
    // of the script before it leaves the brace unclosed. Only so far is looked for it.
    const std::size_t window = kLongestBraces + 2;
    std::size_t looked = 1;  // bytes after pos_ already looked at
    for (;;) {
        const std::size_t held = std::min(end_ - pos_, window);
        for (; looked < held; ++looked) {
            const char c = buffer_[pos_ + looked];
            if (c == '\r' || c == '\n') fail("unclosed brace", at);
            if (c != '}') continue;
            ScriptItem item = braced(std::string_view(buffer_.data() + pos_ + 1, looked - 1), at);
            column_ += static_cast<int>(looked + 1);
            pos_ += looked + 1;
            return item;
        }
        if (looked >= window) fail("no closing brace within " + std::to_string(kLongestBraces) + " bytes", at);
        if (!have(looked + 1)) fail("unclosed brace", at);
    }
}

std::optional<ScriptItem> KeyScriptReader::next() {
    for (;;) {
        if (!have(1)) return std::nullopt;
        const char c = buffer_[pos_];
        if (c == '\n' || c == '\r') {
            // CR LF is one line end; a lone CR counts as one too.
            if (c == '\n' || !have(2) || buffer_[pos_ + 1] != '\n') {
                ++line_;
                column_ = 1;
            }
            ++pos_;
            continue;
        }
        if (c == '{') return bracedItem();
        // Typed text arrives in UTF-8; the keyboard speaks code page 437.
        std::size_t length = utf8Length(static_cast<unsigned char>(c));
        if (length > 1 && !have(length)) length = 1;
        std::string key = length == 1 ? std::string(1, c)
                                      : platform::toCp437(std::string_view(buffer_).substr(pos_, length));
        pos_ += length;
        ++column_;
        return ScriptItem{ScriptItem::Kind::Key, std::move(key), {}};
    }
}

void checkKeyScript(std::istream& in) {
    KeyScriptReader reader(in);
    while (reader.next()) {
    }
}

std::vector<ScriptItem> parseKeyScript(std::string_view script) {
    std::istringstream in{std::string(script)};
    KeyScriptReader reader(in);
    std::vector<ScriptItem> items;
    while (std::optional<ScriptItem> item = reader.next()) items.push_back(std::move(*item));
    return items;
}

}  // namespace veldris::host
