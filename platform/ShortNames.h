#pragma once
// The 8.3 names the program knows the files of a folder by. A host name that is an 8.3 name
// stands for itself, in capitals; any other file gets an alias as the old systems made one: the
// first six characters of its name part, "~" and a number, and its extension ("PHOTO-~1.PIK"
// for photo-of-house.pik). The number goes on as far as needed, the name part giving up a
// character for each further digit ("PHOTO~10.PIK"). Aliases are unique within their folder,
// never take a name a file has of its own, and keep to the characters the screen shows and
// the file names allow, so that a name read back from the screen finds its file again.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldris::platform {

// A name as the file rules take it: at most 8 characters, optionally a dot and at most 3 more,
// in capitals; blanks between the name part and the dot, and at the end, are not part of it.
// Nothing for a name the rules refuse (normalizeFileName in platform/FileSystem.h throws then).
std::optional<std::string> checkedFileName(std::string_view name);

// The 8.3 name a host name is by itself (house.pik is HOUSE.PIK), or nothing when it is not one:
// too long, blanks or a second dot in it, or a character outside the printable ASCII ones.
std::optional<std::string> ownShortName(std::string_view hostName);

// What an alias of a host name is made of: its name part (before the last dot) and its
// extension, with blanks and dots dropped, letters in capitals, and each character a short name
// cannot hold (one outside printable ASCII, a whole UTF-8 sequence counting as one, or one of
// \ / < > : " | ? * + , ; = [ ]) turned into "_". Nothing when no alias can stand for the name:
// a hidden name (a leading dot), an extension of more than three characters, or nothing left of
// the name part.
struct AliasBasis {
    std::string name;
    std::string extension;
    friend bool operator==(const AliasBasis&, const AliasBasis&) = default;
};
std::optional<AliasBasis> aliasBasis(std::string_view hostName);

// The alias with the given number: the name part cut so that "~" and the digits fit into eight
// characters. Nothing when the number leaves no room for the name part.
std::optional<std::string> aliasName(const AliasBasis& basis, int number);

// An entry of a folder as the host spells it; only files get aliases.
struct FolderEntry {
    std::string name;
    bool isFile = false;
};

// Aliases handed out before, by host name: kept by their files while the names are free.
using KeptAliases = std::map<std::string, std::string>;

// The short names of one folder, both ways.
class ShortNameTable {
public:
    ShortNameTable() = default;
    // Every entry keeps its own name; where two entries have the same name in capitals, the
    // first in byte order (the one spelt in capitals, where there is one) keeps it. Then the
    // files of `kept` keep their aliases where still free, and the other files without a name
    // get the lowest free numbers, in byte order of their host names.
    ShortNameTable(std::vector<FolderEntry> entries, const KeptAliases& kept = {});

    // The host name of the entry a short name (in capitals) stands for.
    std::optional<std::string> hostNameOf(std::string_view shortName) const;
    // The short name of an entry of the folder.
    std::optional<std::string> shortNameOf(std::string_view hostName) const;
    // The short names of the folder's files, sorted.
    std::vector<std::string> fileShortNames() const;
    // The alias of each file that has one, by host name: what a later table keeps.
    const KeptAliases& aliases() const { return aliases_; }

private:
    // The lowest alias of `basis` that no entry holds, now held by the file `hostName`.
    // Nothing when the numbers have run out.
    std::optional<std::string> giveAlias(const AliasBasis& basis, const std::string& hostName);
    struct Holder {
        std::string hostName;
        bool isFile = false;
    };
    bool hold(const std::string& shortName, const std::string& hostName, bool isFile);

    std::map<std::string, Holder> byShortName_;
    std::map<std::string, std::string> byHostName_;
    KeptAliases aliases_;
    // Where the search for a free number of each basis goes on: numbers below it are taken.
    std::map<std::string, int> nextNumber_;
};

// The table of the entries of `folder` (an unreadable folder has none).
ShortNameTable readShortNames(const std::filesystem::path& folder, const KeptAliases& kept = {});

}  // namespace veldris::platform
