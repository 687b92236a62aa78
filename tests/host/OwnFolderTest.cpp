// The program's own folder: where the pictures folder is, read as the desktop's tools read it,
// and the folder made and entered.
#include "host/OwnFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/platform/Unprivileged.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::host {
namespace {

namespace fs = std::filesystem;

// Works out the pictures folder from a home folder, a user-dirs.dirs file and the environment,
// then makes and enters the program's own folder. Each row of the table goes through one test
// body, which builds a scratch home, writes the file if the row has one, and checks picturesFolder
// and ownFolder against the same expected path. The three inputs are handed in as text, so a row
// needs no change to the process's environment. The last test does change the working folder of
// the test process.
struct PicturesCase {
    const char* what;
    const char* userDirs;     // the user-dirs.dirs file, or nullptr for none
    const char* environment;  // XDG_PICTURES_DIR, "" when unset
    const char* expected;     // below the home folder, or absolute
};

class PicturesFolder : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PicturesFolder, IsFoundAsXdgUserDirFindsIt) {
    const PicturesCase& c = GetParam();
    testing::TempFolder scratch;
    const fs::path home = scratch.path() / "home";
    fs::create_directories(home / ".config");
    if (c.userDirs) std::ofstream(home / ".config" / "user-dirs.dirs") << c.userDirs;
    const fs::path found = picturesFolder({home.string(), "", c.environment});
    // The scratch home has a new path on each run, so the table can't spell it out: "Bilder" is
    // taken below that home, "/srv/art" stands as it is.
    const fs::path expected = fs::path(c.expected).is_absolute() ? fs::path(c.expected) : home / c.expected;
    EXPECT_EQ(found, expected);
    EXPECT_EQ(ownFolder({home.string(), "", c.environment}), expected / "VELDRIS");
}

// A usable line in the file beats the environment, and of two such lines the last counts. A
// relative value, an unclosed quote, a comment or a longer variable name counts as no setting,
// which leads to "Pictures" here because those rows leave the environment empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicturesFolder,
    ::testing::Values(
        PicturesCase{"nothing", nullptr, "", "Pictures"},
        PicturesCase{"the environment only", nullptr, "/srv/art", "/srv/art"},
        PicturesCase{"a relative environment", nullptr, "art", "Pictures"},
        PicturesCase{"home relative", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "",
                     "Bilder"},
        PicturesCase{"the file wins", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/srv/art", "Bilder"},
        PicturesCase{"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/data/pictures\"\n", "",
                     "/data/pictures"},
        PicturesCase{"the last line", "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "", "New"},
        PicturesCase{"escapes and spaces", "  XDG_PICTURES_DIR = \"$HOME/My \\\"Art\\\"\"\n", "", "My \"Art\""},
        PicturesCase{"a relative value", "XDG_PICTURES_DIR=\"Art\"\n", "", "Pictures"},
        PicturesCase{"no closing quote", "XDG_PICTURES_DIR=\"$HOME/Art\n", "", "Pictures"},
        PicturesCase{"commented out", "# XDG_PICTURES_DIR=\"$HOME/Art\"\n", "", "Pictures"},
        PicturesCase{"another folder", "XDG_PICTURES_DIR_OLD=\"$HOME/Art\"\n", "", "Pictures"}),
    [](const auto& info) {
        // Test names may hold no spaces, so "a relative value" becomes "arelativevalue". Two rows
        // whose texts differ in spaces or punctuation alone would get the same name, which the
        // test library refuses.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST(OwnFolderTest, TheConfigurationFolderComesFromTheEnvironmentWhenAbsolute) {
    testing::TempFolder scratch;
    const fs::path home = scratch.path() / "home";
    const fs::path config = scratch.path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(picturesFolder({home.string(), config.string(), ""}), home / "Bilder");
    EXPECT_EQ(picturesFolder({home.string(), "config", ""}), home / "Pictures") << "a relative one is ignored";
    // The file is there and readable, but its $HOME has nothing to stand for.
    EXPECT_EQ(picturesFolder({"", config.string(), ""}), fs::path()) << "no home, no folder";
}

TEST(OwnFolderTest, AUserDirsFileThatIsAPipeIsPassedOverWithoutWaiting) {
    testing::TempFolder scratch;
    const fs::path home = scratch.path() / "home";
    fs::create_directories(home / ".config");
    // Opening a pipe to read normally blocks until a writer opens it, and none does here.
    ASSERT_EQ(::mkfifo((home / ".config" / "user-dirs.dirs").c_str(), 0666), 0);
    // A reader that waited for a writer would never come back: the alarm ends the child instead.
    VELDRIS_EXPECT_IN_CHILD(false, [home] {
        ::alarm(20);
        const fs::path found = picturesFolder({home.string(), "", ""});
        return found == home / "Pictures" ? std::string() : "found " + found.string();
    });
}

TEST(OwnFolderTest, IsMadeWithTheFoldersAboveItAndEntered) {
    testing::TempFolder scratch;
    const fs::path folder = scratch.path() / "home" / "Pictures" / "VELDRIS";
    EXPECT_EQ(enterFolder(folder), "");
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(enterFolder(folder), "") << "an existing folder is entered as it is";
    std::ofstream(scratch.path() / "file") << "not a folder";
    // A plain file stands where a parent folder is needed, which fails for root too, as a folder
    // without write permission would not.
    EXPECT_NE(enterFolder(scratch.path() / "file" / "VELDRIS"), "");
    EXPECT_EQ(fs::current_path(), folder) << "a failure stays where it was";
    EXPECT_NE(enterFolder({}), "");
}

}  // namespace
}  // namespace veldris::host
