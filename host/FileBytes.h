#pragma once
// Whole files for the command-line verbs, which take any host path: read at once, and written
// to a temporary file beside the target that is renamed over it, so a failure leaves nothing
// half written. Only regular files are read: a pipe, a device or a folder is refused without
// being opened, so nothing waits on it. What stands at an output path and is no regular file
// (a pipe, /dev/stdout, a device) is written in place, never renamed over.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "formats/PartImageFormat.h"
#include "formats/PictureFormat.h"

namespace veldris::host {

class FileBytesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most the verbs read of a file of each kind: what the format can hold.
constexpr std::size_t kLargestPictureInput = formats::kPictureFileBytes;
constexpr std::size_t kLargestPartImageInput = formats::kLargestPartImageFile;
// The largest image read (32 megapixels) at 16 bits of grey and alpha a pixel, its rows' filter
// bytes and the compressor's stored blocks.
constexpr std::size_t kLargestPngInput = 260u * 1024 * 1024;
// A key script types some keys a byte; far more than any session.
constexpr std::size_t kLargestKeyScript = 16u * 1024 * 1024;

// All throw FileBytesError naming the file and the system's reason. The limited form refuses a
// file longer than `limit` bytes ("is longer than ... bytes") having read no more than that.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file);
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file, std::size_t limit);
// A link at the path is followed: the file it leads to is replaced and the link stays.
void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace veldris::host
