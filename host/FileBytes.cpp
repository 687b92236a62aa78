// Reading and replacing files by host path.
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

std::string reason(int error) { return std::strerror(error); }

// The file-creation mask, read once: reading it means setting it for a moment, which threads
// that write files at the same time must not see.
mode_t creationMask() {
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}

[[noreturn]] void failRead(const std::filesystem::path& file, const std::string& why) {
    throw FileBytesError("cannot read " + file.string() + ": " + why);
}

std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a file";
}

// Opens a regular file (or a link to one) for reading. A pipe would wait for a writer, a
// device might act on being opened: what is no file is refused before it is opened.
int openRegular(const std::filesystem::path& file, struct stat& info) {
    if (::stat(file.c_str(), &info) != 0) failRead(file, reason(errno));
    if (!S_ISREG(info.st_mode)) failRead(file, notAFile(info.st_mode));
    // Without waiting, should something else have been put there since the look.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) failRead(file, reason(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        failRead(file, S_ISREG(info.st_mode) ? reason(error) : notAFile(info.st_mode));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Closes the descriptor when the scope ends.
struct Closer {
    int fd;
    ~Closer() {
        if (fd >= 0) ::close(fd);
    }
};

std::vector<std::uint8_t> readUpTo(const std::filesystem::path& file, std::size_t limit) {
    struct stat info {};
    const Closer closer{openRegular(file, info)};
    const int fd = closer.fd;
    const std::string tooLong = "it is longer than " + std::to_string(limit) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > limit) failRead(file, tooLong);
    const std::size_t most = limit + 1;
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
    if (bytes.size() > limit) failRead(file, tooLong);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file, std::size_t limit) {
    return readUpTo(file, limit);
}

std::string unreadableFileReason(const std::filesystem::path& file) {
    try {
        const FileReader opened(file);
    } catch (const FileBytesError& failure) {
        return failure.what();
    }
    return {};
}

void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    ReplacingFile out(file);
    out.write(bytes);
    out.keep();
}

ReplacingFile::ReplacingFile(std::filesystem::path file) : shown_(file.string()), file_(std::move(file)) {
    // Through a link to where it leads: the file there is replaced, the link is left standing.
    std::error_code unresolved;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file_, unresolved))) {
        std::filesystem::path target = std::filesystem::canonical(file_, unresolved);
        if (!unresolved) file_ = std::move(target);
    }
    // A pipe, a terminal or a device takes the bytes as they come: renaming a file over it would
    // put a plain file in its place (and, as root, in place of the machine's own devices).
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) throw FileBytesError("cannot write " + shown_ + ": it is a folder");
        fd_ = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) throw FileBytesError("cannot write " + shown_ + ": " + reason(errno));
        return;
    }
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    temporary_ = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        temporary_.clear();
        throw FileBytesError("cannot write " + shown_ + ": " + reason(errno));
    }
}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::fail(int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileBytesError("cannot write " + shown_ + ": " + reason(error));
}

void ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) fail(EBADF);
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (platform::saveStepFails(platform::SaveStep::Write)) {
            // Half the bytes reach the file before the disk is full.
            [[maybe_unused]] const ssize_t half = ::write(fd_, bytes.data() + done, (bytes.size() - done) / 2);
            fail(ENOSPC);
        }
        const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (put == 0) fail(ENOSPC);
        done += static_cast<std::size_t>(put);
    }
}

void ReplacingFile::keep() {
    if (fd_ < 0) fail(EBADF);
    if (temporary_.empty()) {
        // Written in place: what it took is there; a late failure is still told.
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) fail(errno);
        return;
    }
    // New files get the permissions an ordinary create would give them.
    if (::fchmod(fd_, 0666 & ~creationMask()) != 0) fail(errno);
    // The bytes reach the disk before the rename: after a crash the name holds the old file
    // or the whole new one.
    if (platform::saveStepFails(platform::SaveStep::Sync)) fail(ENOSPC);
    if (::fsync(fd_) != 0) fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) fail(errno);
    if (platform::saveStepFails(platform::SaveStep::Rename)) fail(ENOSPC);
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) fail(errno);
    temporary_.clear();
}

FileReader::FileReader(const std::filesystem::path& file) : file_(file) {
    struct stat info {};
    fd_ = openRegular(file, info);
}

FileReader::~FileReader() { ::close(fd_); }

std::size_t FileReader::read(std::uint8_t* into, std::size_t most) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, most);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileBytesError("cannot read " + file_.string() + ": " + reason(errno));
    }
}

}  // namespace veldris::host
