/*
 * Drives the program through its quit questions, from the x key, the main menu and a closed
 * window, and checks what is asked, what is written and whether the program ends. The order of the
 * keys is the order of the answers: the question about saving, a file name for each of the three
 * pages if that was yes, then the question about quitting. Staying must leave the drawing usable,
 * while ending also writes the 168-byte pattern file. Most tests read the outcome from row 1 of
 * the screen or from the files in the test's folder.
 */
#include <gtest/gtest.h>

#include "core/DefaultTiles.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class QuitTest : public ProgramTest {
protected:
    // Records are 8 bytes and count from 1, so record 21 is bytes 160 to 167. The file is read
    // afresh on each call and must hold at least 8 * n bytes, so the tests check its size first.
    std::vector<std::uint8_t> record(int n) {
        const auto bytes = readFile("VELDRIS.PAT");
        return {bytes.begin() + 8 * (n - 1), bytes.begin() + 8 * n};
    }
};

TEST_F(QuitTest, TheFirstQuestionIsAskedExactly) {
    const auto result = run("x");
    EXPECT_EQ(rowText(result.screen, 1), "Do you want to save the picture(s) before quitting?");
    const auto second = run("xn");
    EXPECT_EQ(rowText(second.screen, 1), "DO YOU WANT TO QUIT?");
}

TEST_F(QuitTest, NoAndNoGoesOnWithNothingChanged) {
    const auto drawn = run("d666");
    const auto stayed = run("d666xnn");
    EXPECT_EQ(stayed.exitStatus, 0);
    // Comparing the video memory catches anything the two questions left behind, which a count of
    // the stroke's pixels would miss.
    EXPECT_EQ(stayed.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
    // That it goes on drawing afterwards is the scenario quit_no_and_no_goes_on.
}

TEST_F(QuitTest, QuittingWritesThePatternFileBack) {
    std::vector<std::uint8_t> pattern(168, 0);
    const std::string settings = "9 PIN  1";
    std::copy(settings.begin(), settings.end(), pattern.begin());
    // Each byte after the first record holds its own index, so a record that is moved, dropped or
    // repeated shows up in the comparison.
    for (int i = 8; i < 168; ++i) pattern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    writeFile("veldris.pat", pattern);

    const auto result = run(
        "xny"
        "this key is never read");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.screen.textWidth(), 80);
    const auto written = readFile("veldris.pat");
    ASSERT_EQ(written.size(), 168u);
    EXPECT_EQ(written, pattern);
    // Counting both spellings catches a second file written beside the first on a file system that
    // tells case apart; reading the lower-case name alone would not.
    int patternFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        patternFiles += entry.path().filename() == "veldris.pat" || entry.path().filename() == "VELDRIS.PAT";
    EXPECT_EQ(patternFiles, 1) << "the file start-up read, whatever its case";
}

TEST_F(QuitTest, ANewPatternFileGetsTwentyOneRecordsEndingInTheFrameDigit) {
    // F3 stands where the other tests type y, for both questions; the three Enters between them
    // pass the page prompts without a name.
    run("x{F3}{Enter}{Enter}{Enter}{F3}");
    const auto bytes = readFile("VELDRIS.PAT");
    ASSERT_EQ(bytes.size(), 168u);
    EXPECT_EQ(record(1)[7], '0');
    EXPECT_EQ(bytes, formats::encodePatternFile(core::defaultPatternTable()))
        << "the built-in tiles start-up wrote, written back as they are";
}

TEST_F(QuitTest, TheFrameDigitIsWrittenWhateverStoodThere) {
    // The file holds only its first record, and X is no digit. It becomes 0, whereas the 1 in the
    // test above is kept.
    writeFile("VELDRIS.PAT", std::string("9 PIN  X"));
    run("xny");
    const auto bytes = readFile("VELDRIS.PAT");
    ASSERT_EQ(bytes.size(), 168u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "9 PIN  0");
    EXPECT_EQ(record(21), std::vector<std::uint8_t>(8, 0)) << "the missing records are written as zero bytes";
}

TEST_F(QuitTest, APatternFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
    // A folder under the file's name makes the write fail whatever rights the tests run with.
    std::filesystem::create_directory(folder() / "VELDRIS.PAT");
    const auto reported = run("xny");
    EXPECT_EQ(rowText(reported.screen, 1), "Cannot write VELDRIS.PAT: a folder is in the way.  Strike a key...");
    const auto ended = run(
        "xny "
        "this key is never read");
    // The space answers the report, and the program then ends without reading the keys after it.
    EXPECT_EQ(ended.exitStatus, 0);
    EXPECT_EQ(ended.screen.textWidth(), 80);
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "VELDRIS.PAT"));
}

// The keys return to page 1 before quitting, so ending on page 3 shows that the prompts themselves
// move through the pages.
TEST_F(QuitTest, EachPageIsOfferedForSavingInTurn) {
    // Page 1 a short stroke, page 2 a long one, page 3 empty.
    const auto result = run(
        "d6v2666v1"
        "x"
        "y"
        "one{Enter}"
        "two{Enter}"
        "{Enter}"
        "n");
    EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  3    Draw")
        << "the user stayed, on page 3";
    // What each file holds is the scenario quit_saving_each_page.
    EXPECT_TRUE(fileExists("ONE.PIK"));
    EXPECT_TRUE(fileExists("TWO.PIK"));
    // An empty name skips the page; the extension must not be added to it and saved as a file.
    EXPECT_FALSE(fileExists(".PIK"));
}

TEST_F(QuitTest, ThePagePromptsFollowOneAnother) {
    EXPECT_EQ(rowText(run("xy").screen, 1), "Screen Page  1  File Name:");
    EXPECT_EQ(rowText(run("xy{Enter}").screen, 1), "Screen Page  2  File Name:");
    EXPECT_EQ(rowText(run("xy{Enter}{Enter}").screen, 1), "Screen Page  3  File Name:");
    EXPECT_EQ(rowText(run("xy{Enter}{Enter}{Enter}").screen, 1), "DO YOU WANT TO QUIT?");
}

TEST_F(QuitTest, TheMainMenuQuitAsksAtOnce) {
    EXPECT_EQ(rowText(run("/Q").screen, 1), "Do you want to save the picture(s) before quitting?");
    EXPECT_EQ(run("/Qny").exitStatus, 0);
}

TEST_F(QuitTest, ClosingTheWindowAsksTheQuitQuestionsOnceTheTypedKeysAreRead) {
    const auto asked = run("d66{close}");
    EXPECT_EQ(rowText(asked.screen, 1), "Do you want to save the picture(s) before quitting?");
    // Two steps of 12 pixels light 321 to 344, and the pen's marker hides one of them.
    EXPECT_EQ(litPixels(asked.screen, 321, 99, 344, 99), 24 - 1)
        << "the stroke typed before the close, under the marker";
    const auto answered = run("d66{close}&");
    // Any key that is not a yes would do here: the & counts as no and brings up the second
    // question.
    EXPECT_EQ(rowText(answered.screen, 1), "DO YOU WANT TO QUIT?") << "a key after the close answers the question";
    const auto stayed = run("d6{close}nn6&");
    // The 6 typed after both refusals adds 333 to 344, and the & then moves the pen and its marker
    // off the stroke.
    EXPECT_EQ(litPixels(stayed.screen, 321, 99, 344, 99), 24) << "the user stayed and went on drawing";
    const auto ended = run("{close}ny");
    EXPECT_EQ(ended.exitStatus, 0);
    // Quitting through the window writes the pattern file just as the x key does.
    EXPECT_EQ(readFile("VELDRIS.PAT").size(), 168u);
}

TEST_F(QuitTest, AnOperationInProgressFinishesBeforeTheQuitQuestion) {
    const auto result = run("r{close}3d6");
    EXPECT_EQ(rowText(result.screen, 1), "Do you want to save the picture(s) before quitting?");
    const auto drawn = run("r{close}3nnd6&");
    // The 12 positions of one step grow by two columns under the wider pen, giving 14 columns in 3
    // rows. The area counted is larger than that, so stray pixels would show.
    EXPECT_EQ(litPixels(drawn.screen, 318, 97, 336, 101), 14 * 3) << "a 3-pixel pen, chosen before the quit";
}

TEST_F(QuitTest, ClosingAgainWhileTheQuestionsWaitRescuesThePages) {
    const auto result = run("d666{close}{close}");
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_FALSE(fileExists("RESCUE2.PIK")) << "empty pages are not rescued";
    EXPECT_FALSE(fileExists("RESCUE3.PIK"));
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawnPicture("d666"))
        << "the stroke alone: no question in the status row, no marker over the drawing";
    // Closing once more after the user stayed is a new first request.
    const auto again = run("{close}nn{close}");
    // The rescue file of the first run is still in the folder, so the status and the question tell
    // the two outcomes apart.
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(rowText(again.screen, 1), "Do you want to save the picture(s) before quitting?");
}

}  // namespace
}  // namespace veldris::testing
