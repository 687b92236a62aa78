#pragma once
// Part-image files (".CGA"): a rectangle of the picture as runs of lit pixels, in 6-byte records
// of three little-endian 16-bit signed words. Record 1 holds the rectangle's width and height
// (its third word means nothing); every further record is one run: its first x, its row and the
// x just after it, all counted from the rectangle's top-left corner.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/BlockImage.h"
#include "platform/FileSystem.h"

namespace veldris::formats {

constexpr int kPartRecordBytes = 6;
// A part image of the whole screen holds at most a run for every other pixel of its 200 rows of
// 640: a file with more records than that holds no part image the program could have written.
constexpr std::size_t kMostPartRuns = 200 * 640 / 2;
constexpr std::size_t kLargestPartImageFile = kPartRecordBytes * (1 + kMostPartRuns);  // 384,006 bytes

struct PartRun {
    int start;  // first lit pixel
    int row;
    int end;  // first pixel after the run
    bool operator==(const PartRun&) const = default;
};

struct PartImage {
    int width = 0;
    int height = 0;
    std::vector<PartRun> runs;  // rows top to bottom, left to right in each row
    bool operator==(const PartImage&) const = default;
};

// The runs of a rectangle `width` pixels wide whose left edge is column 0 of `strip`; the strip
// reaches on to the screen's right edge, because a run that starts inside the rectangle goes on
// while its pixels are lit. Every row of the strip is a row of the rectangle.
PartImage scanPartImage(const platform::BlockImage& strip, int width);

std::vector<std::uint8_t> encodePartImage(const PartImage& image);

// The file's records; a partial last record is ignored. Nothing when the file is shorter than
// its header or the header gives no area (a width or height below 1): such a file draws nothing.
std::optional<PartImage> decodePartImage(std::span<const std::uint8_t> bytes);

// What the file `name` holds: its part image, or none; a file longer than kLargestPartImageFile
// is not read and holds none, `tooLong`. Throws DeviceError when the file is missing or cannot
// be read.
struct PartImageRead {
    std::optional<PartImage> image;
    bool tooLong = false;
};
PartImageRead readPartImage(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
