// Both directions of the part-image format, on bytes in memory.
#include "formats/PartImageFormat.h"

#include <algorithm>

namespace veldris::formats {

namespace {

// Bit 7 is the leftmost pixel of its byte: x = 10 is in byte 1, shifted down by 5.
bool lit(const platform::BlockImage& strip, int x, int y) { return (strip.row(y)[x >> 3] >> (7 - (x & 7))) & 1; }

void appendWord(std::vector<std::uint8_t>& bytes, int value) {
    const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// The cast through int16_t brings the sign back, so FE FF reads as -2. The caller makes sure that
// two bytes stand at `at`.
int wordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

}  // namespace

PartImage scanPartImage(const platform::BlockImage& strip, int width) {
    PartImage image{width, strip.height(), {}};
    const int stripWidth = strip.bitWidth();
    for (int y = 0; y < strip.height(); ++y) {
        const std::uint8_t* row = strip.row(y);
        int x = 0;
        // `width` limits only where a run may start; the strip's own width limits how far it may
        // go.
        while (x < width && x < stripWidth) {
            if (!lit(strip, x, y)) {
                // Whole bytes of paper are passed over at once.
                x = (x & 7) == 0 && row[x >> 3] == 0 ? x + 8 : x + 1;
                continue;
            }
            const int start = x;
            while (x < stripWidth && lit(strip, x, y)) x = (x & 7) == 0 && row[x >> 3] == 0xFF ? x + 8 : x + 1;
            // A step over a whole lit byte can pass the strip's edge when its width is no multiple
            // of 8: with 12 pixels, x goes from 8 to 16 and is cut back to 12.
            image.runs.push_back({start, y, std::min(x, stripWidth)});
            // The scan goes on after the unlit pixel that ended the run.
            ++x;
        }
    }
    return image;
}

std::vector<std::uint8_t> encodePartImage(const PartImage& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(kPartRecordBytes) * (image.runs.size() + 1));
    appendWord(bytes, image.width);
    appendWord(bytes, image.height);
    // The filler word makes the header as long as a run, so that record n starts at n *
    // kPartRecordBytes.
    appendWord(bytes, 0);
    for (const PartRun& run : image.runs) {
        appendWord(bytes, run.start);
        appendWord(bytes, run.row);
        appendWord(bytes, run.end);
    }
    return bytes;
}

std::optional<PartImage> decodePartImage(std::span<const std::uint8_t> bytes) {
    // The division drops a partial last record: 20 bytes are 3 records, and 2 bytes are ignored.
    // At least one whole record is needed before the header words can be read.
    const std::size_t records = bytes.size() / kPartRecordBytes;
    if (records < 1) return std::nullopt;
    PartImage image{wordAt(bytes, 0), wordAt(bytes, 2), {}};
    if (image.width < 1 || image.height < 1) return std::nullopt;
    image.runs.reserve(records - 1);
    for (std::size_t record = 1; record < records; ++record) {
        const std::size_t at = record * kPartRecordBytes;
        // Runs are passed on as stored, without comparing them with the header. An end beyond the
        // width is normal, since scanPartImage follows a run past the rectangle's right edge.
        image.runs.push_back({wordAt(bytes, at), wordAt(bytes, at + 2), wordAt(bytes, at + 4)});
    }
    return image;
}

PartImageRead readPartImage(const platform::FileSystem& files, std::string_view name) {
    const std::optional<std::vector<std::uint8_t>> bytes = files.readWholeUpTo(name, kLargestPartImageFile);
    // The flag keeps a file refused for its length apart from one that was read but held no part
    // image.
    if (!bytes) return {std::nullopt, true};
    return {decodePartImage(*bytes), false};
}

}  // namespace veldris::formats
