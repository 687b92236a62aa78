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

std::optional<platform::VideoImage> readPictureFile(const platform::FileSystem& files, std::string_view name) {
    const auto length = files.fileLength(name);
    if (!length || *length != static_cast<std::uintmax_t>(kPictureFileBytes)) return std::nullopt;
    const std::vector<std::uint8_t> bytes = files.readWhole(name);
    const auto image = decodePictureFile(bytes);
    if (!image) return std::nullopt;
    platform::VideoImage video;
    std::copy(image->begin(), image->end(), video.begin());
    return video;
}

}  // namespace veldris::formats
