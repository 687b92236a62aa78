// A picture that cannot be saved is reported in the status row, and the program goes on with
// the picture and any older file of that name as they were.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Draw";

// One way for a save to fail. The cause is the middle part of the message, between the file name
// and the request for a key. A failure comes either from the state of the folder, set up by
// arrange, or from a process limit; an empty limit means that none is set.
struct SaveFailure {
    const char* name;
    const char* cause;
    std::function<void(const std::filesystem::path&)> arrange;  // run as root, in the test folder
    std::function<void()> limit;                                // run in the program's process
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveFailure. Without it a failing case would be printed as raw bytes.
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.name; }

class SaveFailuresTest : public ProgramTest, public ::testing::WithParamInterface<SaveFailure> {};

// Runs the same failing save twice: once stopping at the message, to read it, and once with a
// further key, to see that the program carries on. The folder is examined after both runs, so
// damage done by either would be found.
TEST_P(SaveFailuresTest, IsReportedAndNothingIsLost) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    const SaveFailure& failure = GetParam();
    // A full-length file with a fill that no drawing here produces, so a partial or complete
    // overwrite would show.
    const std::vector<std::uint8_t> older(16391, 0x55);
    writeFile("HOUSE.PIK", older);
    // Access is opened before arrange is called, because arrange may take it away again; in the
    // other order the read-only folder would become writable.
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    std::filesystem::permissions(folder() / "HOUSE.PIK", std::filesystem::perms::all);
    failure.arrange(folder());

    auto options = optionsFor("d666shouse{Enter}");
    // The limit is applied in the program's own process, so the test can still write files of any
    // size.
    const auto asked = runUnprivileged(options, folder(), failure.limit);
    ASSERT_FALSE(asked.screenRows.empty()) << "the program ran";
    EXPECT_EQ(asked.exitStatus, 0);
    EXPECT_EQ(asked.screenRows[0], std::string("Cannot write HOUSE.PIK: ") + failure.cause + ".  Strike a key...");

    // The script is extended, not replaced: the second run draws, saves and fails again from the
    // start, and only then gets the key that clears the message.
    options.script += "x";
    const auto after = runUnprivileged(options, folder(), failure.limit);
    ASSERT_FALSE(after.screenRows.empty());
    EXPECT_EQ(after.screenRows[0], kStatusLine) << "one key clears the message; the program goes on";
    // The reference run draws the same lines but saves nothing, so any trace of the prompt or the
    // message in the other screen would make the two differ.
    const auto drawn = run("d666");
    EXPECT_EQ(after.videoMemory,
              std::vector<std::uint8_t>(drawn.screen.videoMemory().begin(), drawn.screen.videoMemory().end()))
        << "the picture as it was drawn";

    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    // In the case where a folder takes the file's place there is no older file left to compare.
    if (std::filesystem::is_regular_file(folder() / "HOUSE.PIK")) {
        EXPECT_EQ(readFile("HOUSE.PIK"), older);
    }
    // A name outside this list would be a leftover of the failed save, such as a partly written
    // file under a temporary name.
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "HOUSE.PIK" || name == "HOUSE" || name == "VELDRIS.PAT" || name == "LPT1.PRN")
            << "stray file " << name;
    }
}

// The three causes fail at different points: the target name is taken by a folder, the folder
// accepts no new names, or the write breaks off at 10000 of 16391 bytes.
INSTANTIATE_TEST_SUITE_P(Causes, SaveFailuresTest,
                         ::testing::Values(SaveFailure{"FolderInTheWay",
                                                       "a folder is in the way",
                                                       [](const std::filesystem::path& folder) {
                                                           // The older file has to go first, since a directory
                                                           // cannot be created under a name that is in use.
                                                           std::filesystem::remove(folder / "HOUSE.PIK");
                                                           std::filesystem::create_directory(folder / "HOUSE.PIK");
                                                       },
                                                       {}},
                                           SaveFailure{"ReadOnlyFolder",
                                                       "permission denied",
                                                       [](const std::filesystem::path& folder) {
                                                           // VELDRIS.PAT exists already, so start-up has nothing to
                                                           // create.
                                                           std::filesystem::path pat = folder / "VELDRIS.PAT";
                                                           // An empty file is enough here, as only its presence
                                                           // matters. It must be made before the folder turns
                                                           // read-only. HOUSE.PIK itself stays writable; mode
                                                           // 0555 stops names from being created, renamed or
                                                           // removed in the folder.
                                                           std::FILE* f = std::fopen(pat.c_str(), "wb");
                                                           std::fclose(f);
                                                           ::chmod(folder.c_str(), 0555);
                                                       },
                                                       {}},
                                           SaveFailure{"FileSizeLimit", "file too large",
                                                       [](const std::filesystem::path&) {},
                                                       [] {
                                                           // Smaller than a picture; the program must see a failed
                                                           // write, not a signal.
                                                           rlimit limit{10000, 10000};
                                                           ::setrlimit(RLIMIT_FSIZE, &limit);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldris::testing
