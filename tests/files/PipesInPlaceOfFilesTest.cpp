// A pipe where the program looks for one of its files (the macro file, the pattern file, a
// picture named on the command line or dropped on the window) never makes it wait for a writer
// that will not come: the file is refused, or passed over, and the program goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

namespace fs = std::filesystem;

const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Draw";
// A run that waited on the pipe is ended by the alarm and reports nothing.
constexpr unsigned kSecondsBeforeTheAlarm = 30;

struct PipeCase {
    const char* what;
    const char* pipe;  // the name the pipe stands under
    const char* keys;
    const char* startPicture;  // "" for none
    const char* firstRow;
    const char* secondRow;  // "" when not looked at
};

void PrintTo(const PipeCase& c, std::ostream* out) { *out << c.what; }

class PipeInPlaceOfAFile : public ProgramTest, public ::testing::WithParamInterface<PipeCase> {};

TEST_P(PipeInPlaceOfAFile, IsRefusedWithoutWaiting) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    const PipeCase& c = GetParam();
    fs::permissions(folder(), fs::perms::all);
    ASSERT_EQ(::mkfifo((folder() / c.pipe).c_str(), 0666), 0);
    host::HeadlessOptions options = optionsFor(c.keys);
    options.startPicture = c.startPicture;
    const auto result = runUnprivileged(options, folder(), [] { ::alarm(kSecondsBeforeTheAlarm); });
    ASSERT_FALSE(result.screenRows.empty()) << "the program waited on the pipe";
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.screenRows[0], c.firstRow);
    if (*c.secondRow) {
        EXPECT_EQ(result.screenRows[1], c.secondRow);
    }
    struct stat info {};
    ASSERT_EQ(::lstat((folder() / c.pipe).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Files, PipeInPlaceOfAFile,
    ::testing::Values(PipeCase{"MacroFile", "VELDRIS.MAC", "d66{Alt+Q}", "", kStatusLine.c_str(), ""},
                      PipeCase{"MacroEditor", "VELDRIS.MAC", "d66[q{Enter}abc{Esc}", "",
                               "Cannot write VELDRIS.MAC: a pipe, not a file.  Strike a key...", ""},
                      PipeCase{"PatternFile", "VELDRIS.PAT", "d66", "", kStatusLine.c_str(), ""},
                      PipeCase{"StartPicture", "HOUSE.PIK", "", "HOUSE.PIK",
                               "This is not a valid picture file.  Strike any key to return to program.",
                               "The file cannot be read: a pipe, not a file."},
                      PipeCase{"DroppedPicture", "photo.png", "{drop photo.png}y", "",
                               "This is not a valid picture file.  Strike any key to return to program.", ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace veldris::testing
