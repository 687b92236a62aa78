#pragma once
// The names convert gives the pictures it makes in a --to folder: the input's stem as an 8.3
// name in capitals where it is one (house.png makes HOUSE.PIK, replacing a file of that name as
// before), otherwise an alias as the program lists long names (photo-of-house.png makes
// PHOTO-~1.PIK), which never takes the name of another file of the folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/ShortNames.h"

namespace veldris::host {

class FolderPictureNames {
public:
    explicit FolderPictureNames(std::filesystem::path folder);

    // HOUSE.PIK for house.png; nothing when the stem makes no 8.3 name.
    static std::optional<std::string> ownName(const std::filesystem::path& input);
    // Whether an alias can be made of the input's stem at all.
    static bool canAlias(const std::filesystem::path& input);
    // A name this run writes, which no alias may take then.
    void take(const std::string& name) { taken_.insert(name); }
    // The lowest alias that no file of the folder and nothing of this run holds, or one whose
    // file holds exactly `bytes` already (the same conversion made before, written again
    // rather than made anew). Nothing when no alias can stand for the input's stem. Each call
    // goes on from the lowest number still free, and reads a file of the folder once at most,
    // so that a thousand pictures named in a full folder take no time to name.
    std::optional<std::string> aliasFor(const std::filesystem::path& input, std::span<const std::uint8_t> bytes);
    // The alias aliasFor gives whatever the picture holds, taken as it would take it, so that the
    // pictures can be named before any is made; `needsPicture` when the choice depends on what
    // the picture holds (the lowest free number is held by a file of that very name): then
    // nothing is taken, and aliasFor decides once the picture is made.
    struct Choice {
        std::optional<std::string> alias;
        bool needsPicture = false;
    };
    Choice aliasBeforeConverting(const std::filesystem::path& input);

private:
    // Both of the above; `bytes` null before converting.
    Choice choose(const std::filesystem::path& input, const std::span<const std::uint8_t>* bytes);
    // `digest` is digestOf(bytes).
    bool holdsExactly(const std::string& name, std::span<const std::uint8_t> bytes, std::uint64_t digest);

    std::filesystem::path folder_;
    platform::ShortNameTable names_;
    std::set<std::string> taken_;
    // By alias basis ("PHOTO-.PIK"): every number below it is taken for good, by this run or by
    // another file's alias.
    std::map<std::string, int> lowestOpen_;
    // A digest of what each file of the folder named as an alias holds, read when first asked.
    std::map<std::string, std::optional<std::uint64_t>> digests_;
};

}  // namespace veldris::host
