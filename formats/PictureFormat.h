#pragma once
// The picture file: a 7-byte header (0xFD, segment, offset, length, little-endian words)
// and the 16,384-byte video-memory image.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScreenDevice.h"

namespace veldris::formats {

constexpr int kPictureHeaderBytes = 7;
constexpr int kPictureFileBytes = kPictureHeaderBytes + platform::kVideoMemoryBytes;  // 16,391

std::vector<std::uint8_t> encodePictureFile(const platform::VideoImage& image);

// The video-memory image of a picture file, or nothing when the bytes are not one: a file is a
// picture exactly when it is 16,391 bytes long; the header bytes are not tested.
std::optional<std::span<const std::uint8_t>> decodePictureFile(std::span<const std::uint8_t> bytes);

// The picture of the file `name`, or nothing when there is no such file or it is not a picture.
// The length is tested first, so that no other file is read whole; testing creates nothing.
// Throws DeviceError when the file cannot be read.
std::optional<platform::VideoImage> readPictureFile(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
