#pragma once
// Files for the command-line verbs, which take any host path: read whole or a piece at a time,
// and written to a temporary file beside the target that is renamed over it, so a failure
// leaves nothing half written. Only regular files are read: a pipe, a device or a folder is
// refused without being opened, so nothing waits on it. What stands at an output path and is
// no regular file (a pipe, /dev/stdout, a device) is written in place, never renamed over; a
// link at an output path is followed, and the file it leads to replaced.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/PartImageFormat.h"
#include "formats/PictureFormat.h"
#include "platform/FileCalls.h"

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

// Both throw FileBytesError naming the file and the system's reason. A file longer than `limit`
// bytes is refused ("is longer than ... bytes") having read no more than one byte past that.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file, std::size_t limit);
void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// Why the file cannot be read ("cannot read FILE: it is a pipe, not a file"), or "" when it can.
std::string unreadableFileReason(const std::filesystem::path& file);

// A file written a piece at a time into a temporary file beside it, which takes its name only
// when it is kept: until then, and if it never is, the old file stands as it was. A pipe or a
// device at the path is written in place as the pieces come.
class ReplacingFile {
public:
    // Throws FileBytesError when the temporary file cannot be made.
    explicit ReplacingFile(std::filesystem::path file);
    ~ReplacingFile();  // a file not kept is removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Both throw FileBytesError; after a failure the file can only be dropped.
    void write(std::span<const std::uint8_t> bytes);
    // The bytes reach the disk and the file takes its name.
    void keep();

private:
    [[noreturn]] void fail(int error);

    std::string shown_;  // the path as it was given, for the messages
    std::filesystem::path file_;
    std::string temporary_;  // empty when written in place
    platform::Descriptor fd_;
};

// A file's bytes a piece at a time, for the verbs' inputs of any length.
class FileReader {
public:
    // Throws FileBytesError when the file cannot be opened or is no regular file.
    explicit FileReader(const std::filesystem::path& file);
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Up to `most` bytes; 0 at the end. Throws FileBytesError.
    std::size_t read(std::uint8_t* into, std::size_t most);

private:
    std::filesystem::path file_;
    platform::Descriptor fd_;
};

}  // namespace veldris::host
