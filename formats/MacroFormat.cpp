// The macro file's records: the key-to-record mapping, their bytes, and reading and writing one.
#include "formats/MacroFormat.h"

#include <algorithm>

#include "platform/DeviceError.h"

namespace veldris::formats {

int macroRecordForKey(unsigned char code) {
    // Each letter row of the keyboard is an unbroken run of scan codes, so one subtraction per row
    // is enough: A is 30 and gives 11, Z is 44 and gives 20.
    if (code >= 16 && code <= 25) return code - 16 + 1;
    if (code >= 30 && code <= 38) return code - 30 + 11;
    if (code >= 44 && code <= 50) return code - 44 + 20;
    return kUnboundMacroRecord;
}

// Records count from 1, so record 27 starts at 26 * 75 = 1950. A record of 0 would wrap to a huge
// offset in the unsigned cast.
std::uintmax_t macroRecordOffset(int record) { return static_cast<std::uintmax_t>(record - 1) * kMacroRecordLength; }

std::string decodeMacroRecord(std::span<const std::uint8_t> stored) {
    std::string record(kMacroRecordLength, '\0');
    std::copy_n(stored.begin(), std::min<std::size_t>(stored.size(), kMacroRecordLength), record.begin());
    return record;
}

std::string encodeMacroRecord(std::string_view line) {
    // A line of 75 bytes or more leaves no zero in the record, so there the record's length ends
    // the macro.
    std::string record(line.substr(0, kMacroRecordLength));
    record.resize(kMacroRecordLength, '\0');
    return record;
}

std::string readMacroRecord(const platform::FileSystem& files, int record) {
    try {
        return decodeMacroRecord(files.readPart(kMacroFileName, macroRecordOffset(record), kMacroRecordLength));
    } catch (const platform::DeviceError&) {
        return decodeMacroRecord({});
    }
}

void writeMacroRecord(platform::FileSystem& files, int record, std::string_view line) {
    // The encoded record is always full length, so nothing of a longer old macro remains behind a
    // shorter new one.
    files.openRecordFile(kMacroFileName, kMacroRecordLength).write(record, encodeMacroRecord(line));
}

}  // namespace veldris::formats
