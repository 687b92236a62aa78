#pragma once
// The graph data files: ".2AX" holds one-axis data (a title line, then one line of label and
// value per item), ".3AX" two-axis data (title, the two counts, the X-axis labels, the Y-axis
// labels, then the values of the table row by row, one to a line). Both directions as pure
// functions on the lines of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/GraphData.h"
#include "platform/FileSystem.h"

namespace veldris::formats {

std::vector<std::string> encodeOneAxisFile(const GraphData& data);
std::vector<std::string> encodeTwoAxisFile(const GraphData& data);

// The one-axis data of a file: title, items and their range (which always includes 0). Nothing
// when the file is empty, has a line that is not a label and a value, or more than 20 items.
std::optional<GraphData> decodeOneAxisFile(const std::vector<std::string>& lines);
// The two-axis data of a file: title, counts, labels and values. Nothing when a line is missing
// or not what its place asks for, or a count is outside 0-20; lines after the last value are
// not read.
std::optional<GraphData> decodeTwoAxisFile(const std::vector<std::string>& lines);

// Far more than the largest graph file a text editor could make sense of; a larger file is
// not read at all.
constexpr std::size_t kLargestGraphFile = 64 * 1024;

// The data of the file `name`: nothing when it is larger than kLargestGraphFile or does not hold
// such data. Throws DeviceError when it is missing or cannot be read.
std::optional<GraphData> readOneAxisFile(const platform::FileSystem& files, std::string_view name);
std::optional<GraphData> readTwoAxisFile(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
