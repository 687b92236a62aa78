// The host's file calls, each retried where a signal cut it short.
#include "platform/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/FaultInjection.h"

namespace veldris::platform {

namespace {

constexpr std::size_t kReadChunk = 65536;

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak; the self-move test above
        // keeps this from closing the one being moved.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// fd_ is -1 before the host's close runs, so the destructor cannot close the same number again
// after the host has given it to another file.
int Descriptor::close() { return ::close(std::exchange(fd_, -1)); }

FileForReading openRegularForReading(const std::filesystem::path& path) {
    FileForReading opened;
    if (::stat(path.c_str(), &opened.info) != 0) {
        opened.error = errno;
        return opened;
    }
    // Returns with error 0 and no descriptor, so a caller must look at info.st_mode as well as
    // error.
    if (!S_ISREG(opened.info.st_mode)) return opened;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0 || ::fstat(file.get(), &opened.info) != 0) {
        opened.error = errno;
        return opened;
    }
    // The entry may have changed between stat and open, so the opened file itself is checked; on
    // refusal the local Descriptor closes it.
    if (!S_ISREG(opened.info.st_mode)) return opened;
    // O_NONBLOCK was only for the open; reads are to wait as usual.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    opened.file = std::move(file);
    return opened;
}

int readUpTo(const FileForReading& opened, std::size_t most, std::vector<std::uint8_t>& bytes) {
    const auto size = static_cast<std::size_t>(std::max<off_t>(opened.info.st_size, 0));
    // The size is only a hint for the reservation. The loop reads until the end or `most`, so a
    // file that has grown since is still read on.
    bytes.reserve(bytes.size() + std::min(size, most));
    std::uint8_t buffer[kReadChunk];
    for (std::size_t done = 0; done < most;) {
        const ssize_t got = ::read(opened.file.get(), buffer, std::min(sizeof buffer, most - done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int readAt(int fd, void* into, std::size_t length, off_t offset, std::size_t& got) {
    auto* const bytes = static_cast<std::uint8_t*>(into);
    got = 0;
    while (got < length) {
        // pread leaves the descriptor's position alone. After a short read the next call goes on
        // at offset + got, and `got` stays valid even when an error is returned.
        const ssize_t read = ::pread(fd, bytes + got, length - got, offset + static_cast<off_t>(got));
        if (read < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    return 0;
}

int writeAll(int fd, std::span<const std::uint8_t> bytes, std::optional<off_t> offset) {
    const auto put = [&](std::size_t done, std::size_t size) {
        const std::uint8_t* from = bytes.data() + done;
        return offset ? ::pwrite(fd, from, size, *offset + static_cast<off_t>(done)) : ::write(fd, from, size);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Asked on every turn of the loop, so a retry or the rest of a short write counts as
        // another step.
        if (saveStepFails(SaveStep::Write)) {
            // Half the bytes reach the file before the disk is full.
            if (put(done, (bytes.size() - done) / 2) < 0) return errno;
            return ENOSPC;
        }
        const ssize_t written = put(done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // Without this a write that takes nothing would repeat forever.
        if (written == 0) return ENOSPC;
        // After 60 of 100 bytes the next turn writes the last 40, from offset + 60 where an offset
        // is given.
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Every failure before the rename leaves the target untouched. The flush must come first, or the
// name could point to bytes not yet on the disk; the explicit close lets a late write error stop
// the rename.
int commitReplacement(Descriptor& temporary, const std::filesystem::path& temporaryPath,
                      const std::filesystem::path& target) {
    if (saveStepFails(SaveStep::Sync)) return ENOSPC;
    if (::fsync(temporary.get()) != 0) return errno;
    if (temporary.close() != 0) return errno;
    if (saveStepFails(SaveStep::Rename)) return ENOSPC;
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0) return errno;
    return 0;
}

mode_t newFileMode() {
    static const mode_t mask = [] {
        // umask can only be read by setting it, so the next call puts the old value back; the
        // static runs this once even with several threads.
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    // A mask of 022 gives 0644.
    return 0666 & ~mask;
}

}  // namespace veldris::platform
