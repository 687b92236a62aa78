#pragma once
// Files in the current directory under 8.3 names, matched without regard to case; a file whose
// own name is no 8.3 name goes by its alias (platform/ShortNames.h). Host failures
// arrive as DeviceError numbers: 53 missing file, 64 bad name, 61 disk full, 70 permission
// denied, 75 a folder or anything else standing where the file should go; each error's cause()
// says in plain words what the host reported ("permission denied", "a folder is in the way", "disk full",
// "file too large"). Reading never asks for write access.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShortNames.h"

namespace veldris::platform {

// The name a user gave, checked: at most 8 characters, optionally a dot and at most 3 more;
// blanks between the name part and the dot are not part of the name. Throws DeviceError 64.
std::string normalizeFileName(std::string_view name);

// How a record file is opened: for reading and writing (the file is created when missing), or
// for reading only (nothing is created and no write access is needed; a missing file reads
// as an empty one).
enum class FileAccess { ReadWrite, ReadOnly };

// A file of fixed-length records numbered from 1.
class RecordFile {
public:
    RecordFile(std::filesystem::path path, int recordLength, FileAccess access = FileAccess::ReadWrite);
    int recordLength() const { return recordLength_; }
    FileAccess access() const { return access_; }
    // A record beyond the end of the file reads as zero bytes.
    std::string read(int record) const;
    // Cut or padded with blanks to the record length. Throws 54 (bad file mode) when the file
    // was opened for reading only. The record goes into a copy of the file that replaces it;
    // where no copy can replace it (a read-only folder), into its place, never through a link,
    // and a failure there leaves the old record.
    void write(int record, std::string_view data);

private:
    std::filesystem::path path_;
    int recordLength_;
    FileAccess access_;
};

class FileSystem {
public:
    // The existing entry that a name stands for in the current directory: the one of that name
    // (in any case), or the file whose alias it is; otherwise the upper-case name a new file
    // gets. Throws 64 for a bad name.
    std::filesystem::path resolve(std::string_view name) const;

    // Like every operation taking a name, these throw 64 for a name the rules refuse.
    bool exists(std::string_view name) const;
    // The length in bytes, or nothing when no such file exists; creates nothing.
    std::optional<std::uintmax_t> fileLength(std::string_view name) const;
    void deleteFile(std::string_view name);

    // Opened for reading only: a file the user may read but not write loads all the same. Only
    // a regular file (or a link to one) is read: a pipe, a device or a folder in its place
    // throws 75 without being opened, so nothing waits on it.
    std::vector<std::uint8_t> readWhole(std::string_view name) const;
    // The whole file when it is at most `limit` bytes long; nothing when it is longer, having
    // read no more than one byte past the limit. For the readers of the program's formats, each
    // of which holds at most so much.
    std::optional<std::vector<std::uint8_t>> readWholeUpTo(std::string_view name, std::size_t limit) const;
    // Up to `length` bytes from `offset` on, fewer where the file ends. Opens the file for
    // reading only, so a read-only file or folder reads as well as any other.
    std::vector<std::uint8_t> readPart(std::string_view name, std::uintmax_t offset, std::size_t length) const;
    // Written to a temporary file in the same folder, then renamed over the old one: a failure
    // (a read-only folder, a folder of that name, a full disk, the host's file-size limit)
    // leaves any older file of that name as it was and no temporary file behind.
    void writeWhole(std::string_view name, std::span<const std::uint8_t> bytes);

    RecordFile openRecordFile(std::string_view name, int recordLength, FileAccess access = FileAccess::ReadWrite);

    // Text files: lines end in carriage return and line feed. Nothing when the file is longer
    // than `limit` bytes.
    std::optional<std::vector<std::string>> readLines(std::string_view name, std::size_t limit) const;
    void writeLines(std::string_view name, const std::vector<std::string>& lines);

    // The short names of the regular files in the current directory whose extension is
    // `extension` (with its dot, ".PIK"), sorted: own 8.3 names in capitals and aliases. Files
    // that no alias can stand for are left out.
    std::vector<std::string> listMatching(std::string_view extension) const;

    // The short name the program knows an entry of the current directory by, given its name as
    // the host spells it: its own 8.3 name in capitals, or its alias. A file not there yet is
    // given its own name where it has one; otherwise throws 53 (file not found) for a missing
    // file and 64 (bad file name) for one that no alias can stand for.
    std::string shortNameOf(std::string_view hostName) const;

    // The temporary files (".veldris-" and six letters or digits) that saves killed half way
    // left in the current folder: removed, except those a save is still writing. Nothing else is
    // touched, and a failure is passed over.
    void removeStaleTemporaries() const;

    std::filesystem::path currentDirectory() const;
    // Throws 76 (path not found) when the folder does not exist.
    void changeDirectory(std::string_view path);

private:
    // The short names of the current directory as they stand now; valid until the next call.
    // The folder is read again only when it has changed since it was last read.
    const ShortNameTable& shortNames() const;
    // The entry spelt with other capitals that holds the 8.3 name `wanted` (in capitals) as its
    // own, as the folder's table gives it; nothing when there is none. In a large folder the
    // spellings are tried one by one, so that the cost does not grow with the folder.
    std::optional<std::string> otherSpellingOf(const std::string& wanted) const;

    // The last listing of each folder, with the folder's state (device, number, times of
    // change) when it was read; `proven` when nothing can have changed in it unseen since.
    // Each new listing of a folder keeps the aliases of the last one: a file keeps its alias
    // while the program runs, so that a file appearing later never takes over the alias of
    // another (and a page saved under its alias never goes into a different file).
    struct Listing {
        ShortNameTable table;
        struct stat state {};
        bool proven = false;
    };
    mutable std::map<std::string, Listing> listings_;
};

// Whether a name is one of the saves' temporary files.
bool isTemporaryName(std::string_view name);

// Maps a host failure onto the old machine's error numbers.
int errorNumberFor(const std::error_code& code);
// The host failure in a few plain lower-case words, for the user.
std::string errorCauseFor(const std::error_code& code);

}  // namespace veldris::platform
