#include <gtest/gtest.h>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class PageCommandsTest : public ProgramTest {};

TEST_F(PageCommandsTest, EachPageKeepsItsOwnPicture) {
    const auto drawn = run("d666");
    const auto onPage2 = run("d666v2");
    EXPECT_EQ(litPixels(onPage2.screen, 0, 8, 639, 199), 9) << "page 2 starts empty: only the marker";
    EXPECT_EQ(rowText(onPage2.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  2    Draw");
    const auto back = run("d666v2v1");
    EXPECT_EQ(back.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
}

TEST_F(PageCommandsTest, ChoosingTheShownPageLeavesThePictureAndEscapeChoosesPageThree) {
    EXPECT_EQ(run("d666v1").screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory());
    const auto escaped = run("v{Esc}");
    EXPECT_EQ(rowText(escaped.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  3    Move");
}

TEST_F(PageCommandsTest, ABlankedPageIsStoredEmpty) {
    const auto result = run("d666v2v1nyv3v1");
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 9);
}

TEST_F(PageCommandsTest, ReversingTwiceGivesThePictureBack) {
    const auto once = run("d666fy");
    EXPECT_EQ(once.screen.getPixel(330, 99), 0) << "the stroke turned black";
    EXPECT_EQ(litPixels(once.screen, 0, 8, 639, 90), 640 * 83) << "the background turned white";
    EXPECT_EQ(run("d666fyf{F3}").screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory());
}

TEST_F(PageCommandsTest, AnyOtherAnswerChangesNothing) {
    const auto drawn = run("d666");
    for (const char* keys : {"fn", "f{Esc}", "nx", "n{Enter}", "f ", "nN"})
        EXPECT_EQ(run(std::string("d666") + keys).screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory()) << keys;
    for (const char* keys : {"ny", "nY", "n{F3}"})
        EXPECT_EQ(litPixels(run(std::string("d666") + keys).screen, 0, 8, 639, 199), 9) << keys;
}

}  // namespace
}  // namespace veldris::testing
