#include "platform/Printer.h"

#include <cerrno>
#include <cstring>

#include "platform/DeviceError.h"

namespace veldris::platform {

Printer::~Printer() {
    if (stream_) std::fclose(stream_);
}

void Printer::write(std::string_view bytes) {
    if (!stream_) {
        // Each job is added to what the earlier jobs left, as paper comes out of a printer.
        stream_ = std::fopen(target_.c_str(), "ab");
        if (!stream_) throw DeviceError(error::DeviceUnavailable, target_.string() + ": " + std::strerror(errno));
    }
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
        const int cause = errno;
        std::fclose(stream_);
        stream_ = nullptr;
        throw DeviceError(error::DeviceIoError, target_.string() + ": " + std::strerror(cause));
    }
}

void Printer::endJob() {
    if (!stream_) return;
    std::FILE* stream = stream_;
    stream_ = nullptr;
    const bool flushed = std::fflush(stream) == 0;
    const int cause = errno;
    const bool closed = std::fclose(stream) == 0;
    if (!flushed || !closed)
        throw DeviceError(error::DeviceIoError, target_.string() + ": " + std::strerror(flushed ? errno : cause));
}

}  // namespace veldris::platform
