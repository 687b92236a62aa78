#pragma once
// The names convert gives the pictures it makes in a --to folder: the input's stem as an 8.3
// name in capitals where it is one (house.png makes HOUSE.PIK, replacing a file of that name as
// before), otherwise an alias as the program lists long names (photo-of-house.png makes
// PHOTO-~1.PIK), which never takes the name of another file of the folder.
#include <filesystem>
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
    // A name this run writes, which no alias may take then.
    void take(const std::string& name) { taken_.insert(name); }
    // The lowest alias that no file of the folder and nothing of this run holds, or one whose
    // file holds exactly `bytes` already (the same conversion made before, written again
    // rather than made anew). Nothing when no alias can stand for the input's stem.
    std::optional<std::string> aliasFor(const std::filesystem::path& input, std::span<const std::uint8_t> bytes);

private:
    bool holdsExactly(const std::string& name, std::span<const std::uint8_t> bytes) const;

    std::filesystem::path folder_;
    platform::ShortNameTable names_;
    std::set<std::string> taken_;
};

}  // namespace veldris::host
