// The folder of the program's own files, found the way the desktop finds the pictures folder.
#include "host/OwnFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "host/FileBytes.h"

namespace veldris::host {

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of one XDG_PICTURES_DIR="..." line of user-dirs.dirs, or nothing when the line is
// another one or a form the file's rules do not allow (only "$HOME/..." and absolute paths).
// Backslashes escape the next character, as the shell that sources the file reads them.
std::optional<fs::path> picturesLine(const std::string& line, const std::string& home) {
    const std::string key = "XDG_PICTURES_DIR";
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + key.size());
    if (at == std::string::npos || line[at] != '=') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line[at] != '"') return std::nullopt;
    ++at;
    std::string value;
    const std::string homeMark = "$HOME";
    if (line.compare(at, homeMark.size(), homeMark) == 0) {
        value = home;
        at += homeMark.size();
    } else if (at >= line.size() || line[at] != '/') {
        return std::nullopt;
    }
    for (; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        value += line[at];
    }
    if (at >= line.size()) return std::nullopt;  // no closing quote
    return fs::path(value).lexically_normal();
}

// The file's text; none when it is missing, unreadable, too long, or no file (a pipe there
// would keep the program from starting).
std::string userDirsText(const fs::path& file) {
    constexpr std::size_t kLargestUserDirs = 64 * 1024;
    try {
        const std::vector<std::uint8_t> bytes = readFileBytes(file, kLargestUserDirs);
        return {bytes.begin(), bytes.end()};
    } catch (const FileBytesError&) {
        return {};
    }
}

}  // namespace

UserFolders userFoldersFromEnvironment() {
    UserFolders folders{environment("HOME"), environment("XDG_CONFIG_HOME"), environment("XDG_PICTURES_DIR")};
    if (folders.home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) folders.home = user->pw_dir;
    }
    return folders;
}

fs::path picturesFolder(const UserFolders& folders) {
    if (folders.home.empty()) return {};
    const fs::path home = folders.home;
    // Only an absolute configuration folder counts; else the default one.
    const fs::path config = !folders.configHome.empty() && fs::path(folders.configHome).is_absolute()
                                ? fs::path(folders.configHome)
                                : home / ".config";
    // The file is sourced by the shell: its last line for the folder wins over the environment.
    std::optional<fs::path> found;
    std::istringstream file(userDirsText(config / "user-dirs.dirs"));
    for (std::string line; std::getline(file, line);)
        if (auto value = picturesLine(line, folders.home)) found = std::move(value);
    if (found) return *found;
    if (!folders.picturesDir.empty() && fs::path(folders.picturesDir).is_absolute())
        return fs::path(folders.picturesDir).lexically_normal();
    return home / "Pictures";
}

fs::path ownFolder(const UserFolders& folders) {
    const fs::path pictures = picturesFolder(folders);
    return pictures.empty() ? fs::path() : pictures / kOwnFolderName;
}

std::string enterFolder(const fs::path& folder) {
    if (folder.empty()) return "the home folder is unknown";
    std::error_code code;
    fs::create_directories(folder, code);
    if (!code) fs::current_path(folder, code);
    return code ? code.message() : "";
}

}  // namespace veldris::host
