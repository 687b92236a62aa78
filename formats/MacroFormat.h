#pragma once
// VELDRIS.MAC: one 75-byte record per Alt-letter key, in keyboard order, numbered from 1, no
// header. A macro ends at its first byte 0; a record the file does not reach, or reaches only in
// part, holds zero bytes where the file has none.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace veldris::formats {

constexpr int kMacroRecordLength = 75;
constexpr int kMacroRecords = 26;  // Alt+A .. Alt+Z; record 27 is read for every other key
constexpr int kUnboundMacroRecord = 27;
inline constexpr const char* kMacroFileName = "VELDRIS.MAC";

// The record of the key whose last character, taken as a scan code, is `code`:
// Q..P 1-10, A..L 11-19, Z..M 20-26, anything else 27.
int macroRecordForKey(unsigned char code);

// Where record `record` starts in the file.
std::uintmax_t macroRecordOffset(int record);

// The 75 bytes of a record from what the file holds of it (possibly nothing): the missing
// bytes are zeros.
std::string decodeMacroRecord(std::span<const std::uint8_t> stored);
// The 75 bytes written for an edit line: cut to the record, padded with zeros.
std::string encodeMacroRecord(std::string_view line);

// Reads a record, opening the file for reading only. A missing file, or one that cannot be read
// (a folder in its place, no read permission), holds only empty macros: reading never stops
// the program and never changes the file.
std::string readMacroRecord(const platform::FileSystem& files, int record);
// Writes one record in its place; the rest of the file stays as it is. Failures are DeviceErrors.
void writeMacroRecord(platform::FileSystem& files, int record, std::string_view line);

}  // namespace veldris::formats
