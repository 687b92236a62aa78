// A save that fails at any of its steps (each write, the flush to the disk, the rename) leaves
// the old file or the new one under the name and no temporary file; so does a record written
// into a record file; the rescue moves on to the next folder when the current one fills up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/DeviceError.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "platform/RescueFiles.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

namespace fs = std::filesystem;

using SaveFaultsTest = testing::ScratchFolderTest;

#if VELDRIS_FAULT_INJECTION

// Every file of the current folder and its bytes.
std::map<std::string, std::string> folderContents() {
    std::map<std::string, std::string> files;
    // The iterator leaves out . and .. but not other hidden names, so a temporary file left behind
    // shows up whatever it is called.
    for (const auto& entry : fs::directory_iterator(".")) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// One scenario: prepare builds the old state and save is the operation made to fail. Both run many
// times, each time in a new empty folder, so they use relative names and must give the same result
// on every run.
struct Save {
    const char* what;
    std::function<void(FileSystem&)> prepare;  // the old files
    std::function<void(FileSystem&)> save;
};

// The two differ in length and in letter, so a shortened or mixed file matches neither.
const std::vector<std::uint8_t> kOld(100, 'o');
const std::vector<std::uint8_t> kNew(300, 'n');

// Against 75-byte records the 100 old bytes make record 2 straddle the end, with bytes 75 to 149,
// while record 5 starts at byte 300, well past it.
const std::vector<Save> kSaves = {
    {"a new file", [](FileSystem&) {}, [](FileSystem& files) { files.writeWhole("NEW.PIK", kNew); }},
    {"over an old file", [](FileSystem& files) { files.writeWhole("OLD.PIK", kOld); },
     [](FileSystem& files) { files.writeWhole("OLD.PIK", kNew); }},
    {"text lines", [](FileSystem& files) { files.writeLines("A.2AX", {"old"}); },
     [](FileSystem& files) {
         files.writeLines("A.2AX", {"\"t\"", "\"a\",1"});
     }},
    {"a record into an old record file", [](FileSystem& files) { files.writeWhole("VELDRIS.MAC", kOld); },
     [](FileSystem& files) { files.openRecordFile("VELDRIS.MAC", 75).write(2, "new record"); }},
    {"a record beyond the end", [](FileSystem& files) { files.writeWhole("VELDRIS.MAC", kOld); },
     [](FileSystem& files) { files.openRecordFile("VELDRIS.MAC", 75).write(5, "far"); }},
    // Opening for writing makes the empty file; the record then goes in.
    {"the first record of a new file", [](FileSystem& files) { files.openRecordFile("VELDRIS.MAC", 75); },
     [](FileSystem& files) { files.openRecordFile("VELDRIS.MAC", 75).write(1, "first"); }},
    {"two files in a row", [](FileSystem& files) { files.writeWhole("ONE.PIK", kOld); },
     [](FileSystem& files) {
         // If the second save fails, ONE.PIK is already new and TWO.PIK is missing. The test
         // accepts this because it judges each name by itself.
         files.writeWhole("ONE.PIK", kNew);
         files.writeWhole("TWO.PIK", kNew);
     }},
};

// For each save and kind of step, a run without faults records the folder before and after and
// counts how often the step is reached. The save is then repeated once per count, failing at the
// first occurrence, then the second, and so on.
TEST_F(SaveFaultsTest, EveryFailedStepLeavesTheOldOrTheNewFile) {
    const fs::path home = fs::current_path();
    for (const Save& save : kSaves) {
        for (const SaveStep step : {SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
            // How the folder looks before and after a save that goes through.
            fs::create_directory(home / "clean");
            fs::current_path(home / "clean");
            FileSystem files;
            save.prepare(files);
            const auto before = folderContents();
            // The count must cover the steps of save alone. If those of prepare were included, n
            // would run past the last step reached and failed would stay false.
            clearSaveFault();
            save.save(files);
            const int steps = saveStepsReached(step);
            const auto after = folderContents();
            // With no steps counted, the loop below would not run and the case would pass
            // untested.
            ASSERT_GT(steps, 0) << save.what;
            fs::current_path(home);
            fs::remove_all(home / "clean");

            for (int n = 1; n <= steps; ++n) {
                fs::create_directory(home / "faulty");
                fs::current_path(home / "faulty");
                save.prepare(files);
                // Armed after prepare, so that the old files are written whole and the fault
                // strikes the save under test.
                failSaveStep(step, n);
                bool failed = false;
                try {
                    save.save(files);
                } catch (const DeviceError& error) {
                    failed = true;
                    EXPECT_EQ(error.number(), 61) << save.what;
                }
                clearSaveFault();
                EXPECT_TRUE(failed) << save.what << ": step " << static_cast<int>(step) << " #" << n;
                const auto left = folderContents();
                // A temporary file is in neither map, so it fails here just as a torn file does.
                for (const auto& [name, bytes] : left) {
                    const bool old = before.count(name) && before.at(name) == bytes;
                    const bool fresh = after.count(name) && after.at(name) == bytes;
                    EXPECT_TRUE(old || fresh) << save.what << ": " << name << " torn or stray after step "
                                              << static_cast<int>(step) << " #" << n << " failed";
                }
                // The loop above sees only files that are still there, so a lost old file has to
                // be looked for separately.
                for (const auto& [name, bytes] : before)
                    EXPECT_TRUE(left.count(name)) << save.what << ": " << name << " lost";
                fs::current_path(home);
                fs::remove_all(home / "faulty");
            }
        }
    }
}

TEST_F(SaveFaultsTest, TheRescueMovesOnWhenTheCurrentFolderFillsUp) {
    const fs::path here = fs::current_path();
    fs::create_directory("home");
    const char* oldHome = std::getenv("HOME");
    // Copied before setenv, which may leave the pointer from getenv no longer valid.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", (here / "home").c_str(), 1);
    const std::vector<RescuePicture> pictures = {std::vector<std::uint8_t>(50, 1), std::nullopt,
                                                 std::vector<std::uint8_t>(70, 3)};
    // Only two of the three pages hold a picture, so there are two writes to fail. With n = 2 the
    // first picture is already in the current folder and has to be taken away again.
    for (int n = 1; n <= 2; ++n) {
        // The n-th picture finds the disk full: all of them go to the home folder instead.
        failSaveStep(SaveStep::Write, n);
        const auto written = writeRescueFiles(pictures);
        clearSaveFault();
        EXPECT_EQ(written, (std::vector<fs::path>{here / "home" / "RESCUE1.PIK", here / "home" / "RESCUE3.PIK"}))
            << "picture " << n;
        EXPECT_FALSE(fs::exists("RESCUE1.PIK")) << "picture " << n;
        EXPECT_FALSE(fs::exists("RESCUE3.PIK")) << "picture " << n;
        // The next round expects the same plain names, so they must be free in the home folder
        // again.
        for (const auto& path : written) fs::remove(path);
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

#else

// Keeps the test's name in builds without the seam, where it is reported as skipped instead of
// vanishing.
TEST_F(SaveFaultsTest, EveryFailedStepLeavesTheOldOrTheNewFile) {
    GTEST_SKIP() << "the write-fault seam is only in builds with VELDRIS_FAULT_INJECTION";
}

#endif

}  // namespace
}  // namespace veldris::platform
