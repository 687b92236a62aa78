#pragma once
// The field form of the program's text files (graph data and slide lists): text fields between
// double quotes, numbers in their text form, one comma between two fields of a line. Pure
// functions on lines; the device layer adds the line ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldris::formats {

// A text between double quotes. A double quote inside could not be read back as part of the
// field, so an apostrophe stands in its place; control characters, which would break the line
// or make the file unreadable, become blanks. What is written therefore always reads back.
std::string textField(std::string_view text);
// The text form of the number without its leading blank: 12.5, -3, .5, 1.234568E+07.
std::string numberField(float value);
// Decimal digits, "-" before a negative one.
std::string integerField(int value);
// The fields of one line, a comma between two of them.
std::string fieldLine(const std::vector<std::string>& fields);

// One field as read from a line.
struct Field {
    std::string text;  // between the quotes, or the unquoted text without its outer blanks
    bool quoted = false;
};

// The fields of a line, read leniently as a text editor may have left them: blanks around
// fields are skipped and an unquoted field ends at a comma or the line end. Nothing for a line
// that is not in the field form (a quote left open, something after a closing quote, a
// control character).
std::optional<std::vector<Field>> readFields(std::string_view line);

// A number field: an unquoted number and nothing else, which fits single precision.
std::optional<float> numberOf(const Field& field);
// An unquoted whole number in -32768..32767.
std::optional<int> integerOf(const Field& field);

// Whether a line holds nothing but blanks (such lines are passed over).
bool isBlankLine(std::string_view line);

}  // namespace veldris::formats
