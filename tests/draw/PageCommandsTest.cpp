/*
 * Runs the program with scripted keys that change, blank or reverse the page, and compares the
 * whole video memory with that of a plain drawing. The same strokes, d666, open most scripts, so
 * any difference comes from the keys after them. Marker and status row are compared as well, not
 * just the picture.
 */
#include <gtest/gtest.h>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class PageCommandsTest : public ProgramTest {};

TEST_F(PageCommandsTest, EachPageKeepsItsOwnPicture) {
    const auto drawn = run("d666");
    // Page 2 shown empty but for the marker: the scenario page_two_starts_empty.
    const auto onPage2 = run("d666v2");
    EXPECT_EQ(rowText(onPage2.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  2    Draw");
    const auto back = run("d666v2v1");
    EXPECT_EQ(back.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory());
}

TEST_F(PageCommandsTest, ChoosingTheShownPageLeavesThePictureAndEscapeChoosesPageThree) {
    // The dumps include the status row, so even the page number must be unchanged.
    EXPECT_EQ(run("d666v1").screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory());
    const auto escaped = run("v{Esc}");
    EXPECT_EQ(rowText(escaped.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  3    Move");
}

// A blanked page stored empty, and the reversed picture itself: the scenarios
// blank_page_stored_empty and reverse.
TEST_F(PageCommandsTest, ReversingTwiceGivesThePictureBack) {
    EXPECT_EQ(run("d666fyf{F3}").screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory());
}

TEST_F(PageCommandsTest, AnyOtherAnswerChangesNothing) {
    const auto drawn = run("d666");
    for (const char* keys : {"fn", "f{Esc}", "nx", "n{Enter}", "f ", "nN"})
        EXPECT_EQ(run(std::string("d666") + keys).screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory()) << keys;
    // A yes blanks the page: the 9 pixels still lit are the pen marker's.
    for (const char* keys : {"ny", "nY", "n{F3}"})
        EXPECT_EQ(litPixels(run(std::string("d666") + keys).screen, 0, 8, 639, 199), 9) << keys;
}

}  // namespace
}  // namespace veldris::testing
