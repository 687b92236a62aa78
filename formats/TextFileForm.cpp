// Writing and reading the field form of the program's text files.
#include "formats/TextFileForm.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/NumericValue.h"

namespace veldris::formats {

namespace {

// Turns values into comma-separated fields and parses such a line back into them. Writers format
// one value each and fieldLine joins the results; readFields splits a line into Field entries,
// which numberOf and integerOf then check and convert. Quoting decides the type: a quoted field is
// text and is never converted to a number. Malformed input comes back as an empty optional, not an
// exception, and no state is kept between calls.
constexpr char kQuote = '"';
constexpr char kComma = ',';

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes no text editor leaves in a text line; tab counts as a blank.
bool isControl(char c) {
    // Where char is signed, bytes above 127 are negative and would pass the test below 32, so
    // accented letters would count as control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 32 && c != '\t') || byte == 127;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Sign, digits with at most one point (at least one digit), then an optional exponent.
bool isNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, digits = true;
    }
    // Digits may stand on either side of the point, so "5." and ".5" pass, while "." and "-" stop
    // here.
    if (!digits) return false;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        bool exponent = false;
        while (i < text.size() && isDigit(text[i])) ++i, exponent = true;
        if (!exponent) return false;
    }
    return i == text.size();
}

}  // namespace

std::string textField(std::string_view text) {
    std::string field(1, kQuote);
    // Each character is replaced by exactly one other, so the field is two characters longer than
    // the text.
    for (const char c : text) field += c == kQuote ? '\'' : isControl(c) ? ' ' : c;
    field += kQuote;
    return field;
}

std::string numberField(float value) {
    std::string text = platform::numberText(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

std::string integerField(int value) { return std::to_string(value); }

// Joins the fields as they are, so quoting must already be done: a comma in an unquoted field
// would split it on reading.
std::string fieldLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += kComma;
        line += fields[i];
    }
    return line;
}

std::optional<std::vector<Field>> readFields(std::string_view line) {
    for (const char c : line)
        if (isControl(c)) return std::nullopt;
    std::vector<Field> fields;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        Field field;
        if (i < line.size() && line[i] == kQuote) {
            // The search ignores commas, so "A,B" in quotes stays one field.
            const std::size_t close = line.find(kQuote, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            field.text = std::string(line.substr(i + 1, close - i - 1));
            field.quoted = true;
            i = close + 1;
            while (i < line.size() && isBlank(line[i])) ++i;
            if (i < line.size() && line[i] != kComma) return std::nullopt;
        } else {
            const std::size_t comma = std::min(line.find(kComma, i), line.size());
            field.text = std::string(trimmed(line.substr(i, comma - i)));
            i = comma;
        }
        fields.push_back(std::move(field));
        // Tested before the comma is stepped over, so "7," gives two fields, "7" and an empty one,
        // and an empty line gives one empty field.
        if (i >= line.size()) return fields;
        ++i;  // the comma
    }
}

std::optional<float> numberOf(const Field& field) {
    if (field.quoted || !isNumberText(field.text)) return std::nullopt;
    std::string number = field.text;
    // strtod knows only E as a decimal exponent mark; it would stop at the D and read 1.5D+03 as
    // 1.5 instead of 1500.
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    const double value = std::strtod(number.c_str(), nullptr);
    // Too large for single precision: no number this program could have written.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> integerOf(const Field& field) {
    const std::string_view text = field.text;
    if (field.quoted || text.empty()) return std::nullopt;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // A lone sign has no digits. Seven characters leave room for "-32768" and a leading zero, and
    // keep strtol far from overflow.
    if (i == text.size() || text.size() > 7) return std::nullopt;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i])) return std::nullopt;
    const long value = std::strtol(field.text.c_str(), nullptr, 10);
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int>(value);
}

bool isBlankLine(std::string_view line) { return trimmed(line).empty(); }

}  // namespace veldris::formats
