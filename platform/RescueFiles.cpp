#include "platform/RescueFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace veldris::platform {

namespace {

std::vector<std::filesystem::path> candidateFolders() {
    std::vector<std::filesystem::path> folders;
    std::error_code ignored;
    folders.push_back(std::filesystem::current_path(ignored));
    if (const char* home = std::getenv("HOME"); home && *home) folders.emplace_back(home);
    folders.push_back(std::filesystem::temp_directory_path(ignored));
    return folders;
}

std::string rescueName(std::size_t page, int digit) {
    std::string name = "RESCUE" + std::to_string(page + 1);
    if (digit > 0) name += std::to_string(digit);
    return name + ".PIK";
}

// Creates the file only when it does not exist yet.
bool writeNew(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

}  // namespace

std::vector<std::filesystem::path> writeRescueFiles(const std::vector<RescuePicture>& pictures) {
    std::size_t wanted = 0;
    for (const auto& picture : pictures) wanted += picture ? 1 : 0;
    for (const auto& folder : candidateFolders()) {
        if (folder.empty() || ::access(folder.c_str(), W_OK) != 0) continue;
        for (int digit = 0; digit <= 9; ++digit) {
            bool allNew = true;
            for (std::size_t page = 0; page < pictures.size(); ++page)
                if (pictures[page] && std::filesystem::exists(folder / rescueName(page, digit))) allNew = false;
            if (!allNew) continue;

            std::vector<std::filesystem::path> written;
            for (std::size_t page = 0; page < pictures.size(); ++page) {
                if (!pictures[page]) continue;
                const auto path = folder / rescueName(page, digit);
                if (writeNew(path, *pictures[page])) written.push_back(path);
            }
            if (written.size() == wanted) return written;
            for (const auto& path : written) std::filesystem::remove(path);
            break;  // this folder does not take them: try the next one
        }
    }
    return {};
}

}  // namespace veldris::platform
