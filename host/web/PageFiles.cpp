#include "host/web/PageFiles.h"

#include <emscripten.h>

#include <filesystem>
#include <string>

#include "platform/ShortNames.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* veldrisFolderName(const char* hostName) {
    using namespace veldris::platform;
    static std::string name;
    name.clear();
    if (const auto own = ownShortName(hostName)) {
        name = *own;
        return name.c_str();
    }
    const auto basis = aliasBasis(hostName);
    if (!basis) return name.c_str();
    const ShortNameTable folder = readShortNames(std::filesystem::current_path());
    for (int number = 1;; ++number) {
        const auto alias = aliasName(*basis, number);
        if (!alias) break;
        if (!folder.hostNameOf(*alias)) {
            name = *alias;
            break;
        }
    }
    return name.c_str();
}
