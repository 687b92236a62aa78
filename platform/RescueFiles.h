#pragma once
// Last-resort writing of pictures when the program must end on an error: into the first
// writable of the current directory, the home directory and the temporary directory; outside
// the current one, readable by the user alone (mode 0600).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace veldris::platform {

// Writes picture n as RESCUEn.PIK, or RESCUEnd.PIK with the first digit d that makes all the
// names new; never replaces a file. A name that cannot be examined (a symlink loop, a folder
// that cannot be searched, a name too long) counts as taken, and a folder that cannot take
// every picture is left for the next. A page without a picture (nullopt) is passed over. Never
// throws. Returns the paths written (empty when no place took them).
using RescuePicture = std::optional<std::vector<std::uint8_t>>;
std::vector<std::filesystem::path> writeRescueFiles(const std::vector<RescuePicture>& pictures) noexcept;

}  // namespace veldris::platform
