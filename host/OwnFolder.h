#pragma once
// The folder of its own the program works in when started from the desktop: VELDRIS in the
// user's pictures folder, made on the first start, so that the pictures, VELDRIS.PAT and
// VELDRIS.MAC it keeps gather there instead of in the home folder. A desktop entry cannot name
// that folder itself (its Path= expands neither ~ nor variables), so the entry passes
// --own-folder and the program finds the folder as the desktop's own tools do.
#include <filesystem>
#include <string>

namespace veldris::host {

inline constexpr const char* kOwnFolderName = "VELDRIS";

// What the pictures folder is found from: the environment's HOME, XDG_CONFIG_HOME and
// XDG_PICTURES_DIR.
struct UserFolders {
    std::string home;
    std::string configHome;
    std::string picturesDir;
};

// The environment's values; HOME falls back to the user's entry in the password database.
UserFolders userFoldersFromEnvironment();

// The pictures folder as `xdg-user-dir PICTURES` names it: XDG_PICTURES_DIR of the user-dirs.dirs
// file in the configuration folder ("$HOME/..." or an absolute path), else XDG_PICTURES_DIR of
// the environment, else ~/Pictures. Empty when the home folder is unknown.
std::filesystem::path picturesFolder(const UserFolders& folders);

// The program's own folder, VELDRIS in the pictures folder.
std::filesystem::path ownFolder(const UserFolders& folders);

// Makes `folder` (and the folders above it) when missing and makes it the current folder;
// the reason when it could not, else "".
std::string enterFolder(const std::filesystem::path& folder);

}  // namespace veldris::host
