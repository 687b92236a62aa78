// Both directions of the pattern file, as pure functions on its bytes.
#include "formats/PatternFormat.h"

namespace veldris::formats {

PatternTable decodePatternFile(std::span<const std::uint8_t> bytes) {
    PatternTable table;
    for (std::size_t record = 0; record < table.size(); ++record) {
        std::string& slot = table[record];
        slot.assign(kPatternRecordLength, '\0');
        const std::size_t start = record * kPatternRecordLength;
        for (std::size_t i = 0; i < static_cast<std::size_t>(kPatternRecordLength) && start + i < bytes.size(); ++i)
            slot[i] = static_cast<char>(bytes[start + i]);
    }
    return table;
}

std::vector<std::uint8_t> encodePatternFile(const PatternTable& table) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(kPatternRecords * kPatternRecordLength));
    for (std::string record : table) {
        record.resize(kPatternRecordLength, ' ');
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::optional<PatternTable> readPatternFile(const platform::FileSystem& files, std::string_view name) {
    // Missing, or no file at all (a folder, a pipe): there is no table to read, and writing one
    // there will say why it cannot be done.
    if (!files.fileLength(name)) return std::nullopt;
    // The records alone: whatever follows them is never looked at, however long it is.
    return decodePatternFile(files.readPart(name, 0, kPatternFileBytes));
}

}  // namespace veldris::formats
