#pragma once
// Files for the command-line verbs, which take any host path: read whole or a piece at a time,
// and written to a temporary file beside the target that is renamed over it, so a failure
// leaves nothing half written.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldris::host {

class FileBytesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both throw FileBytesError naming the file and the system's reason.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// A file written a piece at a time into a temporary file beside it, which takes its name only
// when it is kept: until then, and if it never is, the old file stands as it was.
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

    std::filesystem::path file_;
    std::string temporary_;
    int fd_ = -1;
};

// A file's bytes a piece at a time, for the verbs' inputs of any length.
class FileReader {
public:
    // Throws FileBytesError when the file cannot be opened.
    explicit FileReader(const std::filesystem::path& file);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Up to `most` bytes; 0 at the end. Throws FileBytesError.
    std::size_t read(std::uint8_t* into, std::size_t most);

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace veldris::host
