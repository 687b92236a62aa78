// Files of the current folder under the old system's 8.3 names, on top of the host's file calls.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>

#include "platform/DeviceError.h"
#include "platform/FaultInjection.h"
#include "platform/TextForms.h"

namespace veldris::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 3;

// Characters the old system refused in a name, and those this one cannot store.
bool refusedCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return true;
    return std::string_view("/\\<>:\"|?* ").find(c) != std::string_view::npos;
}

std::string_view trimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

[[noreturn]] void fail(int number, const std::string& detail, const std::string& cause = {}) {
    throw DeviceError(number, detail, cause);
}

[[noreturn]] void failFromErrno(const std::string& detail) {
    const std::error_code code(errno, std::generic_category());
    fail(errorNumberFor(code), detail, errorCauseFor(code));
}

[[noreturn]] void failNotAFile(const std::string& detail, mode_t mode) {
    fail(error::PathFileAccessError, detail, S_ISDIR(mode) ? "a folder is in the way" : "not a file");
}

// Closes a descriptor when the scope ends, whatever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can report a late write failure, so a writer closes explicitly and checks.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

// A full disk, as an injected fault of the tests reports it.
[[noreturn]] void failInjected(const std::string& detail) { fail(error::DiskFull, detail, "disk full"); }

void writeAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& detail) {
    while (size > 0) {
        if (saveStepFails(SaveStep::Write)) {
            // Half the bytes reach the file before the disk is full.
            if (::write(fd, data, size / 2) < 0) failFromErrno(detail);
            failInjected(detail);
        }
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            failFromErrno(detail);
        }
        if (written == 0) fail(error::DiskFull, detail, "disk full");
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A folder or a device standing where a file of the program should be.
void requireNoForeignEntry(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) failNotAFile(path.string(), info.st_mode);
}

// The new contents go to a temporary file beside the old one, which is then renamed over it:
// a write that fails half way never leaves a damaged file in place of a good one.
// The new bytes reach the disk before the rename, so that even a machine that stops at once
// after it finds either the old file or the whole new one under the name.
// Returns false, having touched nothing, when `inPlaceWithoutTemporary` is set and no temporary
// file can be made in the folder (a read-only folder): the caller then writes in place.
bool replaceFile(const fs::path& target, std::span<const std::uint8_t> bytes, bool inPlaceWithoutTemporary = false) {
    requireNoForeignEntry(target);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ".veldris-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0 && inPlaceWithoutTemporary && (errno == EACCES || errno == EPERM || errno == EROFS)) return false;
    if (fd < 0) failFromErrno(target.string());
    Descriptor temporary(fd);
    const fs::path temporaryPath = pattern;
    try {
        struct stat old {};
        const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
        ::fchmod(temporary.get(), mode);
        writeAll(temporary.get(), bytes.data(), bytes.size(), target.string());
        if (saveStepFails(SaveStep::Sync)) failInjected(target.string());
        if (::fsync(temporary.get()) != 0) failFromErrno(target.string());
        if (temporary.release() != 0) failFromErrno(target.string());
        if (saveStepFails(SaveStep::Rename)) failInjected(target.string());
        if (::rename(temporaryPath.c_str(), target.c_str()) != 0) failFromErrno(target.string());
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    return true;
}

std::vector<std::uint8_t> readFileBytes(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) failFromErrno(path.string());
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) failFromErrno(path.string());
    if (!S_ISREG(info.st_mode)) failNotAFile(path.string(), info.st_mode);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            failFromErrno(path.string());
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

// The bytes of a record file about to be replaced with one record changed: nothing when it
// exists but cannot be read; the file as it stands must be writable, as an in-place write needs.
std::optional<std::vector<std::uint8_t>> recordsToReplace(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::vector<std::uint8_t>{};
        failFromErrno(path.string());
    }
    if (::access(path.c_str(), W_OK) != 0) failFromErrno(path.string());
    if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
    return readFileBytes(path);
}

}  // namespace

std::string errorCauseFor(const std::error_code& code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        std::string text = code.message();
        if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }
    switch (code.value()) {
        case EACCES:
        case EPERM: return "permission denied";
        case EROFS: return "read-only disk";
        case EISDIR: return "a folder is in the way";
        case ENOTDIR: return "not a folder";
        case ENOENT: return "not found";
        case ENOSPC: return "disk full";
        case EDQUOT: return "disk quota exceeded";
        case EFBIG: return "file too large";
        case ENAMETOOLONG: return "name too long";
        case ELOOP: return "link loop";
        case EEXIST: return "already exists";
        case EMFILE:
        case ENFILE: return "too many open files";
        case EIO: return "input/output error";
        default: {
            std::string text = std::generic_category().message(code.value());
            if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return text;
        }
    }
}

int errorNumberFor(const std::error_code& code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category())
        return error::PathFileAccessError;
    switch (code.value()) {
        case ENOENT: return error::FileNotFound;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return error::BadFileName;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return error::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return error::PermissionDenied;
        case EMFILE:
        case ENFILE: return error::TooManyFiles;
        case ENXIO:
        case ENODEV: return error::DeviceUnavailable;
        case EIO: return error::DeviceIoError;
        default:
            // A folder in the way (EISDIR, ENOTDIR, EEXIST, ...) and whatever else the host
            // refuses: the old machine's general path/file access error.
            return error::PathFileAccessError;
    }
}

std::string normalizeFileName(std::string_view name) {
    const std::string given(name);
    name = trimTrailingBlanks(name);
    const auto dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    base = trimTrailingBlanks(base);
    extension = trimTrailingBlanks(extension);

    const bool fits = !base.empty() && base.size() <= kNameLength && extension.size() <= kExtensionLength &&
                      extension.find('.') == std::string_view::npos;
    if (!fits || std::any_of(base.begin(), base.end(), refusedCharacter) ||
        std::any_of(extension.begin(), extension.end(), refusedCharacter))
        fail(error::BadFileName, "bad file name \"" + given + "\"");

    std::string result = capitals(base);
    if (!extension.empty()) result += "." + capitals(extension);
    return result;
}

RecordFile::RecordFile(fs::path path, int recordLength, FileAccess access)
    : path_(std::move(path)), recordLength_(recordLength), access_(access) {
    if (recordLength_ <= 0) fail(error::IllegalFunctionCall, "record length " + std::to_string(recordLength_));
    // The file stays where it was opened even if the program changes folder afterwards.
    std::error_code ignored;
    if (path_.is_relative()) path_ = fs::absolute(path_, ignored);
    requireNoForeignEntry(path_);
    if (access_ == FileAccess::ReadOnly) {
        // Nothing is created; a file that is there must be readable.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT) failFromErrno(path_.string());
        if (fd >= 0) ::close(fd);
        return;
    }
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) failFromErrno(path_.string());
    ::close(fd);
}

std::string RecordFile::read(int record) const {
    if (record < 1) fail(error::BadRecordNumber, "record " + std::to_string(record));
    std::string data(static_cast<std::size_t>(recordLength_), '\0');
    Descriptor file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (access_ == FileAccess::ReadOnly && errno == ENOENT) return data;  // a missing file is empty
        failFromErrno(path_.string());
    }
    const off_t start = static_cast<off_t>(record - 1) * recordLength_;
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t got = ::pread(file.get(), data.data() + done, data.size() - done,
                                    start + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            failFromErrno(path_.string());
        }
        if (got == 0) break;  // beyond the end: the rest stays zero
        done += static_cast<std::size_t>(got);
    }
    return data;
}

void RecordFile::write(int record, std::string_view data) {
    if (access_ == FileAccess::ReadOnly) fail(error::BadFileMode, path_.string(), "opened for reading only");
    if (record < 1) fail(error::BadRecordNumber, "record " + std::to_string(record));
    std::string padded(data.substr(0, static_cast<std::size_t>(recordLength_)));
    padded.resize(static_cast<std::size_t>(recordLength_), ' ');
    const off_t start = static_cast<off_t>(record - 1) * recordLength_;
    // The record goes into a copy of the whole file that replaces it as every save does, so a
    // failure half way leaves the old records and never a torn one. A file that must stay where
    // it is (in a folder that takes no temporary file, or one that cannot be read) gets the
    // record in its place, as before.
    if (std::optional<std::vector<std::uint8_t>> bytes = recordsToReplace(path_)) {
        const auto from = static_cast<std::size_t>(start);
        if (bytes->size() < from + padded.size()) bytes->resize(from + padded.size(), 0);  // a gap reads as zeros
        std::copy(padded.begin(), padded.end(), bytes->begin() + static_cast<std::ptrdiff_t>(from));
        if (replaceFile(path_, *bytes, true)) return;
    }
    Descriptor file(::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (file.get() < 0) failFromErrno(path_.string());
    std::size_t done = 0;
    while (done < padded.size()) {
        if (saveStepFails(SaveStep::Write)) {
            if (::pwrite(file.get(), padded.data(), padded.size() / 2, start) < 0) failFromErrno(path_.string());
            failInjected(path_.string());
        }
        const ssize_t put = ::pwrite(file.get(), padded.data() + done, padded.size() - done,
                                     start + static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR) continue;
            failFromErrno(path_.string());
        }
        if (put == 0) fail(error::DiskFull, path_.string(), "disk full");
        done += static_cast<std::size_t>(put);
    }
    if (file.release() != 0) failFromErrno(path_.string());
}

fs::path FileSystem::resolve(std::string_view name) const {
    const std::string wanted = normalizeFileName(name);
    std::error_code code;
    // The name in capitals is always its own entry's, which saves reading the folder.
    if (fs::exists(fs::symlink_status(wanted, code))) return wanted;
    if (const auto hostName = shortNames().hostNameOf(wanted)) return *hostName;
    return wanted;
}

ShortNameTable FileSystem::shortNames() const {
    std::error_code code;
    const std::string folder = fs::current_path(code).string();
    KeptAliases& kept = keptAliases_[folder];
    ShortNameTable table = readShortNames(".", kept);
    kept = table.aliases();
    return table;
}

std::string FileSystem::shortNameOf(std::string_view hostName) const {
    const ShortNameTable table = shortNames();
    if (const auto name = table.shortNameOf(hostName)) return *name;
    const std::string given(hostName);
    std::error_code code;
    if (!fs::exists(fs::symlink_status(given, code))) {
        if (const auto own = ownShortName(hostName)) return *own;
        fail(error::FileNotFound, given, "not found");
    }
    fail(error::BadFileName, given, "no short name can stand for its name");
}

bool FileSystem::exists(std::string_view name) const {
    std::error_code code;
    return fs::is_regular_file(resolve(name), code);
}

std::optional<std::uintmax_t> FileSystem::fileLength(std::string_view name) const {
    struct stat info {};
    if (::stat(resolve(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(info.st_size);
}

void FileSystem::deleteFile(std::string_view name) {
    const fs::path path = resolve(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) failFromErrno(path.string());
    if (S_ISDIR(info.st_mode)) failNotAFile(path.string(), info.st_mode);
    if (::unlink(path.c_str()) != 0) failFromErrno(path.string());
}

std::vector<std::uint8_t> FileSystem::readWhole(std::string_view name) const { return readFileBytes(resolve(name)); }

std::vector<std::uint8_t> FileSystem::readPart(std::string_view name, std::uintmax_t offset, std::size_t length) const {
    const fs::path path = resolve(name);
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) failFromErrno(path.string());
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) failFromErrno(path.string());
    if (!S_ISREG(info.st_mode)) failNotAFile(path.string(), info.st_mode);
    std::vector<std::uint8_t> bytes(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(file.get(), bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            failFromErrno(path.string());
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void FileSystem::writeWhole(std::string_view name, std::span<const std::uint8_t> bytes) {
    replaceFile(resolve(name), bytes);
}

RecordFile FileSystem::openRecordFile(std::string_view name, int recordLength, FileAccess access) {
    return RecordFile(resolve(name), recordLength, access);
}

std::vector<std::string> FileSystem::readLines(std::string_view name) const {
    const std::vector<std::uint8_t> bytes = readWhole(name);
    // Files from the old system may end in a Ctrl-Z; nothing after it is text.
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0x1A});
    std::vector<std::string> lines;
    std::string line;
    for (auto it = bytes.begin(); it != end; ++it) {
        if (*it == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(static_cast<char>(*it));
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void FileSystem::writeLines(std::string_view name, const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    writeWhole(name, bytes);
}

std::vector<std::string> FileSystem::listMatching(std::string_view extension) const {
    std::string wanted = capitals(extension);
    if (!wanted.empty() && wanted.front() == '.') wanted.erase(0, 1);
    std::vector<std::string> names;
    for (std::string& name : shortNames().fileShortNames()) {
        const auto dot = name.find('.');
        const std::string own = dot == std::string::npos ? "" : name.substr(dot + 1);
        if (own == wanted) names.push_back(std::move(name));
    }
    return names;
}

fs::path FileSystem::currentDirectory() const {
    std::error_code code;
    fs::path here = fs::current_path(code);
    if (code) fail(errorNumberFor(code), "current folder", errorCauseFor(code));
    return here;
}

void FileSystem::changeDirectory(std::string_view path) {
    const std::string given(path);
    if (given.empty()) fail(error::PathNotFound, "no folder given");
    if (::chdir(given.c_str()) == 0) return;
    const int first = errno;
    if (first != ENOENT && first != ENOTDIR)
        fail(errorNumberFor(std::error_code(first, std::generic_category())), given);

    // Not there as written: try it the old system's way, backslashes as separators and each
    // folder name matched without regard to case.
    std::string slashed = given;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    fs::path found = slashed.front() == '/' ? fs::path("/") : fs::path(".");
    for (const fs::path& part : fs::path(slashed).relative_path()) {
        const std::string piece = part.string();
        if (piece.empty() || piece == ".") continue;
        std::error_code code;
        if (piece == ".." || fs::is_directory(found / piece, code)) {
            found /= piece;
            continue;
        }
        std::set<std::string> matches;
        for (fs::directory_iterator it(found, code), end; !code && it != end; it.increment(code)) {
            std::error_code statusCode;
            const std::string entry = it->path().filename().string();
            if (capitals(entry) == capitals(piece) && fs::is_directory(it->status(statusCode))) matches.insert(entry);
        }
        if (matches.empty()) fail(error::PathNotFound, given);
        found /= *matches.begin();
    }
    if (::chdir(found.c_str()) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) fail(error::PathNotFound, given);
        failFromErrno(given);
    }
}

}  // namespace veldris::platform
