#include "formats/PictureFormat.h"

#include <algorithm>

namespace veldris::formats {

std::vector<std::uint8_t> encodePictureFile(const platform::VideoImage& image) {
    constexpr std::uint16_t kDisplaySegment = 0xB800;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kPictureFileBytes);
    auto word = [&](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    bytes.push_back(0xFD);
    word(kDisplaySegment);
    word(0);
    word(static_cast<std::uint16_t>(platform::kVideoMemoryBytes));
    bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
}

std::optional<std::span<const std::uint8_t>> decodePictureFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != static_cast<std::size_t>(kPictureFileBytes)) return std::nullopt;
    // The image goes to the start of the video memory whatever segment and offset the header names.
    return bytes.subspan(kPictureHeaderBytes);
}

PictureRead readPictureFile(const platform::FileSystem& files, std::string_view name) {
    // One byte past a picture's length tells a longer file from a picture.
    const std::vector<std::uint8_t> bytes = files.readPart(name, 0, kPictureFileBytes + 1);
    PictureRead read;
    const std::size_t headLength = std::min<std::size_t>(bytes.size(), kPictureHeaderBytes);
    read.head.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headLength));
    read.length = bytes.size();
    // How much longer it is: at least what was read, should it have shrunk since.
    if (bytes.size() > static_cast<std::size_t>(kPictureFileBytes))
        read.length = std::max<std::uintmax_t>(files.fileLength(name).value_or(0), bytes.size());
    read.fault = pictureFault(read.length, read.head);
    if (const auto image = decodePictureFile(bytes)) {
        read.image.emplace();
        std::copy(image->begin(), image->end(), read.image->begin());
    }
    return read;
}

PictureFault pictureFault(std::uintmax_t length, std::span<const std::uint8_t> head) {
    constexpr std::uint8_t kKindMark = 0xFD;
    if (length == static_cast<std::uintmax_t>(kPictureFileBytes)) return PictureFault::None;
    if (head.empty() || head.front() == kKindMark) return PictureFault::Length;
    return PictureFault::Header;
}

}  // namespace veldris::formats
