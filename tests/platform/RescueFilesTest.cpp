// The last-resort writing of pictures: never replacing a file, never failing, falling back from
// the current folder to the home folder and the temporary folder.
#include "platform/RescueFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/ScratchFolder.h"
#include "tests/platform/Unprivileged.h"

namespace veldris::platform {
namespace {

namespace fs = std::filesystem;

using RescueFilesTest = testing::ScratchFolderTest;
using testing::handToUnprivilegedUser;

const std::vector<RescuePicture> kPictures = {std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::uint8_t>{4, 5},
                                              std::vector<std::uint8_t>{6}};

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::vector<fs::path> expected(const fs::path& folder, const std::string& digit) {
    return {folder / ("RESCUE1" + digit + ".PIK"), folder / ("RESCUE2" + digit + ".PIK"),
            folder / ("RESCUE3" + digit + ".PIK")};
}

TEST_F(RescueFilesTest, WritesEachPictureUnderItsPageNumber) {
    const mode_t mask = ::umask(022);
    const auto written = writeRescueFiles(kPictures);
    ::umask(mask);
    ASSERT_EQ(written, expected(fs::current_path(), ""));
    EXPECT_EQ(modeOf("RESCUE1.PIK"), 0644u) << "in the user's folder, as the user's other files";
    EXPECT_EQ(contents("RESCUE1.PIK"), std::string("\x01\x02\x03"));
    EXPECT_EQ(contents("RESCUE3.PIK"), std::string("\x06"));
}

TEST_F(RescueFilesTest, APageWithoutAPictureIsPassedOver) {
    const std::vector<RescuePicture> pictures = {std::vector<std::uint8_t>{1}, std::nullopt,
                                                 std::vector<std::uint8_t>{3}};
    const auto written = writeRescueFiles(pictures);
    ASSERT_EQ(written, (std::vector<fs::path>{fs::current_path() / "RESCUE1.PIK", fs::current_path() / "RESCUE3.PIK"}));
    EXPECT_FALSE(fs::exists("RESCUE2.PIK"));
}

// A link that loops cannot be examined: the name counts as taken and the next digit is used,
// where the library's exists() would have thrown past every handler.
TEST_F(RescueFilesTest, ALinkLoopOfTheNameIsTakenAndTheNextNamesAreUsed) {
    fs::create_symlink("RESCUE1.PIK", "RESCUE1.PIK");
    fs::create_symlink("nowhere", "RESCUE21.PIK");  // a dangling link is taken too, and not written through
    const auto written = writeRescueFiles(kPictures);
    ASSERT_EQ(written, expected(fs::current_path(), "2"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("RESCUE1.PIK")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("nowhere")));
    EXPECT_EQ(contents("RESCUE22.PIK"), std::string("\x04\x05"));
}

TEST_F(RescueFilesTest, FoldersThatCannotTakeThemFallBackToHomeThenTheTemporaryFolder) {
    fs::create_directory("home");
    fs::create_directory("locked");
    fs::create_directory("temporary");
    const fs::path here = fs::current_path();
    for (const char* folder : {".", "home", "locked", "temporary"}) handToUnprivilegedUser(folder);
    VELDRIS_EXPECT_IN_CHILD(true, [here] {
        std::string failures;
        fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);  // the current folder is read-only
        ::setenv("TMPDIR", (here / "temporary").c_str(), 1);

        ::setenv("HOME", (here / "home").c_str(), 1);
        if (writeRescueFiles(kPictures) != expected(here / "home", "")) failures += "home not used; ";
        if (const mode_t mode = modeOf(here / "home" / "RESCUE1.PIK"); mode != 0600)
            failures += "mode " + std::to_string(mode) + " in the home folder; ";

        // A home folder that can be written but not searched cannot be examined.
        fs::permissions(here / "locked", fs::perms::owner_write);
        ::setenv("HOME", (here / "locked").c_str(), 1);
        if (writeRescueFiles(kPictures) != expected(here / "temporary", "")) failures += "locked home used; ";
        if (const mode_t mode = modeOf(here / "temporary" / "RESCUE2.PIK"); mode != 0600)
            failures += "mode " + std::to_string(mode) + " in the temporary folder; ";

        // A home folder whose name is too long for the host.
        ::setenv("HOME", (here / std::string(300, 'h')).c_str(), 1);
        if (writeRescueFiles(kPictures) != expected(here / "temporary", "1")) failures += "long home; ";

        // No place at all: nothing written, nothing thrown.
        fs::permissions(here / "temporary", fs::perms::owner_read | fs::perms::owner_exec);
        if (!writeRescueFiles(kPictures).empty()) failures += "wrote into a read-only folder; ";
        for (const char* name : {"RESCUE1.PIK", "RESCUE2.PIK", "RESCUE3.PIK"}) {
            std::error_code code;
            if (fs::exists(fs::symlink_status(here / name, code)))
                failures += std::string(name) + " in the read-only folder; ";
        }
        return failures;
    });
}

}  // namespace
}  // namespace veldris::platform
