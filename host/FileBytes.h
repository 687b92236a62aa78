#pragma once
// Whole files for the command-line verbs, which take any host path: read at once, and written
// to a temporary file beside the target that is renamed over it, so a failure leaves nothing
// half written.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace veldris::host {

class FileBytesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both throw FileBytesError naming the file and the system's reason.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace veldris::host
