// Last-resort writing of the pictures. This runs while the program is already ending on an
// error, so nothing in it may fail in turn: every host call reports through an error code or
// a return value, and a name or folder that cannot be examined is simply not used.
#include "platform/RescueFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/FaultInjection.h"

namespace veldris::platform {

namespace fs = std::filesystem;

namespace {

// The user's own folder keeps the pictures as its other files; outside it (the home folder, the
// temporary folder that every user shares) they are the user's alone.
constexpr mode_t kOwnFolderMode = 0644;
constexpr mode_t kElsewhereMode = 0600;

struct Candidate {
    fs::path folder;
    mode_t mode;
};

std::vector<Candidate> candidateFolders() {
    std::vector<Candidate> folders;
    std::error_code ignored;
    folders.push_back({fs::current_path(ignored), kOwnFolderMode});
    if (const char* home = std::getenv("HOME"); home && *home) folders.push_back({home, kElsewhereMode});
    folders.push_back({fs::temp_directory_path(ignored), kElsewhereMode});
    return folders;
}

std::string rescueName(std::size_t page, int digit) {
    std::string name = "RESCUE" + std::to_string(page + 1);
    if (digit > 0) name += std::to_string(digit);
    return name + ".PIK";
}

// A name is free only when the host says for certain that nothing stands there. Anything
// else (an entry of any kind, a symlink loop, a folder that cannot be searched, a name too
// long) counts as taken.
bool isFree(const fs::path& path) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    return status.type() == fs::file_type::not_found;
}

// Creates the file only when it does not exist yet; never follows a link standing there.
bool writeNew(const fs::path& path, const std::vector<std::uint8_t>& bytes, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (saveStepFails(SaveStep::Write)) {
            // The disk fills up half way: the picture is not kept there.
            [[maybe_unused]] const ssize_t half = ::write(fd, bytes.data(), bytes.size() / 2);
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) == 0) return true;
    ::unlink(path.c_str());
    return false;
}

void removeAll(const std::vector<fs::path>& paths) {
    for (const auto& path : paths) ::unlink(path.c_str());
}

// All pictures into one folder under the first digit that makes every name free, or nothing.
std::vector<fs::path> writeInto(const fs::path& folder, mode_t mode, const std::vector<RescuePicture>& pictures) {
    if (folder.empty() || ::access(folder.c_str(), W_OK | X_OK) != 0) return {};
    std::size_t wanted = 0;
    for (const auto& picture : pictures) wanted += picture ? 1 : 0;
    for (int digit = 0; digit <= 9; ++digit) {
        bool allFree = true;
        for (std::size_t page = 0; page < pictures.size() && allFree; ++page)
            allFree = !pictures[page] || isFree(folder / rescueName(page, digit));
        if (!allFree) continue;

        std::vector<fs::path> written;
        bool failed = false;
        for (std::size_t page = 0; page < pictures.size() && !failed; ++page) {
            if (!pictures[page]) continue;
            const fs::path path = folder / rescueName(page, digit);
            failed = !writeNew(path, *pictures[page], mode);
            if (!failed) written.push_back(path);
        }
        if (!failed && written.size() == wanted) return written;
        removeAll(written);
        return {};  // this folder does not take them: the caller tries the next one
    }
    return {};
}

}  // namespace

std::vector<fs::path> writeRescueFiles(const std::vector<RescuePicture>& pictures) noexcept {
    // Nothing here reports through exceptions but memory running out; that too ends in "no place".
    try {
        for (const Candidate& candidate : candidateFolders()) {
            auto written = writeInto(candidate.folder, candidate.mode, pictures);
            if (!written.empty() || pictures.empty()) return written;
        }
    } catch (...) {
    }
    return {};
}

}  // namespace veldris::platform
