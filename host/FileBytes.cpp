// Reading and replacing whole files by host path.
#include "host/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/FaultInjection.h"

namespace veldris::host {

namespace {

constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

std::string reason(int error) { return std::strerror(error); }

[[noreturn]] void failRead(const std::filesystem::path& file, const std::string& why) {
    throw FileBytesError("cannot read " + file.string() + ": " + why);
}

std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a file";
}

// Closes the descriptor when the scope ends.
struct Closer {
    int fd;
    ~Closer() {
        if (fd >= 0) ::close(fd);
    }
};

std::vector<std::uint8_t> readUpTo(const std::filesystem::path& file, std::size_t limit) {
    // A pipe would wait for a writer, a device might act on being opened: only a file is opened.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) failRead(file, reason(errno));
    if (!S_ISREG(info.st_mode)) failRead(file, notAFile(info.st_mode));
    const Closer closer{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    const int fd = closer.fd;
    if (fd < 0) failRead(file, reason(errno));
    if (::fstat(fd, &info) != 0) failRead(file, reason(errno));
    if (!S_ISREG(info.st_mode)) failRead(file, notAFile(info.st_mode));
    if (limit != kNoLimit && static_cast<std::uintmax_t>(info.st_size) > limit)
        failRead(file, "it is longer than " + std::to_string(limit) + " bytes");
    const std::size_t most = limit == kNoLimit ? limit : limit + 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), most));
    std::uint8_t buffer[65536];
    while (bytes.size() < most) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, most - bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            failRead(file, reason(errno));
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    // It grew while it was read.
    if (bytes.size() > limit) failRead(file, "it is longer than " + std::to_string(limit) + " bytes");
    return bytes;
}

// Every byte, or the error number of the write that failed.
int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (platform::saveStepFails(platform::SaveStep::Write)) {
            // Half the bytes reach the file before the disk is full.
            [[maybe_unused]] const ssize_t half = ::write(fd, bytes.data() + done, (bytes.size() - done) / 2);
            return ENOSPC;
        }
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return ENOSPC;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// A pipe, a terminal or a device takes the bytes as they come: renaming a file over it would
// put a plain file in its place (and, as root, in place of the machine's own devices).
void writeInPlace(const std::filesystem::path& file, const std::string& shown, std::span<const std::uint8_t> bytes,
                  mode_t mode) {
    if (S_ISDIR(mode)) throw FileBytesError("cannot write " + shown + ": it is a folder");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw FileBytesError("cannot write " + shown + ": " + reason(errno));
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) throw FileBytesError("cannot write " + shown + ": " + reason(error));
}

}  // namespace

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file) { return readUpTo(file, kNoLimit); }

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file, std::size_t limit) {
    return readUpTo(file, limit);
}

void writeFileBytes(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes) {
    // Through a link to where it leads: the file there is replaced, the link is left standing.
    std::filesystem::path file = requested;
    std::error_code unresolved;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(requested, unresolved))) {
        const std::filesystem::path target = std::filesystem::canonical(requested, unresolved);
        if (!unresolved) file = target;
    }
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        writeInPlace(file, requested.string(), bytes, info.st_mode);
        return;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw FileBytesError("cannot write " + requested.string() + ": " + reason(errno));
    int error = writeAll(fd, bytes);
    // New files get the permissions an ordinary create would give them.
    if (error == 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) error = errno;
    }
    // The bytes reach the disk before the rename: after a crash the name holds the old file
    // or the whole new one.
    if (error == 0 && platform::saveStepFails(platform::SaveStep::Sync)) error = ENOSPC;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && platform::saveStepFails(platform::SaveStep::Rename)) error = ENOSPC;
    if (error == 0 && ::rename(pattern.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(pattern.c_str());
        throw FileBytesError("cannot write " + requested.string() + ": " + reason(error));
    }
}

}  // namespace veldris::host
