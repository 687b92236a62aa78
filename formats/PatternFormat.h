#pragma once
// VELDRIS.PAT: 21 records of 8 bytes and nothing else. Record 1 is the settings record (seven
// characters of printer type, then the graph frame digit); records 2 to 21 are the fill tiles
// 1 to 20, each eight bytes of pixel rows, top row first, bit 7 the leftmost pixel.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace veldris::formats {

inline constexpr const char* kPatternFileName = "VELDRIS.PAT";
constexpr int kPatternRecordLength = 8;
constexpr int kPatternRecords = 21;
constexpr int kTileCount = kPatternRecords - 1;
constexpr std::size_t kPatternFileBytes = kPatternRecords * kPatternRecordLength;  // 168

// Element 0 the settings record, elements 1..20 the tiles.
using PatternTable = std::array<std::string, kPatternRecords>;

// A file of any length: a record beyond its end reads as eight zero bytes, bytes after the
// last record are not looked at.
PatternTable decodePatternFile(std::span<const std::uint8_t> bytes);

// Exactly 168 bytes: each element cut or padded with blanks to its 8 bytes.
std::vector<std::uint8_t> encodePatternFile(const PatternTable& table);

// The table of the file `name`, opened for reading only: its first 168 bytes, whatever its
// length. Nothing when there is no such file, or what stands there is no file. Throws
// DeviceError when the file is there but cannot be read.
std::optional<PatternTable> readPatternFile(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
