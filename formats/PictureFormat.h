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

// Why a file of `length` bytes that begins with `head` is not a picture file: its length, when
// it begins with the picture's kind mark 0xFD or holds no byte at all; its header, when it
// begins with anything else. None for the picture's length, whatever the header holds.
enum class PictureFault { None, Length, Header };
PictureFault pictureFault(std::uintmax_t length, std::span<const std::uint8_t> head);

// What the file `name` holds: its picture, or why it holds none.
struct PictureRead {
    std::optional<platform::VideoImage> image;
    PictureFault fault = PictureFault::None;  // Length or Header when there is no image
    std::uintmax_t length = 0;
    std::vector<std::uint8_t> head;  // the first bytes, up to a header's worth
};
// Reads no more than one byte past a picture's length, so that no other file is read whole;
// reading creates nothing. Throws DeviceError when the file is missing or cannot be read.
PictureRead readPictureFile(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
