// Short names and aliases of the files of a folder.
#include "platform/ShortNames.h"

#include <algorithm>

#include "platform/TextForms.h"

namespace veldris::platform {

namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 3;

bool printableAscii(char c) { return c > ' ' && c < 127; }

// Characters the old system refused in a name, and those this one cannot store.
bool refusedCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return true;
    return std::string_view("/\\<>:\"|?* ").find(c) != std::string_view::npos;
}

std::string_view trimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The old systems put "_" for these in a short name; the first ones no file name may hold.
bool replacedInAlias(char c) { return std::string_view("\\/<>:\"|?*+,;=[]").find(c) != std::string_view::npos; }

// Blanks and dots dropped, letters in capitals, anything a short name cannot hold as "_": the
// bytes of one UTF-8 character give one "_", as the character would have given one.
std::string cleaned(std::string_view text) {
    std::string result;
    bool inCharacter = false;  // inside the bytes of one character beyond ASCII
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const bool continuation = (byte & 0xC0) == 0x80;
            if (!(continuation && inCharacter)) result += '_';
            inCharacter = true;
            continue;
        }
        inCharacter = false;
        if (c == ' ' || c == '.') continue;
        if (!printableAscii(c) || replacedInAlias(c))
            result += '_';
        else
            result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return result;
}

}  // namespace

std::optional<std::string> checkedFileName(std::string_view name) {
    name = trimTrailingBlanks(name);
    const auto dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    base = trimTrailingBlanks(base);
    extension = trimTrailingBlanks(extension);

    const bool fits = !base.empty() && base.size() <= kNameLength && extension.size() <= kExtensionLength &&
                      extension.find('.') == std::string_view::npos;
    if (!fits || std::any_of(base.begin(), base.end(), refusedCharacter) ||
        std::any_of(extension.begin(), extension.end(), refusedCharacter))
        return std::nullopt;

    std::string result = capitals(base);
    if (!extension.empty()) result += "." + capitals(extension);
    return result;
}

std::optional<std::string> ownShortName(std::string_view hostName) {
    // The file rules' name, where it is the host name itself: a blank, which the rules drop or
    // refuse, and a byte the screen cannot show are never part of a name of its own, and
    // "notes." is NOTES to the rules, but NOTES is not its name.
    if (!std::all_of(hostName.begin(), hostName.end(), printableAscii) || hostName.ends_with('.')) return std::nullopt;
    return checkedFileName(hostName);
}

std::optional<AliasBasis> aliasBasis(std::string_view hostName) {
    // Hidden on the desktop, and the program's own temporary files.
    if (hostName.empty() || hostName.front() == '.') return std::nullopt;
    const auto dot = hostName.rfind('.');
    AliasBasis basis;
    basis.name = cleaned(hostName.substr(0, dot));
    if (dot != std::string_view::npos) basis.extension = cleaned(hostName.substr(dot + 1));
    if (basis.name.empty() || basis.extension.size() > kExtensionLength) return std::nullopt;
    return basis;
}

std::optional<std::string> aliasName(const AliasBasis& basis, int number) {
    if (number < 1) return std::nullopt;
    const std::string tail = "~" + std::to_string(number);
    if (tail.size() >= kNameLength) return std::nullopt;
    std::string alias = basis.name.substr(0, kNameLength - tail.size()) + tail;
    if (!basis.extension.empty()) alias += "." + basis.extension;
    return alias;
}

ShortNameTable::ShortNameTable(std::vector<FolderEntry> entries, const KeptAliases& kept) {
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    std::vector<const FolderEntry*> unnamed;
    for (const FolderEntry& entry : entries) {
        const auto own = ownShortName(entry.name);
        if (own && hold(*own, entry.name, entry.isFile)) continue;
        if (entry.isFile) unnamed.push_back(&entry);
    }
    std::vector<const FolderEntry*> fresh;
    for (const FolderEntry* entry : unnamed) {
        const auto before = kept.find(entry->name);
        if (before != kept.end() && hold(before->second, entry->name, true))
            aliases_[entry->name] = before->second;
        else
            fresh.push_back(entry);
    }
    for (const FolderEntry* entry : fresh)
        if (const auto basis = aliasBasis(entry->name)) giveAlias(*basis, entry->name);
}

bool ShortNameTable::hold(const std::string& shortName, const std::string& hostName, bool isFile) {
    if (!byShortName_.emplace(shortName, Holder{hostName, isFile}).second) return false;
    byHostName_[hostName] = shortName;
    return true;
}

std::optional<std::string> ShortNameTable::giveAlias(const AliasBasis& basis, const std::string& hostName) {
    const std::string key = basis.name + "." + basis.extension;
    int& next = nextNumber_.try_emplace(key, 1).first->second;
    for (;; ++next) {
        const auto alias = aliasName(basis, next);
        if (!alias) return std::nullopt;
        if (!hold(*alias, hostName, true)) continue;
        ++next;
        aliases_[hostName] = *alias;
        return alias;
    }
}

std::optional<std::string> ShortNameTable::hostNameOf(std::string_view shortName) const {
    const auto found = byShortName_.find(std::string(shortName));
    if (found == byShortName_.end()) return std::nullopt;
    return found->second.hostName;
}

std::optional<std::string> ShortNameTable::shortNameOf(std::string_view hostName) const {
    const auto found = byHostName_.find(std::string(hostName));
    if (found == byHostName_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> ShortNameTable::fileShortNames() const {
    std::vector<std::string> names;
    for (const auto& [name, holder] : byShortName_)
        if (holder.isFile) names.push_back(name);
    return names;
}

ShortNameTable readShortNames(const std::filesystem::path& folder, const KeptAliases& kept) {
    namespace fs = std::filesystem;
    std::vector<FolderEntry> entries;
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code statusCode;
        // A link to a file is a file of the folder, as it is to every program that opens it.
        // The type comes with the folder's entry where the host gives it.
        entries.push_back({it->path().filename().string(), it->is_regular_file(statusCode)});
    }
    return ShortNameTable(std::move(entries), kept);
}

}  // namespace veldris::platform
