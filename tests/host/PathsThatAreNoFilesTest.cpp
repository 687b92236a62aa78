// What the command line names that is no plain file: an input or a key script that is a folder,
// a pipe or a device is refused at once, without waiting on it or reading it for ever (a key
// script is read as the keys are wanted: /dev/zero would type keys without end); an output
// that is a pipe or a device is written in place and stays what it was, never renamed over; an
// output that is a link writes the file it leads to. Every pipe and device here is made in the
// test's own folder: nothing of the machine's /dev is ever written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/PictureFormat.h"
#include "host/FileBytes.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RunBinary.h"

#ifdef VELDRIS_BINARY

namespace veldris::host {
namespace {

namespace fs = std::filesystem;
using testing::runBinary;

// A run that waited on a pipe would hang the test: it is ended after this long instead, and
// fails.
const std::string kWithin = "timeout 60 ";

class PathsThatAreNoFilesTest : public testing::ProgramTest {
protected:
    void SetUp() override { writeFile("A.PIK", formats::encodePictureFile(platform::VideoImage{})); }
    bool isA(const std::string& name, mode_t type) const {
        struct stat info {};
        return ::lstat((folder() / name).c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
    }
    // The device that takes no byte (as /dev/full): root alone can make one.
    bool makeFullDevice(const std::string& name) const {
        return ::mknod((folder() / name).c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    }
};

TEST_F(PathsThatAreNoFilesTest, AKeyScriptThatIsNoFileIsAUsageError) {
    fs::create_directory(folder() / "adir");
    ASSERT_EQ(::mkfifo((folder() / "pipe").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", folder() / "zeros");
    struct Case {
        const char* file;
        const char* why;
    };
    for (const Case& c : {Case{"adir", "it is a folder"}, Case{"pipe", "it is a pipe, not a file"},
                          Case{"zeros", "it is a device, not a file"}}) {
        const auto outcome = runBinary(std::string("--no-title --headless --keys ") + c.file, kWithin);
        EXPECT_EQ(outcome.status, 2) << c.file << ": " << outcome.output;
        EXPECT_NE(outcome.output.find(std::string("key script: cannot read ") + c.file + ": " + c.why),
                  std::string::npos)
            << outcome.output;
    }
}

TEST_F(PathsThatAreNoFilesTest, AnInputThatIsNoFileOrTooLongIsRefused) {
    ASSERT_EQ(::mkfifo((folder() / "pipe.PIK").c_str(), 0666), 0);
    writeFile("LONG.CGA", std::vector<std::uint8_t>(formats::kLargestPartImageFile + 6, 0));
    struct Case {
        const char* line;
        const char* says;
    };
    for (const Case& c : {Case{"convert pipe.PIK a.png", "cannot read pipe.PIK: it is a pipe, not a file"},
                          Case{"convert LONG.CGA a.png", "cannot read LONG.CGA: it is longer than 384006 bytes"},
                          Case{"print-preview pipe.PIK a.png", "cannot read pipe.PIK: it is a pipe, not a file"}}) {
        const auto outcome = runBinary(c.line, kWithin);
        EXPECT_EQ(outcome.status, 1) << c.line << ": " << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        EXPECT_FALSE(fileExists("a.png"));
    }
}

TEST_F(PathsThatAreNoFilesTest, APipeAsTheOutputGetsTheBytesAndStaysAPipe) {
    ASSERT_EQ(::mkfifo((folder() / "pipe.png").c_str(), 0666), 0);
    // The reader stands by before the verb opens the pipe; the verb's own status is kept.
    const auto outcome = runBinary("convert A.PIK pipe.png; status=$?; wait; exit $status",
                                   kWithin + "cat pipe.png > got.png & " + kWithin);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(isA("pipe.png", S_IFIFO)) << "a pipe still";
    const std::vector<std::uint8_t> got = readFile("got.png");
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(std::string(got.begin() + 1, got.begin() + 4), "PNG");
    ASSERT_EQ(runBinary("convert A.PIK file.png").status, 0);
    EXPECT_EQ(got, readFile("file.png")) << "the same bytes as a file gets";
}

TEST_F(PathsThatAreNoFilesTest, AFullDeviceAsTheOutputReportsItAndStaysADevice) {
    if (!makeFullDevice("full.png") || !makeFullDevice("full.pdf")) GTEST_SKIP() << "only root can make a device";
    const auto converted = runBinary("convert A.PIK full.png");
    EXPECT_EQ(converted.status, 1);
    EXPECT_NE(converted.output.find("cannot write full.png: No space left on device"), std::string::npos)
        << converted.output;
    EXPECT_TRUE(isA("full.png", S_IFCHR)) << "a device still";
    const auto printed = runBinary("--no-title --headless --keys-text 'd66662222pp' --printer pdf:full.pdf");
    EXPECT_EQ(printed.status, 1);
    EXPECT_NE(printed.output.find("No space left on device"), std::string::npos) << printed.output;
    EXPECT_TRUE(isA("full.pdf", S_IFCHR)) << "a device still";
    for (const auto& entry : fs::directory_iterator(folder()))
        EXPECT_EQ(entry.path().filename().string().find(".full"), std::string::npos) << "no temporary file left";
}

TEST_F(PathsThatAreNoFilesTest, ALinkAsTheOutputWritesTheFileItLeadsTo) {
    writeFile("old.png", std::string("old"));
    fs::create_symlink("old.png", folder() / "link.png");
    ASSERT_EQ(runBinary("convert A.PIK link.png").status, 0);
    EXPECT_TRUE(isA("link.png", S_IFLNK)) << "the link stays";
    ASSERT_EQ(runBinary("convert A.PIK file.png").status, 0);
    EXPECT_EQ(readFile("old.png"), readFile("file.png"));
}

}  // namespace
}  // namespace veldris::host

#endif
