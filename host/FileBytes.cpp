// Reading and replacing files by host path.
#include "host/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace veldris::host {

namespace {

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

// Opens a regular file (or a link to one) for reading: what is no file is refused before it is
// opened (platform/FileCalls.h).
platform::FileForReading openRegular(const std::filesystem::path& file) {
    platform::FileForReading opened = platform::openRegularForReading(file);
    if (opened.error != 0) failRead(file, reason(opened.error));
    if (!S_ISREG(opened.info.st_mode)) failRead(file, notAFile(opened.info.st_mode));
    return opened;
}

}  // namespace

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file, std::size_t limit) {
    const platform::FileForReading opened = openRegular(file);
    const std::string tooLong = "it is longer than " + std::to_string(limit) + " bytes";
    if (static_cast<std::uintmax_t>(opened.info.st_size) > limit) failRead(file, tooLong);
    std::vector<std::uint8_t> bytes;
    if (const int error = platform::readUpTo(opened, limit + 1, bytes)) failRead(file, reason(error));
    // It grew while it was read.
    if (bytes.size() > limit) failRead(file, tooLong);
    return bytes;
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
        fd_ = platform::Descriptor(::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (fd_.get() < 0) throw FileBytesError("cannot write " + shown_ + ": " + reason(errno));
        return;
    }
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    temporary_ = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
    fd_ = platform::Descriptor(::mkstemp(temporary_.data()));
    if (fd_.get() < 0) {
        temporary_.clear();
        throw FileBytesError("cannot write " + shown_ + ": " + reason(errno));
    }
}

ReplacingFile::~ReplacingFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::fail(int error) {
    fd_ = platform::Descriptor();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    throw FileBytesError("cannot write " + shown_ + ": " + reason(error));
}

void ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    if (fd_.get() < 0) fail(EBADF);
    if (const int error = platform::writeAll(fd_.get(), bytes)) fail(error);
}

void ReplacingFile::keep() {
    if (fd_.get() < 0) fail(EBADF);
    if (temporary_.empty()) {
        // Written in place: what it took is there; a late failure is still told.
        if (fd_.close() != 0) fail(errno);
        return;
    }
    // New files get the permissions an ordinary create would give them.
    if (::fchmod(fd_.get(), platform::newFileMode()) != 0) fail(errno);
    if (const int error = platform::commitReplacement(fd_, temporary_, file_)) fail(error);
    temporary_.clear();
}

FileReader::FileReader(const std::filesystem::path& file) : file_(file), fd_(std::move(openRegular(file).file)) {}

std::size_t FileReader::read(std::uint8_t* into, std::size_t most) {
    for (;;) {
        const ssize_t got = ::read(fd_.get(), into, most);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileBytesError("cannot read " + file_.string() + ": " + reason(errno));
    }
}

}  // namespace veldris::host
