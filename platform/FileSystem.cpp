// Files of the current folder under the old system's 8.3 names, on top of the host's file calls.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <set>
#include <utility>

#include "platform/DeviceError.h"
#include "platform/FileCalls.h"
#include "platform/TextForms.h"

namespace veldris::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
// The temporary files of the saves: the prefix and six letters or digits, as mkstemp makes them.
constexpr const char* kTemporaryPrefix = ".veldris-";
constexpr std::size_t kTemporaryNameLength = 9 + 6;
// A temporary file this much older than now is no save's any more, even in the moment between
// its writing and its rename, when it is no longer locked.
constexpr int kSecondsBeforeStale = 10;
// A record file longer than this gets a record written in its place rather than in a copy of it
// all: the macro file, the one record file, is 26 records of 75 bytes.
constexpr std::size_t kLargestCopiedRecordFile = 1 << 20;

[[noreturn]] void fail(int number, const std::string& detail, const std::string& cause = {}) {
    throw DeviceError(number, detail, cause);
}

[[noreturn]] void failFrom(int hostError, const std::string& detail) {
    const std::error_code code(hostError, std::generic_category());
    fail(errorNumberFor(code), detail, errorCauseFor(code));
}

[[noreturn]] void failFromErrno(const std::string& detail) { failFrom(errno, detail); }

[[noreturn]] void failNotAFile(const std::string& detail, mode_t mode) {
    const char* cause = S_ISDIR(mode)                    ? "a folder is in the way"
                        : S_ISFIFO(mode)                 ? "a pipe, not a file"
                        : S_ISCHR(mode) || S_ISBLK(mode) ? "a device, not a file"
                                                         : "not a file";
    fail(error::PathFileAccessError, detail, cause);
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
    std::string pattern = (folder / (kTemporaryPrefix + std::string("XXXXXX"))).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0 && inPlaceWithoutTemporary && (errno == EACCES || errno == EPERM || errno == EROFS)) return false;
    if (fd < 0) failFromErrno(target.string());
    Descriptor temporary(fd);
    // Held while the file is written, so that a program starting in the folder meanwhile does
    // not take it for one left by a save that was killed.
    ::flock(temporary.get(), LOCK_EX | LOCK_NB);
    const fs::path temporaryPath = pattern;
    try {
        struct stat old {};
        const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
        ::fchmod(temporary.get(), mode);
        if (const int error = writeAll(temporary.get(), bytes)) failFrom(error, target.string());
        if (const int error = commitReplacement(temporary, temporaryPath, target)) failFrom(error, target.string());
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    return true;
}

// A regular file opened for reading (platform/FileCalls.h). A missing file throws 53, or gives
// no descriptor (-1) when `missingIsEmpty` is set.
FileForReading openForReading(const fs::path& path, bool missingIsEmpty = false) {
    FileForReading opened = openRegularForReading(path);
    if (opened.error == ENOENT && missingIsEmpty) return opened;
    if (opened.error != 0) failFrom(opened.error, path.string());
    if (!S_ISREG(opened.info.st_mode)) failNotAFile(path.string(), opened.info.st_mode);
    return opened;
}

// The bytes of a regular file, but never more than `limit` and one byte past it: a result
// longer than `limit` says that the file is longer than the caller takes.
std::vector<std::uint8_t> readFileBytes(const fs::path& path, std::size_t limit = kNoLimit) {
    const FileForReading opened = openForReading(path);
    std::vector<std::uint8_t> bytes;
    if (const int error = readUpTo(opened, limit == kNoLimit ? limit : limit + 1, bytes))
        failFrom(error, path.string());
    return bytes;
}

// The bytes of a record file about to be replaced with one record changed: nothing when it
// exists but cannot be read, or is too long to be copied for one record; the file as it stands
// must be writable, as an in-place write needs.
std::optional<std::vector<std::uint8_t>> recordsToReplace(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::vector<std::uint8_t>{};
        failFromErrno(path.string());
    }
    if (::access(path.c_str(), W_OK) != 0) failFromErrno(path.string());
    if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes = readFileBytes(path, kLargestCopiedRecordFile);
    if (bytes.size() > kLargestCopiedRecordFile) return std::nullopt;
    return bytes;
}

// The record written where it stands in the file, for a file that cannot be replaced (its folder
// takes no temporary file, or it cannot be read). A link there is never followed: it could lead
// out of the folder into any file of the user's. A write that fails part way (a full disk, the
// host's file-size limit) puts back what the file held there, so it keeps the old record or has
// the whole new one; only a file that may be written but not read cannot be mended so.
void writeRecordInPlace(const fs::path& path, off_t start, const std::string& record) {
    const std::string detail = path.string();
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    Descriptor file(::open(path.c_str(), O_RDWR | kFlags, 0666));
    const bool readable = file.get() >= 0;
    if (!readable && errno == EACCES) file = Descriptor(::open(path.c_str(), O_WRONLY | kFlags, 0666));
    if (file.get() < 0) {
        if (errno == ELOOP) fail(error::PathFileAccessError, detail, "a link is in the way");
        failFromErrno(detail);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) failFromErrno(detail);
    if (!S_ISREG(info.st_mode)) failNotAFile(detail, info.st_mode);
    // Past the host's file-size limit not even the old bytes could be put back: nothing is written.
    rlimit sizeLimit{};
    if (::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(start) + record.size() > sizeLimit.rlim_cur)
        fail(error::DiskFull, detail, "file too large");
    // What the file holds where the record goes: up to its old end.
    std::string old;
    if (readable && info.st_size > start) {
        old.resize(std::min<std::size_t>(record.size(), static_cast<std::size_t>(info.st_size - start)));
        std::size_t got = 0;
        if (const int error = readAt(file.get(), old.data(), old.size(), start, got)) failFrom(error, detail);
        old.resize(got);
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
    if (const int error = writeAll(file.get(), bytes, start)) {
        if (readable) {
            // Nothing more can be done if this fails as well: the first failure is the one reported.
            [[maybe_unused]] const ssize_t back = ::pwrite(file.get(), old.data(), old.size(), start);
            if (::ftruncate(file.get(), info.st_size) != 0) {
            }
        }
        failFrom(error, detail);
    }
    if (file.close() != 0) failFromErrno(detail);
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
    std::optional<std::string> checked = checkedFileName(name);
    if (!checked) fail(error::BadFileName, "bad file name \"" + std::string(name) + "\"");
    return std::move(*checked);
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
        openForReading(path_, true);
        return;
    }
    Descriptor file(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (file.get() < 0) failFromErrno(path_.string());
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) failFromErrno(path_.string());
    if (!S_ISREG(info.st_mode)) failNotAFile(path_.string(), info.st_mode);
}

std::string RecordFile::read(int record) const {
    if (record < 1) fail(error::BadRecordNumber, "record " + std::to_string(record));
    std::string data(static_cast<std::size_t>(recordLength_), '\0');
    // A missing file opened for reading only is empty.
    const FileForReading opened = openForReading(path_, access_ == FileAccess::ReadOnly);
    if (opened.file.get() < 0) return data;
    const off_t start = static_cast<off_t>(record - 1) * recordLength_;
    // Beyond the end the rest stays zero.
    std::size_t got = 0;
    if (const int error = readAt(opened.file.get(), data.data(), data.size(), start, got))
        failFrom(error, path_.string());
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
    // it is (in a folder that takes no temporary file, one that cannot be read, or one too long
    // to copy for a record) gets the record in its place.
    if (std::optional<std::vector<std::uint8_t>> bytes = recordsToReplace(path_)) {
        const auto from = static_cast<std::size_t>(start);
        if (bytes->size() < from + padded.size()) bytes->resize(from + padded.size(), 0);  // a gap reads as zeros
        std::copy(padded.begin(), padded.end(), bytes->begin() + static_cast<std::ptrdiff_t>(from));
        if (replaceFile(path_, *bytes, true)) return;
    }
    writeRecordInPlace(path_, start, padded);
}

namespace {

// A look at a name that is not there costs about what reading this many names of a folder does
// (one to five microseconds against a third of one, measured on ext4): in a folder of fewer
// entries than this many for each spelling of a name, reading it is the quicker way to find the
// name's spellings.
constexpr std::uintmax_t kEntriesPerSpelling = 8;
// A folder's length in bytes for each entry it holds, about; the hosts' folders are longer for
// each entry they hold, so the length tells how long a listing takes.
constexpr std::uintmax_t kFolderBytesPerEntry = 32;

bool entryExists(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// The first in byte order of the folder's entries that are `wanted` (in capitals) in other
// capitals, found by reading the names alone.
std::optional<std::string> firstSpellingInFolder(const std::string& wanted) {
    DIR* folder = ::opendir(".");
    if (!folder) return std::nullopt;
    std::optional<std::string> first;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() != wanted.size() || !std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
                return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
            }))
            continue;
        if (!first || name < *first) first = std::string(name);
    }
    ::closedir(folder);
    return first;
}

bool sameState(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

fs::path FileSystem::resolve(std::string_view name) const {
    const std::string wanted = normalizeFileName(name);
    // The name in capitals is always its own entry's, which saves reading the folder.
    if (entryExists(wanted)) return wanted;
    // An alias is known only from the folder's names.
    if (wanted.find('~') != std::string::npos) {
        if (const auto hostName = shortNames().hostNameOf(wanted)) return *hostName;
        return wanted;
    }
    if (const auto spelt = otherSpellingOf(wanted)) return *spelt;
    return wanted;
}

std::optional<std::string> FileSystem::otherSpellingOf(const std::string& wanted) const {
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] >= 'A' && wanted[i] <= 'Z') letters.push_back(i);
    const std::uintmax_t spellings = std::uintmax_t{1} << letters.size();
    struct stat folder {};
    const bool large = ::stat(".", &folder) == 0 && folder.st_size > 0 &&
                       static_cast<std::uintmax_t>(folder.st_size) / kFolderBytesPerEntry >
                           kEntriesPerSpelling * spellings;
    if (!large) return firstSpellingInFolder(wanted);
    // Each spelling in byte order, the name in capitals (0) first: a letter's bit is set for its
    // small form, the leftmost letter the highest bit. The first that is there is the one the
    // folder's table gives the name to.
    for (std::uintmax_t spelling = 1; spelling < spellings; ++spelling) {
        std::string candidate = wanted;
        for (std::size_t j = 0; j < letters.size(); ++j)
            if ((spelling >> (letters.size() - 1 - j)) & 1) candidate[letters[j]] += 'a' - 'A';
        if (entryExists(candidate)) return candidate;
    }
    return std::nullopt;
}

const ShortNameTable& FileSystem::shortNames() const {
    std::error_code code;
    const std::string folder = fs::current_path(code).string();
    Listing& listing = listings_[folder];
    struct stat before {};
    const bool looked = ::stat(".", &before) == 0;
    if (looked && listing.proven && sameState(before, listing.state)) return listing.table;
    // Every entry made, removed or renamed sets the folder's time of change to the host's time
    // then: a folder whose time is older than the listing by more than a tick of that clock
    // cannot change unseen. One changed within the last second or two is listed again next
    // time, as is one that changed while it was read. (A link whose target becomes a folder
    // changes nothing in the folder: it stays listed as a file until the folder changes.)
    timespec started{};
    ::clock_gettime(CLOCK_REALTIME, &started);
    listing.table = readShortNames(".", listing.table.aliases());
    struct stat after {};
    listing.proven = looked && ::stat(".", &after) == 0 && sameState(before, after) &&
                     before.st_mtim.tv_sec + 1 < started.tv_sec;
    listing.state = before;
    return listing.table;
}

std::string FileSystem::shortNameOf(std::string_view hostName) const {
    const ShortNameTable& table = shortNames();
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

std::optional<std::vector<std::uint8_t>> FileSystem::readWholeUpTo(std::string_view name, std::size_t limit) const {
    std::vector<std::uint8_t> bytes = readFileBytes(resolve(name), limit);
    if (bytes.size() > limit) return std::nullopt;
    return bytes;
}

std::vector<std::uint8_t> FileSystem::readPart(std::string_view name, std::uintmax_t offset, std::size_t length) const {
    const fs::path path = resolve(name);
    const FileForReading opened = openForReading(path);
    std::vector<std::uint8_t> bytes(length);
    std::size_t got = 0;
    if (const int error = readAt(opened.file.get(), bytes.data(), length, static_cast<off_t>(offset), got))
        failFrom(error, path.string());
    bytes.resize(got);
    return bytes;
}

void FileSystem::writeWhole(std::string_view name, std::span<const std::uint8_t> bytes) {
    replaceFile(resolve(name), bytes);
}

RecordFile FileSystem::openRecordFile(std::string_view name, int recordLength, FileAccess access) {
    return RecordFile(resolve(name), recordLength, access);
}

std::optional<std::vector<std::string>> FileSystem::readLines(std::string_view name, std::size_t limit) const {
    const std::optional<std::vector<std::uint8_t>> read = readWholeUpTo(name, limit);
    if (!read) return std::nullopt;
    const std::vector<std::uint8_t>& bytes = *read;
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

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryNameLength || !name.starts_with(kTemporaryPrefix)) return false;
    const std::string_view tail = name.substr(std::string_view(kTemporaryPrefix).size());
    return std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

void FileSystem::removeStaleTemporaries() const {
    DIR* folder = ::opendir(".");
    if (!folder) return;
    const std::time_t staleBefore = std::time(nullptr) - kSecondsBeforeStale;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryName(name)) continue;
        struct stat info {};
        if (::lstat(entry->d_name, &info) != 0 || !S_ISREG(info.st_mode) || info.st_mtime >= staleBefore) continue;
        stale.emplace_back(name);
    }
    ::closedir(folder);
    for (const std::string& name : stale) {
        const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
        if (file.get() < 0) continue;
        // A save that still writes it holds the lock; the name must still be this very file.
        struct stat opened {
        }, named{};
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(file.get(), &opened) != 0 ||
            ::lstat(name.c_str(), &named) != 0 || opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
            continue;
        ::unlink(name.c_str());
    }
}

}  // namespace veldris::platform
