// Only regular files are read: a pipe, a device or a folder where a file should be is refused
// at once, without waiting on it; and a reader of a format reads no more than the format holds.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/platform/Unprivileged.h"

namespace veldris::platform {
namespace {

using ForeignEntriesTest = testing::ScratchFolderTest;

// A reader that waited on a pipe would never come back: the child that runs the readers is
// ended by the alarm instead, and the test fails for want of its report.
constexpr unsigned kSecondsBeforeTheAlarm = 20;

struct Read {
    const char* what;
    std::function<void(FileSystem&)> operation;
};

std::vector<Read> everyRead() {
    return {
        {"whole", [](FileSystem& files) { files.readWhole("THING.PIK"); }},
        {"whole up to", [](FileSystem& files) { files.readWholeUpTo("THING.PIK", 100); }},
        {"part", [](FileSystem& files) { files.readPart("THING.PIK", 0, 7); }},
        {"lines", [](FileSystem& files) { files.readLines("THING.PIK", 100); }},
        {"record file for reading",
         [](FileSystem& files) { files.openRecordFile("THING.PIK", 8, FileAccess::ReadOnly).read(1); }},
        {"record file", [](FileSystem& files) { files.openRecordFile("THING.PIK", 8); }},
    };
}

// "" when every reader refuses what stands at THING.PIK with 75 and the given cause.
std::string everyReadRefuses(const std::string& cause) {
    ::alarm(kSecondsBeforeTheAlarm);
    FileSystem files;
    std::string failures;
    for (const Read& read : everyRead()) {
        try {
            read.operation(files);
            failures += std::string(read.what) + ": read; ";
        } catch (const DeviceError& e) {
            if (e.number() != error::PathFileAccessError || e.cause() != cause)
                failures += std::string(read.what) + ": " + std::to_string(e.number()) + " " + e.cause() + "; ";
        }
    }
    return failures;
}

TEST_F(ForeignEntriesTest, APipeInPlaceOfAFileIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo("THING.PIK", 0666), 0);
    VELDRIS_EXPECT_IN_CHILD(false, [] { return everyReadRefuses("a pipe, not a file"); });
    struct stat info {};
    ASSERT_EQ(::lstat("THING.PIK", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is left as it was";
}

TEST_F(ForeignEntriesTest, AFolderInPlaceOfAFileIsRefused) {
    std::filesystem::create_directory("THING.PIK");
    VELDRIS_EXPECT_IN_CHILD(false, [] { return everyReadRefuses("a folder is in the way"); });
}

TEST_F(ForeignEntriesTest, ADeviceInPlaceOfAFileIsRefused) {
    if (!runningAsRoot()) GTEST_SKIP() << "only root can make a device node here";
    // The endless device of zeros: a reader that opened it would read for ever.
    ASSERT_EQ(::mknod("THING.PIK", S_IFCHR | 0666, ::makedev(1, 5)), 0) << "mknod";
    VELDRIS_EXPECT_IN_CHILD(false, [] { return everyReadRefuses("a device, not a file"); });
}

TEST_F(ForeignEntriesTest, ALinkToAFileIsReadAsTheFile) {
    put("real.pik", "bytes");
    std::filesystem::create_symlink("real.pik", "THING.PIK");
    FileSystem files;
    EXPECT_EQ(files.readWholeUpTo("THING.PIK", 5), (std::vector<std::uint8_t>{'b', 'y', 't', 'e', 's'}));
    EXPECT_EQ(files.readPart("THING.PIK", 1, 2), (std::vector<std::uint8_t>{'y', 't'}));
}

TEST_F(ForeignEntriesTest, AFileLongerThanTheLimitIsNotReadAtAll) {
    put("EXACT.SLD", std::string(100, 'x'));
    put("LONGER.SLD", std::string(101, 'x'));
    // A huge file costs nothing: it is refused after a byte past the limit.
    { std::ofstream("HUGE.SLD"); }
    std::filesystem::resize_file("HUGE.SLD", std::uintmax_t{1} << 34);
    FileSystem files;
    EXPECT_EQ(files.readWholeUpTo("EXACT.SLD", 100), std::vector<std::uint8_t>(100, 'x'));
    EXPECT_EQ(files.readWholeUpTo("LONGER.SLD", 100), std::nullopt);
    EXPECT_EQ(files.readWholeUpTo("HUGE.SLD", 100), std::nullopt);
    EXPECT_EQ(files.readLines("LONGER.SLD", 100), std::nullopt);
    EXPECT_EQ(files.readLines("EXACT.SLD", 100), std::vector<std::string>{std::string(100, 'x')});
}

}  // namespace
}  // namespace veldris::platform
