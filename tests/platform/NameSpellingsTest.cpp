// A name is found under whatever spelling its file has, without the folder being read where that
// would cost more than trying the spellings, and always as the folder's table of short names
// gives it: among spellings that differ in the case of their letters, the first in byte order.
// A folder read once is not read again until it changes.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ShortNames.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

namespace fs = std::filesystem;
using NameSpellingsTest = testing::ScratchFolderTest;

void put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

// Every spelling of `name` (in capitals) that differs from it in the case of its letters, in
// byte order.
std::vector<std::string> spellingsOf(const std::string& name) {
    std::vector<std::string> spellings{name};
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] < 'A' || name[i] > 'Z') continue;
        const std::size_t count = spellings.size();
        for (std::size_t j = 0; j < count; ++j) {
            std::string small = spellings[j];
            small[i] = static_cast<char>(small[i] - 'A' + 'a');
            spellings.push_back(small);
        }
    }
    std::sort(spellings.begin(), spellings.end());
    return spellings;
}

// Files enough that trying a few spellings beats reading the folder, few enough that reading
// it beats trying two thousand.
void fill() {
    for (int i = 0; i < 200; ++i) put("IMG_" + std::to_string(i) + ".jpeg", "");
}

// What the folder's table says the name stands for, the file a new one would be otherwise.
fs::path byTheTable(const std::string& name) {
    const auto holder = readShortNames(".").hostNameOf(name);
    return holder ? fs::path(*holder) : fs::path(name);
}

TEST_F(NameSpellingsTest, EverySetOfSpellingsFindsTheFileTheTableGivesTheName) {
    fill();
    const std::vector<std::string> spellings = spellingsOf("AB.C");
    ASSERT_EQ(spellings.size(), 8u);
    FileSystem files;
    for (unsigned present = 0; present < (1u << spellings.size()); ++present) {
        for (std::size_t i = 0; i < spellings.size(); ++i)
            if (present >> i & 1) put(spellings[i], spellings[i]);
        for (const char* asked : {"AB.C", "ab.c", "Ab.c"})
            EXPECT_EQ(files.resolve(asked), byTheTable("AB.C")) << "spellings present: " << present << ", " << asked;
        for (const std::string& spelling : spellings) fs::remove(spelling);
    }
}

TEST_F(NameSpellingsTest, ALongNameOfManyLettersFindsItsFileToo) {
    fill();
    const std::vector<std::string> spellings = spellingsOf("PICTURES.PIK");
    ASSERT_EQ(spellings.size(), 2048u);
    std::mt19937 random(7);
    FileSystem files;
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<std::string> present;
        for (int n = 0; n < 1 + trial % 3; ++n) present.push_back(spellings[random() % spellings.size()]);
        for (const std::string& spelling : present) put(spelling, spelling);
        EXPECT_EQ(files.resolve("pictures.pik"), byTheTable("PICTURES.PIK")) << "trial " << trial;
        for (const std::string& spelling : present) fs::remove(spelling);
    }
    EXPECT_EQ(files.resolve("Pictures.Pik"), fs::path("PICTURES.PIK")) << "a new file is named in capitals";
}

TEST_F(NameSpellingsTest, AFileWhereTheFolderWasReadBeforeIsSeenOnceItIsThere) {
    put("photo-of-a-house.pik", "house");
    put("notes.txt", "");
    // Changed long ago: the listing is kept until the folder changes.
    fs::last_write_time(".", fs::file_time_type::clock::now() - std::chrono::hours(1));
    FileSystem files;
    EXPECT_EQ(files.listMatching(".PIK"), std::vector<std::string>{"PHOTO-~1.PIK"});
    EXPECT_EQ(files.listMatching(".PIK"), std::vector<std::string>{"PHOTO-~1.PIK"});
    put("photo-of-a-dog.pik", "dog");
    EXPECT_EQ(files.listMatching(".PIK"), (std::vector<std::string>{"PHOTO-~1.PIK", "PHOTO-~2.PIK"}));
    EXPECT_EQ(files.readWhole("PHOTO-~2.PIK"), (std::vector<std::uint8_t>{'d', 'o', 'g'}));
    fs::last_write_time(".", fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(files.shortNameOf("photo-of-a-dog.pik"), "PHOTO-~2.PIK");
    fs::rename("photo-of-a-dog.pik", "photo-of-a-cat.pik");
    EXPECT_EQ(files.readWhole("PHOTO-~1.PIK"), (std::vector<std::uint8_t>{'h', 'o', 'u', 's', 'e'}));
    EXPECT_EQ(files.readWhole("PHOTO-~2.PIK"), (std::vector<std::uint8_t>{'d', 'o', 'g'}))
        << "renamed, the file takes the lowest free alias";
    EXPECT_EQ(files.shortNameOf("photo-of-a-cat.pik"), "PHOTO-~2.PIK");
    fs::remove("photo-of-a-cat.pik");
    EXPECT_EQ(files.listMatching(".PIK"), std::vector<std::string>{"PHOTO-~1.PIK"});
}

}  // namespace
}  // namespace veldris::platform
