// The names of a folder, as any bytes give them (one name a line): every file gets a short name
// that the file rules take back as it is and the screen can show, or none when no alias can
// stand for it; no two files share one, and each short name finds its file again.
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "platform/ShortNames.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<platform::FolderEntry> entries;
    std::set<std::string> seen;
    std::string name;
    auto take = [&] {
        // A folder holds each name once, and no name with a slash or a zero byte.
        if (!name.empty() && name.find('/') == std::string::npos && seen.insert(name).second)
            entries.push_back({name, name.size() % 3 != 0});
        name.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' || data[i] == 0)
            take();
        else
            name += static_cast<char>(data[i]);
    }
    take();

    const platform::ShortNameTable table(entries);
    std::set<std::string> shortNames;
    for (const platform::FolderEntry& entry : entries) {
        if (const auto own = platform::ownShortName(entry.name)) {
            try {
                fuzz::require(platform::normalizeFileName(entry.name) == *own, "an own name is the file rules' name");
            } catch (const platform::DeviceError&) {
                fuzz::require(false, "the file rules take every own name");
            }
        }
        const auto shortName = table.shortNameOf(entry.name);
        if (!shortName) {
            fuzz::require(!entry.isFile || !platform::aliasBasis(entry.name),
                          "only a file no alias can stand for goes without a name");
            continue;
        }
        fuzz::require(shortNames.insert(*shortName).second, "no two entries share a short name");
        fuzz::require(table.hostNameOf(*shortName) == entry.name, "the short name finds its entry");
        fuzz::require(platform::normalizeFileName(*shortName) == *shortName, "the file rules take it back as it is");
        for (const char c : *shortName) fuzz::require(c > ' ' && c < 127, "the screen shows every character");
    }
    const auto listed = table.fileShortNames();
    fuzz::require(std::set<std::string>(listed.begin(), listed.end()).size() == listed.size(), "listed once each");
    return 0;
}
