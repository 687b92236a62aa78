// The temporary files that saves killed half way leave are removed when the program starts in
// the folder: only the saves' own, only when no save still writes them, and nothing else.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

namespace fs = std::filesystem;
using StaleTemporariesTest = testing::ScratchFolderTest;

// Written to an hour ago, as a file a killed save left.
void age(const std::string& name) {
    fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(StaleTemporariesTest, OnlyTheSavesOwnThatNoSaveWritesAreRemoved) {
    for (const char* name : {".veldris-Ab3xY9", ".veldris-000000", ".veldris-fresh1", ".veldris-locked",
                             ".veldris-short", ".veldris-toolong", "veldris-Ab3xY9", ".veldris-a.b-cd", "HOUSE.PIK"})
        put(name, "bytes");
    fs::create_directory(".veldris-folder");
    fs::create_symlink("HOUSE.PIK", ".veldris-linked");
    for (const char* name : {".veldris-Ab3xY9", ".veldris-000000", ".veldris-locked", ".veldris-short",
                             ".veldris-toolong", "veldris-Ab3xY9", ".veldris-a.b-cd", "HOUSE.PIK", ".veldris-folder"})
        age(name);
    // A save writing its temporary file holds a lock on it.
    const int writing = ::open(".veldris-locked", O_RDWR);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    FileSystem().removeStaleTemporaries();
    ::close(writing);
    EXPECT_EQ(entries(), (std::set<std::string>{".veldris-fresh1", ".veldris-locked", ".veldris-short",
                                                ".veldris-toolong", "veldris-Ab3xY9", ".veldris-a.b-cd", "HOUSE.PIK",
                                                ".veldris-folder", ".veldris-linked"}));
}

TEST_F(StaleTemporariesTest, AFolderThatCannotBeReadOrChangedIsLeftAsItIs) {
    put(".veldris-Ab3xY9", "bytes");
    age(".veldris-Ab3xY9");
    fs::create_directory("sub");
    FileSystem files;
    files.changeDirectory("sub");
    fs::remove("../sub");  // the current folder is gone
    files.removeStaleTemporaries();
    EXPECT_TRUE(fs::exists("../.veldris-Ab3xY9"));
}

TEST(TemporaryName, IsThePrefixAndSixLettersOrDigits) {
    EXPECT_TRUE(isTemporaryName(".veldris-Ab3xY9"));
    for (const char* name :
         {".veldris-Ab3xY", ".veldris-Ab3xY90", ".veldris-Ab3x_9", "veldris-Ab3xY9", ".VELDRIS-Ab3xY9"})
        EXPECT_FALSE(isTemporaryName(name)) << name;
}

}  // namespace
}  // namespace veldris::platform
