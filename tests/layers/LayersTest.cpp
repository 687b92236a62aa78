// Reads every #include line of the sources and fails when a lower layer includes a higher one,
// or a folder includes another of its own rank: the layers stay as the list in layers.txt says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = VELDRIS_SOURCE_DIR;

// Folder → rank, from the list.
std::map<std::string, int> readLayers() {
    std::map<std::string, int> ranks;
    std::ifstream in(kSourceDir / "tests/layers/layers.txt");
    std::string line;
    int rank = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string folder; words >> folder;) ranks[folder] = rank;
        ++rank;
    }
    return ranks;
}

// The folder a path starts with ("program/Quit.h" → "program"); "" for a path outside them.
std::string layerOf(const std::string& path, const std::map<std::string, int>& ranks) {
    const std::string folder = path.substr(0, path.find('/'));
    return ranks.count(folder) ? folder : std::string();
}

struct Include {
    std::string file;
    std::string included;
};

std::vector<Include> projectIncludes(const std::map<std::string, int>& ranks) {
    static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& [folder, rank] : ranks) {
        if (!fs::is_directory(kSourceDir / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string file = fs::relative(entry.path(), kSourceDir).string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line))
                if (std::regex_search(line, match, kInclude)) found.push_back({file, match[1]});
        }
    }
    return found;
}

// The folders in the order the list gives them.
std::vector<std::string> foldersInOrder() {
    std::vector<std::string> folders;
    std::ifstream in(kSourceDir / "tests/layers/layers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string folder; words >> folder;) folders.push_back(folder);
    }
    return folders;
}

// The layer folders a section of a document names as `folder/`, each at its first mention.
std::vector<std::string> foldersNamedIn(const fs::path& document, const std::string& heading) {
    std::ifstream in(kSourceDir / document);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const auto start = all.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const auto end = all.find("\n## ", start + heading.size() + 2);
    const std::string section = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto layers = readLayers();
    static const std::regex kFolder(R"(`([a-z]+)/`)");
    std::vector<std::string> named;
    for (std::sregex_iterator it(section.begin(), section.end(), kFolder), last; it != last; ++it) {
        const std::string folder = (*it)[1];
        if (layers.count(folder) && std::find(named.begin(), named.end(), folder) == named.end())
            named.push_back(folder);
    }
    return named;
}

TEST(Layers, TheReadmeAndContributingNameEveryLayerInItsOrder) {
    const auto folders = foldersInOrder();
    EXPECT_EQ(foldersNamedIn("README.md", "## Architecture"), folders);
    EXPECT_EQ(foldersNamedIn("CONTRIBUTING.md", "## Layers"), folders);
}

TEST(Layers, EveryListedFolderIsThere) {
    for (const auto& [folder, rank] : readLayers()) EXPECT_TRUE(fs::is_directory(kSourceDir / folder)) << folder;
}

TEST(Layers, NoFileIncludesAHigherLayerOrASideways) {
    const auto ranks = readLayers();
    ASSERT_FALSE(ranks.empty());
    const auto includes = projectIncludes(ranks);
    ASSERT_FALSE(includes.empty()) << "the sources were found";
    for (const Include& include : includes) {
        const std::string from = layerOf(include.file, ranks);
        const std::string to = layerOf(include.included, ranks);
        if (to.empty() || from == to) continue;  // the standard library, generated files, its own folder
        EXPECT_LT(ranks.at(to), ranks.at(from)) << include.file << " includes " << include.included;
    }
}

}  // namespace
