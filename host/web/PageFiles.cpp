#include "host/web/PageFiles.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "platform/ShortNames.h"

namespace {

bool holdsExactly(const std::string& name, std::span<const std::uint8_t> bytes) {
    try {
        // A longer file is not the same: no more than one byte past the given ones is read.
        const auto held = veldris::platform::FileSystem().readWholeUpTo(name, bytes.size());
        return held && std::equal(held->begin(), held->end(), bytes.begin(), bytes.end());
    } catch (const veldris::platform::DeviceError&) {
        return false;
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* veldrisFolderName(const char* hostName, const std::uint8_t* bytes,
                                                              int length) {
    using namespace veldris::platform;
    static std::string name;
    name.clear();
    if (const auto own = ownShortName(hostName)) {
        name = *own;
        return name.c_str();
    }
    const auto basis = aliasBasis(hostName);
    if (!basis) return name.c_str();
    const std::span<const std::uint8_t> given(bytes, bytes ? static_cast<std::size_t>(std::max(length, 0)) : 0);
    const ShortNameTable folder = readShortNames(std::filesystem::current_path());
    for (int number = 1;; ++number) {
        const auto alias = aliasName(*basis, number);
        if (!alias) break;
        const auto holder = folder.hostNameOf(*alias);
        // Only a file of that very name is the same file again: an alias of a long name stays its.
        if (!holder || (*holder == *alias && holdsExactly(*alias, given))) {
            name = *alias;
            break;
        }
    }
    return name.c_str();
}
