// Export through the whole program: two corners picked with the pen, a name, and the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "formats/PartImageFormat.h"
#include "formats/PictureFormat.h"
#include "tests/files/PartImagePrint.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

using formats::PartImage;

const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

class SavePartCommandTest : public ProgramTest {
protected:
    // Keys that load a picture painted by `paint`; the pen stays at (320, 99) in Move mode.
    template <class Paint>
    std::string loaded(Paint paint) {
        // Paints off screen, writes the result to FIXTURE.PIK in the test folder and returns the
        // keys that load it. The keys name no file, so the fixture should be the one picture
        // there; a second call overwrites it. Call this before any step that restricts the folder
        // or its files.
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        paint(screen);
        writeFile("FIXTURE.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
        return "l{Enter}";
    }
    // Gives no value when the bytes cannot be decoded, so callers assert on it before they look at
    // the image.
    std::optional<PartImage> exported(const std::string& name) const {
        return formats::decodePartImage(readFile(name));
    }
};

// The pen starts at (320, 99); 6 moves it 12 pixels right and 2 moves it 5 rows down. Picking
// before and after "62" gives the corners (320, 99) and (332, 104), both included, hence 13 x 6.
// Starting with "62" and returning with "48" picks the same corners in reverse order and must give
// the same image.
TEST_F(SavePartCommandTest, TheRectangleBetweenTheCornersIsWrittenAsRuns) {
    struct Case {
        const char* name;
        void (*paint)(platform::ScreenDevice&);
        const char* corners;  // the keys after Q, up to and with the second pick
        PartImage expected;
    };
    PartImage allLit{13, 6, {}};
    // A run's columns count from the left edge of the rectangle and its end is one past the last
    // lit pixel. A run that starts inside is followed beyond the right edge: here it reaches the
    // screen edge, 640 - 320 = 320, although the image is 13 wide. In the same way the
    // single-pixel case has width 1 but a run that ends at 11, for the lit pixels 320 to 330.
    for (int row = 0; row < 6; ++row) allLit.runs.push_back({0, row, 640 - 320});
    const Case cases[] = {
        {"nothing lit", [](platform::ScreenDevice&) {}, " 62 ", {13, 6, {}}},
        {"all lit, runs to the screen edge", [](platform::ScreenDevice& s) { s.fillBox(0, 8, 639, 199, 1); }, " 62 ",
         allLit},
        {"corners picked bottom-right first", [](platform::ScreenDevice& s) { s.fillBox(0, 8, 639, 199, 1); }, "62 48 ",
         allLit},
        // The pen point itself: the marker, which covers it, must not get into the file.
        {"one pixel", [](platform::ScreenDevice& s) { s.drawLine(320, 99, 330, 99, 1); }, "  ", {1, 1, {{0, 0, 11}}}},
        {"a box inside",
         [](platform::ScreenDevice& s) { s.fillBox(322, 100, 325, 101, 1); },
         " 62 ",
         {13, 6, {{2, 1, 6}, {2, 2, 6}}}},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so an export that wrote nothing cannot pass with an
        // old result.
        std::filesystem::remove(folder() / "PART.CGA");
        run(loaded(c.paint) + "q" + c.corners + "part{Enter}");
        const auto image = exported("PART.CGA");
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(*image, c.expected) << c.name;
    }
    // The file is still that of the last case, the box inside: a 6-byte header and two 6-byte
    // runs, 18 bytes.
    EXPECT_EQ(readFile("PART.CGA").size(), 6u * 3u) << "a header and one record per run";
}

TEST_F(SavePartCommandTest, TheScreenIsNotChangedAndThePenStaysAtTheSecondCorner) {
    const std::string picture = loaded([](platform::ScreenDevice& s) { s.fillBox(300, 90, 340, 110, 1); });
    const auto result = run(picture + "q 62 part{Enter}");
    // The reference run moves the pen by the same "62" without exporting, so the marker must stand
    // at the second corner and no prompt or corner mark may remain.
    EXPECT_EQ(result.screen.dumpVideoMemory(), run(picture + "62").screen.dumpVideoMemory());
    EXPECT_EQ(rowText(result.screen, 1), kStatusLine);
}

TEST_F(SavePartCommandTest, ThePenIsLeftInMoveModeAndSaysSo) {
    // Export is left at four stages: before the first pick, after it, at the name prompt with
    // nothing typed, and after a finished export. The first key sets another mode, so Move in the
    // status row is due to the command and not to the start-up state.
    for (const char* keys : {"dq{Esc}", "dq {Esc}", "dq  {Enter}", "eq  x{Enter}"}) {
        const auto result = run(keys);
        EXPECT_EQ(rowText(result.screen, 1), kStatusLine) << keys;
    }
}

TEST_F(SavePartCommandTest, TheNameIsCutToEightAndNothingTypedSavesNothing) {
    run("q  abcdefghijk{Enter}");
    EXPECT_TRUE(fileExists("ABCDEFGH.CGA"));
    // Each string ends without a name, either at the prompt or while the corners are being picked.
    for (const char* keys : {"q  {Enter}", "q{Esc}", "q {Esc}", "q6{Esc}"}) {
        // The file saved above, or by a failing earlier case, would otherwise be counted against
        // this one. Removing a file that isn't there is not an error.
        std::filesystem::remove(folder() / "ABCDEFGH.CGA");
        run(keys);
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            EXPECT_NE(entry.path().extension(), ".CGA") << keys << ": " << entry.path();
    }
    const auto asked = run("q  ");
    EXPECT_EQ(rowText(asked.screen, 1), "File Name:");
}

TEST_F(SavePartCommandTest, AFolderInTheWayIsReportedAndTheProgramGoesOn) {
    std::filesystem::create_directory(folder() / "PART.CGA");
    const auto asked = run("q  part{Enter}");
    EXPECT_EQ(rowText(asked.screen, 1), "Cannot write PART.CGA: a folder is in the way.  Strike a key...");
    // The second run finds the folder still in the way and fails alike; x then clears the message,
    // and the screen must equal that of a run without any keys.
    const auto after = run("q  part{Enter}x");
    EXPECT_EQ(rowText(after.screen, 1), kStatusLine);
    EXPECT_EQ(after.screen.dumpVideoMemory(), run("").screen.dumpVideoMemory());
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "PART.CGA"));
}

TEST_F(SavePartCommandTest, AFailedWriteLeavesTheOlderFileWholeAndNoTornOne) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    // Six bytes, well under the limit set below, with content that differs from the new export.
    const std::vector<std::uint8_t> older{1, 0, 1, 0, 0, 0};
    writeFile("PART.CGA", older);
    // The pattern file is put there beforehand so that start-up has none to create under the small
    // size limit.
    writeFile("VELDRIS.PAT", std::string());
    // The rectangle is fully lit, one run in each of its 6 rows, so the new file needs 6 + 6 * 6 =
    // 42 bytes. The fixture picture is written here, before the loop below opens up the files in
    // the folder.
    const std::string keys = loaded([](platform::ScreenDevice& s) { s.fillBox(0, 8, 639, 199, 1); }) +
                             "q 62 part{Enter}";
    // The program runs as another user and must be able to read the fixture and replace PART.CGA;
    // the size limit is then the one obstacle left.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    // Smaller than the 42 bytes of the new file: the write fails part of the way.
    const auto limit = [] {
        rlimit small{30, 30};
        ::setrlimit(RLIMIT_FSIZE, &small);
    };
    const auto asked = runUnprivileged(optionsFor(keys), folder(), limit);
    ASSERT_FALSE(asked.screenRows.empty()) << "the program ran";
    EXPECT_EQ(asked.screenRows[0], "Cannot write PART.CGA: file too large.  Strike a key...");
    EXPECT_EQ(readFile("PART.CGA"), older);
    // A temporary file left by the broken write would appear here under a name outside the list.
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "PART.CGA" || name == "FIXTURE.PIK" || name == "VELDRIS.PAT") << "stray file " << name;
    }
}

}  // namespace
}  // namespace veldris::testing
