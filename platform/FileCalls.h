#pragma once
// The host's file calls under every file the program reads or replaces: the device layer's
// files of the current folder and the command-line verbs' files by host path both stand on
// them. Each gives back the host's error number (errno) and throws nothing, so that each caller
// tells a failure in its own words.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace veldris::platform {

// Closes a descriptor when the scope ends, whatever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can report a late write failure, so a writer closes explicitly and checks: 0, or
    // -1 with errno set. The descriptor is gone either way.
    int close();

private:
    int fd_;
};

// A regular file (or a link to one) opened for reading. A pipe would wait for a writer and a
// device might act on being opened, so what stands there and is no regular file is refused
// before it is opened; it is opened without waiting all the same, should something else have
// been put there since the look.
struct FileForReading {
    Descriptor file;      // open when `error` is 0 and `info` is a regular file's
    int error = 0;        // the host's error when the path could not be looked at or opened
    struct stat info {};  // the opened file's, or that of the entry there that is no regular file
};
FileForReading openRegularForReading(const std::filesystem::path& path);

// Appends the bytes of a file opened so to `bytes`, up to its end but never more than `most`.
// 0 or errno.
int readUpTo(const FileForReading& opened, std::size_t most, std::vector<std::uint8_t>& bytes);

// Up to `length` bytes from `offset` on into `into`, fewer where the file ends; `got` says how
// many. 0 or errno.
int readAt(int fd, void* into, std::size_t length, off_t offset, std::size_t& got);

// All of `bytes`, at the descriptor's position or, where `offset` is given, from there on.
// 0 or errno (ENOSPC for a write that takes nothing). A write the tests fail (SaveStep::Write)
// puts half the bytes first, as onto a disk that fills up.
int writeAll(int fd, std::span<const std::uint8_t> bytes, std::optional<off_t> offset = std::nullopt);

// The last steps of replacing `target` by the temporary file `temporaryPath`, written whole:
// its bytes reach the disk before it is closed and takes the target's name, so that after a
// crash the name holds the old file or the whole new one. 0 or errno (ENOSPC for a flush or a
// rename the tests fail); removing the temporary file after a failure is the caller's.
int commitReplacement(Descriptor& temporary, const std::filesystem::path& temporaryPath,
                      const std::filesystem::path& target);

// The permissions an ordinary create gives a new file: 0666 less the file-creation mask. The
// mask is read once, since reading it means setting it for a moment, which threads that write
// files at the same time must not see.
mode_t newFileMode();

}  // namespace veldris::platform
