/*
 * Finds an alias by counting up from the lowest number still open for the input's basis, testing
 * each candidate against the names taken in this run and the folder's short names, read once at
 * construction. A file already bearing the candidate's exact name is compared by content, digest
 * first. Both public alias calls go through the same search, which records what it hands out;
 * names chosen any other way must be passed to take first, or an alias may repeat them.
 */
#include "host/FolderPictureNames.h"

#include <algorithm>

#include "host/FileBytes.h"

namespace veldris::host {

namespace {

std::string pictureNameOf(const std::filesystem::path& input) { return input.stem().string() + ".PIK"; }

// FNV-1a over the bytes and their length: files that differ in it hold other bytes; files that
// agree are compared byte for byte.
std::uint64_t digestOf(std::span<const std::uint8_t> bytes) {
    std::uint64_t digest = 0xcbf29ce484222325ull ^ bytes.size();
    for (const std::uint8_t byte : bytes) digest = (digest ^ byte) * 0x100000001b3ull;
    return digest;
}

}  // namespace

FolderPictureNames::FolderPictureNames(std::filesystem::path folder)
    : folder_(std::move(folder)), names_(platform::readShortNames(folder_)) {}

std::optional<std::string> FolderPictureNames::ownName(const std::filesystem::path& input) {
    return platform::ownShortName(pictureNameOf(input));
}

bool FolderPictureNames::canAlias(const std::filesystem::path& input) {
    return platform::aliasBasis(pictureNameOf(input)).has_value();
}

bool FolderPictureNames::holdsExactly(const std::string& name, std::span<const std::uint8_t> bytes,
                                      std::uint64_t digest) {
    auto known = digests_.find(name);
    if (known == digests_.end()) {
        std::optional<std::uint64_t> held;
        try {
            held = digestOf(readFileBytes(folder_ / name, kLargestPictureInput));
        } catch (const FileBytesError&) {
        }
        // A file that cannot be read is kept as an empty entry: it is not tried again and matches
        // no picture.
        known = digests_.emplace(name, held).first;
    }
    if (!known->second || *known->second != digest) return false;
    try {
        // Equal digests do not prove equal bytes. With the picture's own size as the limit, a
        // longer file throws and counts as different.
        const std::vector<std::uint8_t> held = readFileBytes(folder_ / name, bytes.size());
        return std::equal(held.begin(), held.end(), bytes.begin(), bytes.end());
    } catch (const FileBytesError&) {
        return false;
    }
}

std::optional<std::string> FolderPictureNames::aliasFor(const std::filesystem::path& input,
                                                        std::span<const std::uint8_t> bytes) {
    return choose(input, &bytes).alias;
}

FolderPictureNames::Choice FolderPictureNames::aliasBeforeConverting(const std::filesystem::path& input) {
    return choose(input, nullptr);
}

FolderPictureNames::Choice FolderPictureNames::choose(const std::filesystem::path& input,
                                                      const std::span<const std::uint8_t>* bytes) {
    const auto basis = platform::aliasBasis(pictureNameOf(input));
    if (!basis) return {};
    // A reference into the map, so raising it below also serves the next input of the same basis.
    int& lowestOpen = lowestOpen_.try_emplace(basis->name + "." + basis->extension, 1).first->second;
    std::optional<std::uint64_t> digest;
    for (int number = lowestOpen;; ++number) {
        const auto alias = platform::aliasName(*basis, number);
        if (!alias) return {};
        const auto holder = names_.hostNameOf(*alias);
        // Only a file of that very name is written again: an alias of a long name stays its.
        if (taken_.count(*alias) || (holder && *holder != *alias)) {
            // A number passed over for its file's contents stays open, since a later picture may
            // match it: if 1 holds other bytes and 2 is taken, the next search still starts at 1.
            if (number == lowestOpen) ++lowestOpen;
            continue;
        }
        if (holder) {
            if (!bytes) return {std::nullopt, true};
            if (!digest) digest = digestOf(*bytes);
            if (!holdsExactly(*alias, *bytes, *digest)) continue;
        }
        taken_.insert(*alias);
        if (number == lowestOpen) ++lowestOpen;
        return {alias, false};
    }
}

}  // namespace veldris::host
