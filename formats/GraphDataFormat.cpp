// Writing and reading ".2AX" and ".3AX" graph data files.
#include "formats/GraphDataFormat.h"

#include <algorithm>

#include "formats/TextFileForm.h"

namespace veldris::formats {

namespace {

// The lines that hold something: a text editor may leave empty ones between them.
std::vector<std::string> filledLines(const std::vector<std::string>& lines) {
    // Blank lines are gone before any line is given its place. An emptied label line therefore
    // does not read as an empty label: the filled line after it moves up into its place.
    std::vector<std::string> filled;
    for (const std::string& line : lines)
        if (!isBlankLine(line)) filled.push_back(line);
    return filled;
}

// Hands out the filled lines one by one, each read as its fields.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(filledLines(lines)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    // The fields of the next line, when it has exactly `count` of them.
    std::optional<std::vector<Field>> take(std::size_t count) {
        if (atEnd()) return std::nullopt;
        // The line is used up even when its fields turn out not to fit, so a failed take cannot be
        // tried again with another count. The decoders give up at the first failure.
        auto fields = readFields(lines_[next_++]);
        if (!fields || fields->size() != count) return std::nullopt;
        return fields;
    }
    // A line of one text field.
    std::optional<std::string> text() {
        const auto fields = take(1);
        if (!fields) return std::nullopt;
        return (*fields)[0].text;
    }
    // A line of one number field.
    std::optional<float> number() {
        const auto fields = take(1);
        if (!fields) return std::nullopt;
        // An empty result stands both for a line that is missing or has the wrong number of fields
        // and for a field that is no number.
        return numberOf((*fields)[0]);
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<std::string> encodeOneAxisFile(const GraphData& data) {
    std::vector<std::string> lines{textField(data.title)};
    // The count is stored nowhere in the file, as the decoder reads items until the lines run out.
    // The clamp keeps the index inside the item arrays; a count of -3 writes the title alone.
    const int count = std::clamp(data.itemCount, 0, kMaxItems);
    for (int i = 0; i < count; ++i)
        lines.push_back(fieldLine({textField(data.itemLabel[i]), numberField(data.itemValue[i])}));
    return lines;
}

std::vector<std::string> encodeTwoAxisFile(const GraphData& data) {
    const int xCount = std::clamp(data.xCount, 0, kMaxAxisLabels);
    const int yCount = std::clamp(data.yCount, 0, kMaxAxisLabels);
    // The clamped counts are written, not those in `data`, so that this line agrees with the
    // labels and values that follow. Counts 3 and 2 give 13 lines: title, counts, 3 + 2 labels and
    // 6 values.
    std::vector<std::string> lines{textField(data.title), fieldLine({integerField(xCount), integerField(yCount)})};
    for (int x = 0; x < xCount; ++x) lines.push_back(textField(data.xLabel[x]));
    for (int y = 0; y < yCount; ++y) lines.push_back(textField(data.yLabel[y]));
    // The values of one x stand together: for 2 by 3 the order is [0][0], [0][1], [0][2], [1][0]
    // and so on. decodeTwoAxisFile runs the same two loops, and no line says which cell it belongs
    // to, so the nesting must change in both or in neither.
    for (int x = 0; x < xCount; ++x)
        for (int y = 0; y < yCount; ++y) lines.push_back(numberField(data.gridValue[x][y]));
    return lines;
}

std::optional<GraphData> decodeOneAxisFile(const std::vector<std::string>& lines) {
    LineReader reader(lines);
    GraphData data;
    const auto title = reader.text();
    if (!title) return std::nullopt;
    data.title = *title;
    // The end of the lines ends the list, so a file with only a title passes.
    while (!reader.atEnd()) {
        // Tested only while a line is left: exactly kMaxItems items are accepted, and one more
        // filled line refuses the whole file instead of being dropped. It also keeps the index
        // below inside the arrays.
        if (data.itemCount == kMaxItems) return std::nullopt;
        const auto fields = reader.take(2);
        if (!fields) return std::nullopt;
        const auto value = numberOf((*fields)[1]);
        if (!value) return std::nullopt;
        data.itemLabel[data.itemCount] = (*fields)[0].text;
        data.itemValue[data.itemCount] = *value;
        // The range only widens, from the 0 it includes to begin with: values 5 and 8 give 0 to 8,
        // values -4 and 3 give -4 to 3.
        data.rangeMax = std::max(data.rangeMax, *value);
        data.rangeMin = std::min(data.rangeMin, *value);
        // Raised last, because until here the count is the index of the item being filled.
        ++data.itemCount;
    }
    return data;
}

std::optional<GraphData> decodeTwoAxisFile(const std::vector<std::string>& lines) {
    LineReader reader(lines);
    GraphData data;
    const auto title = reader.text();
    if (!title) return std::nullopt;
    data.title = *title;

    const auto counts = reader.take(2);
    if (!counts) return std::nullopt;
    const auto xCount = integerOf((*counts)[0]);
    const auto yCount = integerOf((*counts)[1]);
    // The test for a value comes first, since an empty optional must not be dereferenced. The
    // upper bound is what keeps the label and grid indexes below inside their arrays; 0 is a valid
    // count and skips its loops.
    auto inRange = [](const std::optional<int>& count) { return count && *count >= 0 && *count <= kMaxAxisLabels; };
    if (!inRange(xCount) || !inRange(yCount)) return std::nullopt;
    data.xCount = *xCount;
    data.yCount = *yCount;

    for (int x = 0; x < data.xCount; ++x) {
        const auto label = reader.text();
        if (!label) return std::nullopt;
        data.xLabel[x] = *label;
    }
    for (int y = 0; y < data.yCount; ++y) {
        const auto label = reader.text();
        if (!label) return std::nullopt;
        data.yLabel[y] = *label;
    }
    for (int x = 0; x < data.xCount; ++x)
        for (int y = 0; y < data.yCount; ++y) {
            // Too few values end here with nothing, so a table is never returned half filled.
            const auto value = reader.number();
            if (!value) return std::nullopt;
            data.gridValue[x][y] = *value;
        }
    // Lines after the last value are not read, whatever they hold.
    return data;
}

namespace {

std::optional<GraphData> readGraphFile(const platform::FileSystem& files, std::string_view name,
                                       std::optional<GraphData> (*decode)(const std::vector<std::string>&)) {
    const std::optional<std::vector<std::string>> lines = files.readLines(name, kLargestGraphFile);
    // Only the size limit gives an empty result here; a file that cannot be read throws past this
    // function. The caller gets the same nothing for a file too large and for one that does not
    // decode.
    if (!lines) return std::nullopt;
    return decode(*lines);
}

}  // namespace

std::optional<GraphData> readOneAxisFile(const platform::FileSystem& files, std::string_view name) {
    return readGraphFile(files, name, decodeOneAxisFile);
}

std::optional<GraphData> readTwoAxisFile(const platform::FileSystem& files, std::string_view name) {
    return readGraphFile(files, name, decodeTwoAxisFile);
}

}  // namespace veldris::formats
