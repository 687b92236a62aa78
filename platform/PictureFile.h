#pragma once
// The picture file: a 7-byte header (0xFD, segment, offset, length, little-endian words)
// and the 16,384-byte video-memory image.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ScreenDevice.h"

namespace veldris::platform {

constexpr int kPictureHeaderBytes = 7;
constexpr int kPictureFileBytes = kPictureHeaderBytes + kVideoMemoryBytes;  // 16,391

std::vector<std::uint8_t> encodePictureFile(const VideoImage& image);

}  // namespace veldris::platform
