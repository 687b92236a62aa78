// Every file the program writes, with each step of each of its saves failed in turn: the first
// write, the second, ..., the flush and the rename. The program reports the failure and goes on;
// every file in the folder is then as it was before or as a save that went through leaves it,
// and no temporary file is left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/headless/Headless.h"
#include "platform/FaultInjection.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

namespace fs = std::filesystem;

#if VELDRIS_FAULT_INJECTION

using Files = std::map<std::string, std::string>;

Files folderContents() {
    Files files;
    for (const auto& entry : fs::directory_iterator(".")) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

void writeFiles(const Files& files) {
    for (const auto& [name, bytes] : files) std::ofstream(name, std::ios::binary) << bytes;
}

struct SaveCase {
    const char* what;
    Files old;          // the files in the folder before
    const char* keys;   // the keys that save
    const char* saved;  // a file the save must write
};

const std::string kOldPicture(16391, '\x55');
const std::string kPattern(168, '\x11');

const std::vector<SaveCase> kCases = {
    {"a picture over an old one",
     {{"HOUSE.PIK", kOldPicture}, {"VELDRIS.PAT", kPattern}},
     "d66662222shouse{Enter}",
     "HOUSE.PIK"},
    {"a picture back into its long-named file",
     {{"photo-of-house.pik", kOldPicture}, {"VELDRIS.PAT", kPattern}},
     "d66662222sphoto-~1{Enter}",
     "photo-of-house.pik"},
    {"a part image", {{"SHAPE.CGA", "old"}, {"VELDRIS.PAT", kPattern}}, "d6622mq4488 6622 shape{Enter}", "SHAPE.CGA"},
    {"a slide list", {{"LIST.SLD", "\"old\"\r\n"}, {"VELDRIS.PAT", kPattern}}, "ykONE{Esc}slist{Enter}x", "LIST.SLD"},
    {"one-axis graph data",
     {{"OUT.2AX", "old"}, {"VELDRIS.PAT", kPattern}},
     "g1k2{Enter}North{Tab}12.5{Enter}South{Tab}-3{Esc}Sales{Enter}sout{Enter}",
     "OUT.2AX"},
    {"two-axis graph data",
     {{"OUT.3AX", "old"}, {"VELDRIS.PAT", kPattern}},
     "g2k2{Enter}3{Enter}1990{Enter}1991{Esc}A{Enter}B{Enter}C{Esc}1{Tab}2{Tab}3{Enter}4{Tab}5{Esc}Sales{Enter}"
     "sout{Enter}",
     "OUT.3AX"},
    {"a tile kept in the pattern file", {{"VELDRIS.PAT", kPattern}}, "z6e {Right} {Esc}{Esc}", "VELDRIS.PAT"},
    {"the pattern file of a new folder", {}, "", "VELDRIS.PAT"},
    {"a macro record",
     {{"VELDRIS.MAC", std::string(200, 'm')}, {"VELDRIS.PAT", kPattern}},
     "[q{Enter}abc{Esc}",
     "VELDRIS.MAC"},
    {"each page on quitting",
     {{"ONE.PIK", kOldPicture}, {"VELDRIS.PAT", kPattern}},
     "d6v2666v1xyone{Enter}two{Enter}{Enter}n",
     "TWO.PIK"},
};

host::HeadlessOptions optionsFor(const std::string& keys) {
    host::HeadlessOptions options;
    options.script = keys;
    options.tailWords = {"\xff"};
    return options;
}

TEST(ProgramSaveFaultsTest, EveryFailedStepOfEverySaveLeavesOldOrNewFiles) {
    for (const SaveCase& c : kCases) {
        Files before, after;
        std::map<platform::SaveStep, int> steps;
        {
            TempFolder clean;
            writeFiles(c.old);
            before = folderContents();
            platform::clearSaveFault();
            host::runHeadless(optionsFor(c.keys));
            for (const auto step : {platform::SaveStep::Write, platform::SaveStep::Sync, platform::SaveStep::Rename})
                steps[step] = platform::saveStepsReached(step);
            after = folderContents();
        }
        ASSERT_TRUE(after.count(c.saved)) << c.what << ": the keys save nothing";
        ASSERT_NE(before.count(c.saved) ? before.at(c.saved) : "", after.at(c.saved)) << c.what;
        ASSERT_GT(steps[platform::SaveStep::Rename], 0) << c.what;

        for (const auto& [step, count] : steps) {
            for (int n = 1; n <= count; ++n) {
                TempFolder faulty;
                writeFiles(c.old);
                platform::failSaveStep(step, n);
                const host::HeadlessResult result = host::runHeadless(optionsFor(c.keys));
                platform::clearSaveFault();
                const std::string place = std::string(c.what) + ", step " + std::to_string(static_cast<int>(step)) +
                                          " #" + std::to_string(n);
                EXPECT_TRUE(result.errorMessage.empty()) << place << ": " << result.errorMessage;
                const Files left = folderContents();
                for (const auto& [name, bytes] : left) {
                    EXPECT_NE(name.rfind(".veldris-", 0), 0u) << place << ": a temporary file is left";
                    // The keys after a failure's message go on differently and may save a file of
                    // another name; every file the keys save without a failure is old or new.
                    if (!before.count(name) && !after.count(name)) continue;
                    const bool old = before.count(name) && before.at(name) == bytes;
                    const bool fresh = after.count(name) && after.at(name) == bytes;
                    EXPECT_TRUE(old || fresh) << place << ": " << name << " is torn";
                }
                for (const auto& [name, bytes] : before)
                    EXPECT_TRUE(left.count(name)) << place << ": " << name << " lost";
            }
        }
    }
}

// The window closed twice during a drawing: the rescue finds the current folder full at its
// first picture and writes every page into the home folder instead.
TEST(ProgramSaveFaultsTest, TheRescueWritesItsPagesElsewhereWhenTheFolderIsFull) {
    TempFolder folder;
    fs::create_directory("home");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", (folder.path() / "home").c_str(), 1);
    std::ofstream("VELDRIS.PAT", std::ios::binary) << kPattern;
    platform::failSaveStep(platform::SaveStep::Write, 1);
    const host::HeadlessResult result = host::runHeadless(optionsFor("d666{close}{close}"));
    platform::clearSaveFault();
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_FALSE(fs::exists("RESCUE1.PIK"));
    ASSERT_TRUE(fs::exists("home/RESCUE1.PIK"));
    EXPECT_EQ(fs::file_size("home/RESCUE1.PIK"), 16391u);
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind(".veldris-", 0), 0u) << "a temporary file is left";
}

#else

TEST(ProgramSaveFaultsTest, EveryFailedStepOfEverySaveLeavesOldOrNewFiles) {
    GTEST_SKIP() << "the write-fault seam is only in builds with VELDRIS_FAULT_INJECTION";
}

#endif

}  // namespace
}  // namespace veldris::testing
