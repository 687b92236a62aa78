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
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw FileBytesError("cannot write " + file.string() + ": " + reason(errno));
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        if (platform::saveStepFails(platform::SaveStep::Write)) {
            // Half the bytes reach the file before the disk is full.
            [[maybe_unused]] const ssize_t half = ::write(fd, bytes.data() + done, (bytes.size() - done) / 2);
            error = ENOSPC;
            break;
        }
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    // New files get the permissions an ordinary create would give them.
    if (error == 0) {
        if (::fchmod(fd, 0666 & ~creationMask()) != 0) error = errno;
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
        throw FileBytesError("cannot write " + file.string() + ": " + reason(error));
    }
}

}  // namespace veldris::host
