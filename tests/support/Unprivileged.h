#pragma once
// Runs the program headless as a user without special rights, so that file permissions count:
// as root every file can be read and written, which hides the faults a real user meets.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/Headless.h"

namespace veldris::testing {

struct UnprivilegedResult {
    int exitStatus = -1;
    std::vector<std::string> screenRows;  // the 25 text rows as rowText reads them
    std::vector<std::uint8_t> videoMemory;
};

// Why the run cannot be made here ("" when it can): used to skip with a clear reason.
std::string unprivilegedUnavailable();

// Runs `options` in `folder` in a child process under the nobody user (uid and gid 65534) when
// this process is root, else as the current user. `prepare` runs in the child after the rights
// are dropped and before the program starts (a resource limit, for instance).
UnprivilegedResult runUnprivileged(const host::HeadlessOptions& options, const std::filesystem::path& folder,
                                   const std::function<void()>& prepare = {});

}  // namespace veldris::testing
