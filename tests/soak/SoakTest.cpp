// Random keys through every command, headless, with a look at the program each time it asks
// for a key: the pen stays on the drawing area, the status row holds the main loop's own line once
// the main loop wrote it, the folder holds no file but the program's own kinds, and resident
// memory stays flat. LeakSanitizer looks for leaks when the program ends. The test command
// runs the short form; `make soak` the long one (VELDRIS_SOAK_KEYS keys, a million).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/PenMode.h"
#include "platform/FaultInjection.h"
#include "platform/Keyboard.h"
#include "platform/NumericValue.h"
#include "tests/support/KeyStreamRun.h"
#include "tests/support/ScreenRows.h"

// The sanitizer's quarantine of freed memory would look like growth; a small one keeps the
// resident size a measure of what the program holds.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }

namespace veldris::testing {
namespace {

namespace fs = std::filesystem;

constexpr long kShortSoakKeys = 50'000;
constexpr long kTidyEvery = 320 * 64;  // on a key whose files were just looked at

long soakKeys() {
    const char* keys = std::getenv("VELDRIS_SOAK_KEYS");
    return keys ? std::atol(keys) : kShortSoakKeys;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// A folder of its own, in memory where the host has one: the saves' flushes to the disk
// would otherwise be most of the run.
class SoakFolder {
public:
    SoakFolder() {
        previous_ = fs::current_path();
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("veldris-soak-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directory(path_);
        fs::current_path(path_);
    }
    ~SoakFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path previous_, path_;
};

// Keys of every kind a user has: the command letters, the pen keys, names, the keys of the
// forms and menus, function keys, Alt letters (macros), Ctrl+Z and Ctrl+Y.
class RandomKeys {
public:
    explicit RandomKeys(unsigned seed) : random_(seed) {
        for (char c = 'a'; c <= 'z'; ++c) plain_.push_back(std::string(1, c));
        for (char c = 'A'; c <= 'Z'; ++c) plain_.push_back(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) pen_.push_back(std::string(1, c));
        for (const char* key : {" ", "\r", "\x1b", "\t", "\b", "[", "]", "\\", "/", "?", "&", ".", ",", "-", "\x1a",
                                "\x19", "(", "#", "!"})
            control_.push_back(key);
        namespace scan = platform::scan;
        for (const int code :
             {scan::Up, scan::Down, scan::Left, scan::Right, scan::Home, scan::End, scan::PgUp, scan::PgDn, scan::Ins,
              scan::Del, scan::ShiftTab, scan::CtrlHome, scan::CtrlEnd, scan::CtrlPgUp, scan::CtrlPgDn})
            extended_.push_back(platform::extendedKey(code));
        for (int n = 0; n < 10; ++n) extended_.push_back(platform::extendedKey(scan::F1 + n));
        for (const int code : {30, 48, 46, 32, 18, 16, 17, 44}) extended_.push_back(platform::extendedKey(code));
    }

    std::string next() {
        // Enter and Escape often enough that forms and menus are left again.
        const int kind = static_cast<int>(random_() % 100);
        if (kind < 6) return "\r";
        if (kind < 12) return "\x1b";
        const auto& keys = kind < 45 ? plain_ : kind < 70 ? pen_ : kind < 86 ? control_ : extended_;
        return keys[random_() % keys.size()];
    }

private:
    std::mt19937 random_;
    std::vector<std::string> plain_, pen_, control_, extended_;
};

bool programFile(const fs::path& file) {
    static const std::set<std::string> kinds = {".PIK", ".CGA", ".SLD", ".2AX", ".3AX"};
    const std::string name = file.filename().string();
    return kinds.count(file.extension().string()) || name == "VELDRIS.PAT" || name == "VELDRIS.MAC" ||
           name == "LPT1.PRN";
}

// A file the program wrote whole: a picture has the picture's length, the pattern file its 21
// records, a part image whole records.
bool wholeFile(const fs::path& file) {
    const std::string extension = file.extension().string();
    const auto size = fs::file_size(file);
    if (extension == ".PIK") return size == 16391;
    if (extension == ".CGA") return size % 6 == 0;
    if (file.filename() == "VELDRIS.PAT") return size == 168;
    return true;
}

// `faultEvery` > 0: every so many keys, one of the next saves fails at a step picked at random.
void soak(long keys, long faultEvery) {
    SoakFolder folder;
    // Whatever the shell is asked for finds no program to run.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "", 1);

    RandomKeys random(20261224);
    long handedOut = 0;
    std::vector<long> resident;
    const long sampleEvery = std::max(1L, keys / 20);
    // The last keys, for the report of a failure.
    std::deque<std::string> recent;
    std::mt19937 faults(7);
    const KeySource source = [&]() -> std::optional<std::string> {
        if (handedOut >= keys) return std::nullopt;
        if (handedOut % sampleEvery == 0) resident.push_back(residentKilobytes());
        // The saved files are cleared away now and then, as a user tidies a folder, so that the
        // folder stays of a size a user has and the memory the lists of it take stays the same.
        if (handedOut % kTidyEvery == 0)
            for (const auto& entry : fs::directory_iterator(folder.path()))
                if (entry.path().filename().string().rfind("VELDRIS.", 0) != 0) fs::remove(entry.path());
#if VELDRIS_FAULT_INJECTION
        if (faultEvery > 0 && handedOut % faultEvery == 0)
            platform::failSaveStep(static_cast<platform::SaveStep>(faults() % 3), 1 + static_cast<int>(faults() % 2));
#endif
        ++handedOut;
        std::string key = random.next();
        recent.push_back(key);
        if (recent.size() > 40) recent.pop_front();
        return key;
    };

    std::string failures;
    long statusRowsChecked = 0;
    auto fail = [&](const std::string& what) {
        if (failures.size() > 2000) return;
        failures += "after key " + std::to_string(handedOut) + ": " + what + "\n  the last keys:";
        for (const std::string& key : recent)
            failures += key.size() == 1 && key[0] >= ' '
                            ? " " + key
                            : " #" + std::to_string(static_cast<unsigned char>(key.back()));
        failures += "\n";
    };
    long failuresReported = 0;
    const KeyRequestCheck check = [&](const core::ProgramState& state, bool mainLoopWaiting) {
        const auto& pen = state.pen;
        if (faultEvery > 0 && rowText(state.screen, 1).rfind("Cannot write", 0) == 0) ++failuresReported;
        if (pen.x < 0 || pen.x > 635 || pen.y < 8 || pen.y > 195)
            fail("pen at " + std::to_string(pen.x) + "," + std::to_string(pen.y));
        const int mode = static_cast<int>(pen.mode);
        if (mode < 0 || mode > 2 || pen.halfWidth < 0 || pen.halfWidth > 2)
            fail("pen mode " + std::to_string(mode) + " width " + std::to_string(pen.halfWidth));
        if (state.currentPage < 1 || state.currentPage > 3) fail("page " + std::to_string(state.currentPage));
        if (mainLoopWaiting) {
            ++statusRowsChecked;
            static const char* kLabels[] = {"Move", "Draw", "Erase"};
            std::string label(core::penModeLabel(pen));
            label.erase(label.find_last_not_of(' ') + 1);
            const std::string expected = "    [Esc]: Menu System     [H]: Help Screen      Page: " +
                                         platform::numberPrintForm(static_cast<float>(state.currentPage)) + "   " +
                                         kLabels[mode];
            // The line covers what it covers; beyond its end a long answer to a prompt may stand,
            // as the status line has always left it.
            const std::string row = rowText(state.screen, 1);
            if (label != kLabels[mode] || row.rfind(expected, 0) != 0) fail("status row \"" + row + "\"");
        }
        if (fs::current_path() != folder.path()) fail("the program left its folder for " + fs::current_path().string());
        if (handedOut % 64 != 0) return;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (!programFile(entry.path()))
                fail("a file not of the program's kinds: " + entry.path().string());
            else if (!wholeFile(entry.path()))
                fail("a torn file: " + entry.path().string());
        }
    };

    const KeyStreamOutcome outcome = runKeyStream(source, check);
    ::setenv("PATH", path.c_str(), 1);
#if VELDRIS_FAULT_INJECTION
    platform::clearSaveFault();
#endif

    EXPECT_EQ(outcome.keysTyped, keys);
    EXPECT_GT(statusRowsChecked, keys / 20) << "the main loop was hardly ever reached";
    EXPECT_TRUE(failures.empty()) << failures;
    if (faultEvery > 0) {
        EXPECT_GT(failuresReported, 0) << "no save failed";
    }
    // Flat: after the first fifth, what the program holds grows by no more than a little.
    ASSERT_GE(resident.size(), 5u);
    const long settled = resident[resident.size() / 5];
    EXPECT_LT(resident.back() - settled, 16 * 1024) << "resident kB: " << ::testing::PrintToString(resident);
    std::cout << keys << " keys" << (faultEvery ? " with failing saves, " : ", ") << outcome.programRuns
              << " runs of the program, " << statusRowsChecked << " status rows checked; resident kB "
              << resident.front() << " .. " << resident.back() << "\n";
}

TEST(SoakTest, RandomKeysKeepTheProgramWhole) { soak(soakKeys(), 0); }

#if VELDRIS_FAULT_INJECTION
// Saves that fail now and then, at any step: no torn file and no temporary file is ever left.
TEST(SoakTest, SavesFailingNowAndThenLeaveNoTornOrStrayFile) { soak(soakKeys() / 5, 150); }
#endif

}  // namespace
}  // namespace veldris::testing
