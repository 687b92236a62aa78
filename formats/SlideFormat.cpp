// Writing and reading the fields of a slide file.
#include "formats/SlideFormat.h"

#include <algorithm>

#include "formats/TextFileForm.h"

namespace veldris::formats {

namespace {

constexpr std::uint8_t kQuote = '"';
constexpr std::uint8_t kComma = ',';
constexpr std::uint8_t kEndOfText = 0x1A;

bool lineEnd(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes.first(
              static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), kEndOfText) - bytes.begin()))) {}

    // Only line ends and blanks left (a last line end, a blank line at the end) is no data.
    bool hasData() const {
        return std::any_of(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes_.end(),
                           [](std::uint8_t b) { return !lineEnd(b) && b != ' '; });
    }

    std::string next() {
        std::string field;
        skipBlanks();
        if (at_ < bytes_.size() && bytes_[at_] == kQuote) {
            ++at_;
            while (at_ < bytes_.size() && bytes_[at_] != kQuote && !lineEnd(bytes_[at_])) field += take();
            if (at_ < bytes_.size() && bytes_[at_] == kQuote) ++at_;
            while (at_ < bytes_.size() && bytes_[at_] != kComma && !lineEnd(bytes_[at_])) ++at_;
        } else {
            while (at_ < bytes_.size() && bytes_[at_] != kComma && !lineEnd(bytes_[at_])) field += take();
        }
        passSeparator();
        return field;
    }

private:
    char take() { return static_cast<char>(bytes_[at_++]); }

    void skipBlanks() {
        while (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
    }

    // One comma, or one line end (CR LF, LF or CR alone).
    void passSeparator() {
        if (at_ >= bytes_.size()) return;
        if (bytes_[at_] == kComma) {
            ++at_;
            return;
        }
        if (bytes_[at_] == '\r') ++at_;
        if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// As the graph files write their texts: a control character typed into a form (a Ctrl-Z would
// end the text for the reader, a line end would split the line) is written as a blank, a
// double quote as an apostrophe, so the reader always gets back every line that was written.
void appendLine(std::vector<std::uint8_t>& bytes, const std::string& text) {
    const std::string field = textField(text);
    bytes.insert(bytes.end(), field.begin(), field.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
}

}  // namespace

std::vector<std::uint8_t> encodeSlideFile(const std::string& delay, const SlideList& list) {
    std::vector<std::uint8_t> bytes;
    appendLine(bytes, delay);
    for (int i = 1; i <= list.count; ++i) appendLine(bytes, list.names[static_cast<std::size_t>(i - 1)]);
    return bytes;
}

std::optional<SlideFile> decodeSlideFile(std::span<const std::uint8_t> bytes) {
    FieldReader reader(bytes);
    if (!reader.hasData()) return std::nullopt;
    SlideFile file;
    file.delay = reader.next();
    while (reader.hasData() && file.list.count < kMaxSlides)
        file.list.names[static_cast<std::size_t>(file.list.count++)] = reader.next();
    return file;
}

std::optional<SlideFile> readSlideFile(const platform::FileSystem& files, std::string_view name) {
    const std::optional<std::vector<std::uint8_t>> bytes = files.readWholeUpTo(name, kLargestSlideFile);
    if (!bytes) return std::nullopt;
    return decodeSlideFile(*bytes);
}

}  // namespace veldris::formats
