// Reading and replacing whole files by host path.
#include "host/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileBytesError("cannot read " + file.string() + ": " + reason(errno));
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw FileBytesError("cannot read " + file.string() + ": " + reason(error));
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    ReplacingFile out(file);
    out.write(bytes);
    out.keep();
}

ReplacingFile::ReplacingFile(std::filesystem::path file) : file_(std::move(file)) {
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    temporary_ = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        temporary_.clear();
        throw FileBytesError("cannot write " + file_.string() + ": " + reason(errno));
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
    throw FileBytesError("cannot write " + file_.string() + ": " + reason(error));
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
        done += static_cast<std::size_t>(put);
    }
}

void ReplacingFile::keep() {
    if (fd_ < 0) fail(EBADF);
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
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw FileBytesError("cannot read " + file.string() + ": " + reason(errno));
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
