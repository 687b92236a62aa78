// The printer as a file descriptor: opened without waiting, written straight through, so that a
// failure is seen at the write that met it and a printer file can be cut back to its last
// whole job.
#include "platform/Printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"

namespace veldris::platform {

namespace {

// The failure of the host in the words the printer message shows.
std::string causeOf(int code, bool pipe) {
    switch (code) {
        case ENOENT:
            // The printer file is made when missing: what is missing is a folder on its way.
            return "no such folder";
        case ENXIO:
        case EPIPE: return pipe ? "nobody reads it" : "no such device";
        case ENODEV: return "no such device";
        default: return errorCauseFor(std::error_code(code, std::generic_category()));
    }
}

bool isPipe(const std::filesystem::path& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Writes every byte, with SIGPIPE held back while writing: a reader that went away then makes
// the write fail with EPIPE instead of ending the program. 0, or the failure's errno.
int writeAll(int descriptor, std::string_view bytes) {
    sigset_t brokenPipe, previous, pending;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    int failure = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (failure == EPIPE && !pendingBefore) {
        // The signal this write raised, taken away before it can be delivered.
        const timespec none{};
        while (sigtimedwait(&brokenPipe, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return failure;
}

}  // namespace

Printer::~Printer() {
    if (descriptor_ >= 0) abandonJob();
}

void Printer::open() {
    // Each job is added to what the earlier jobs left, as paper comes out of a printer. A pipe
    // that nobody reads would keep the open waiting for ever: it is opened without waiting, and
    // nobody there is a printer off line.
    descriptor_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
        const int code = errno;
        throw DeviceError(error::DeviceUnavailable, target_.string() + ": " + std::strerror(code),
                          causeOf(code, isPipe(target_)));
    }
    // The bytes themselves are written waiting, as for a printer that is busy.
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK);
    struct stat status {};
    jobStart_ = ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
}

void Printer::abandonJob() {
    // A file that cannot be cut back keeps the torn job: the failure to report is the one before.
    if (jobStart_ >= 0 && ::ftruncate(descriptor_, jobStart_) != 0) {
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

void Printer::write(std::string_view bytes) {
    if (descriptor_ < 0) open();
    if (const int code = writeAll(descriptor_, bytes); code != 0) {
        const bool pipe = jobStart_ < 0 && isPipe(target_);
        abandonJob();
        throw DeviceError(error::DeviceIoError, target_.string() + ": " + std::strerror(code), causeOf(code, pipe));
    }
}

void Printer::endJob() {
    if (descriptor_ < 0) return;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 && errno != EINTR) {
        const int code = errno;
        throw DeviceError(error::DeviceIoError, target_.string() + ": " + std::strerror(code), causeOf(code, false));
    }
}

}  // namespace veldris::platform
