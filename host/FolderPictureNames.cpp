#include "host/FolderPictureNames.h"

#include <algorithm>

#include "host/FileBytes.h"

namespace veldris::host {

namespace {

std::string pictureNameOf(const std::filesystem::path& input) { return input.stem().string() + ".PIK"; }

}  // namespace

FolderPictureNames::FolderPictureNames(std::filesystem::path folder)
    : folder_(std::move(folder)), names_(platform::readShortNames(folder_)) {}

std::optional<std::string> FolderPictureNames::ownName(const std::filesystem::path& input) {
    return platform::ownShortName(pictureNameOf(input));
}

bool FolderPictureNames::holdsExactly(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::error_code code;
    const auto path = folder_ / name;
    if (std::filesystem::file_size(path, code) != bytes.size() || code) return false;
    try {
        const std::vector<std::uint8_t> held = readFileBytes(path, bytes.size());
        return std::equal(held.begin(), held.end(), bytes.begin(), bytes.end());
    } catch (const FileBytesError&) {
        return false;
    }
}

std::optional<std::string> FolderPictureNames::aliasFor(const std::filesystem::path& input,
                                                        std::span<const std::uint8_t> bytes) {
    const auto basis = platform::aliasBasis(pictureNameOf(input));
    if (!basis) return std::nullopt;
    for (int number = 1;; ++number) {
        const auto alias = platform::aliasName(*basis, number);
        if (!alias) return std::nullopt;
        if (taken_.count(*alias)) continue;
        const auto holder = names_.hostNameOf(*alias);
        // Only a file of that very name is written again: an alias of a long name stays its.
        if (holder && !(*holder == *alias && holdsExactly(*alias, bytes))) continue;
        taken_.insert(*alias);
        return alias;
    }
}

}  // namespace veldris::host
