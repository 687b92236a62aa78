// The job table: start bytes, line headers, margins and the column bytes of each layout.
#include "print/PrintJobs.h"

#include <array>
#include <cstdint>

namespace veldris::print {

namespace {

using platform::BlockImage;

constexpr int kTopRow = 8;  // screen row of the drawing area's first row

struct JobTable {
    std::string_view start;
    std::string_view header;  // bit-image command with its column count
    int marginBytes;          // zero bytes that move the picture in from the paper's edge
    int first;                // screen row (portrait, oversize) or column (landscape) of line 0
    int step;                 // rows or columns a line covers
    int lines;
    int steps;  // pixel steps per line: 640 across a portrait line, 192 along a landscape one
    ProgressImage image;
};

// Indexed by pins (9, 24) times layout (portrait, oversize, landscape).
constexpr std::array<JobTable, 6> kJobs{{
    {"\x1b\x32\x1b\x41\x08", "\x1b\x2a\x01\x20\x03", 160, 8, 8, 24, 640, ProgressImage::Band8},
    {"\x1b\x41\x04", "\x1b\x2a\x03\x80\x07", 0, 8, 2, 96, 640, ProgressImage::Band2},
    {"\x1b\x41\x08", "\x1b\x2a\x01\x60\x03", 96, 0, 8, 80, 192, ProgressImage::Column},
    {"\x1b\x41\x08", "\x1b\x2a\x21\x20\x03", 480, 8, 8, 24, 640, ProgressImage::Band8},
    {"\x1b\x33\x12", "\x1b\x2a\x27\x50\x05", 240, 8, 3, 64, 640, ProgressImage::Band3},
    {"\x1b\x41\x08", "\x1b\x2a\x21\x60\x03", 288, 0, 8, 80, 192, ProgressImage::Column},
}};

const JobTable& tableOf(JobKind kind) {
    const int pins = kind.pins == formats::Pins::Nine ? 0 : 1;
    return kJobs[static_cast<std::size_t>(pins * 3 + static_cast<int>(kind.layout))];
}

// The 8 pixels of one screen row from column 8 * byteColumn on, leftmost in bit 7; rows and
// columns outside the image read as paper.
std::uint8_t rowByte(const BlockImage& area, int screenY, int byteColumn) {
    const int row = screenY - kTopRow;
    if (row < 0 || row >= area.height() || byteColumn < 0 || byteColumn >= area.rowBytes()) return 0;
    return area.row(row)[byteColumn];
}

bool ink(const BlockImage& area, int x, int screenY) { return (rowByte(area, screenY, x >> 3) >> (7 - (x & 7))) & 1; }

// The 8 pixels of column x from screen row y down, the top one in bit 7.
std::uint8_t columnByte(const BlockImage& area, int x, int y) {
    std::uint8_t value = 0;
    for (int i = 0; i < 8; ++i)
        if (ink(area, x, y + i)) value |= static_cast<std::uint8_t>(0x80 >> i);
    return value;
}

// The nine-pin head cannot take 13 in a bit image; the nearest value is printed in its place.
char nineByte(std::uint8_t value) { return static_cast<char>(value == 13 ? 12 : value); }

// On 24 pins each of 8 pixels (bit 7 first) fills three adjacent pins.
struct ThreePins {
    char a, b, c;
};

constexpr std::array<ThreePins, 256> makeSpread24() {
    std::array<ThreePins, 256> table{};
    for (int value = 0; value < 256; ++value) {
        std::uint32_t pins = 0;
        for (int i = 0; i < 8; ++i)
            if (value & (0x80 >> i)) pins |= 7u << (21 - 3 * i);
        table[static_cast<std::size_t>(value)] = {static_cast<char>(pins >> 16), static_cast<char>(pins >> 8),
                                                  static_cast<char>(pins)};
    }
    return table;
}
constexpr std::array<ThreePins, 256> kSpread24 = makeSpread24();

void appendThree(std::string& line, const ThreePins& pins, int times) {
    for (int k = 0; k < times; ++k) {
        line += pins.a;
        line += pins.b;
        line += pins.c;
    }
}

void appendColumns(std::string& line, JobKind kind, const BlockImage& area, int at) {
    const bool nine = kind.pins == formats::Pins::Nine;
    switch (kind.layout) {
        case Layout::Portrait:
            for (int x = 0; x < 640; ++x) {
                const std::uint8_t value = columnByte(area, x, at);
                if (nine)
                    line += nineByte(value);
                else
                    appendThree(line, kSpread24[value], 1);
            }
            break;
        case Layout::Oversize:
            for (int x = 0; x < 640; ++x) {
                if (nine) {
                    // Each of the two rows fills two pins; the column is struck three times.
                    const char value = static_cast<char>((ink(area, x, at) ? 0xC0 : 0) |
                                                         (ink(area, x, at + 1) ? 0x30 : 0));
                    line.append(3, value);
                } else {
                    // Each of the three rows fills six pins; the column is struck twice.
                    std::uint32_t pins = 0;
                    for (int i = 0; i < 3; ++i)
                        if (ink(area, x, at + i)) pins |= 0x3Fu << (18 - 6 * i);
                    appendThree(line,
                                {static_cast<char>(pins >> 16), static_cast<char>(pins >> 8), static_cast<char>(pins)},
                                2);
                }
            }
            break;
        case Layout::Landscape:
            // Bottom row first: the picture comes out turned, its bottom edge at the paper's left.
            for (int y = 199; y >= kTopRow; --y) {
                const std::uint8_t value = rowByte(area, y, at >> 3);
                if (nine)
                    line.append(4, nineByte(value));
                else
                    appendThree(line, kSpread24[value], 4);
            }
            break;
    }
}

}  // namespace

formats::Pins printerPins(std::string_view settingsRecord) {
    return !settingsRecord.empty() && settingsRecord[0] == '9' ? formats::Pins::Nine : formats::Pins::TwentyFour;
}

std::string_view jobStart(JobKind kind) { return tableOf(kind).start; }

int lineCount(JobKind kind) { return tableOf(kind).lines; }

int lineSteps(JobKind kind) { return tableOf(kind).steps; }

ProgressBand progressBand(JobKind kind, int line) {
    const JobTable& table = tableOf(kind);
    const int at = table.first + line * table.step;
    if (kind.layout == Layout::Landscape) return {at, kTopRow, table.image};
    return {0, at, table.image};
}

std::string jobLine(JobKind kind, const BlockImage& drawingArea, int line) {
    const JobTable& table = tableOf(kind);
    std::string bytes;
    bytes.reserve(table.header.size() + static_cast<std::size_t>(table.marginBytes) + 12u * 640u);
    bytes += table.header;
    bytes.append(static_cast<std::size_t>(table.marginBytes), '\0');
    appendColumns(bytes, kind, drawingArea, table.first + line * table.step);
    return bytes;
}

std::string jobBytes(JobKind kind, const BlockImage& drawingArea) {
    std::string bytes(jobStart(kind));
    for (int line = 0; line < lineCount(kind); ++line) {
        bytes += jobLine(kind, drawingArea, line);
        bytes += "\r\n";
    }
    bytes += kJobEnd;
    return bytes;
}

}  // namespace veldris::print
