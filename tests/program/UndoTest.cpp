// Ctrl+Z and Ctrl+Y at the main loop: each change of the picture is taken back and done again
// to the identical picture, page by page, a run of pen keys as one step.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/UndoHistory.h"
#include "formats/PictureFormat.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

const std::string kUndo = "{chr 26}";
const std::string kRedo = "{chr 25}";

class UndoTest : public ProgramTest {
protected:
    void SetUp() override {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.fillBox(100, 50, 160, 90, 1);
        writeFile("BOX.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
    }
};

TEST_F(UndoTest, EveryChangeIsUndoneAndRedoneToTheSamePicture) {
    struct Case {
        const char* what;
        const char* change;
    };
    const std::string before = "d666";
    for (const Case& c : {Case{"pen run", "d444"}, Case{"reverse", "fy"}, Case{"blank", "ny"}, Case{"load", "l{Enter}"},
                          Case{"erase run", "e44"}}) {
        const auto original = drawnPicture(before);
        const auto changed = drawnPicture(before + c.change);
        ASSERT_NE(changed, original) << c.what << " changes the picture";
        EXPECT_EQ(drawnPicture(before + c.change + kUndo), original) << c.what;
        EXPECT_EQ(drawnPicture(before + c.change + kUndo + kRedo), changed) << c.what;
        EXPECT_EQ(drawnPicture(before + c.change + kUndo + kUndo), drawnPicture("")) << c.what << ", then the stroke";
    }
}

TEST_F(UndoTest, AThousandPenKeysAreOneStep) {
    std::string keys = "d";
    for (int i = 0; i < 1000; ++i) keys += i % 2 ? "{Right}" : "{Down}";
    ASSERT_NE(drawnPicture(keys), drawnPicture(""));
    EXPECT_EQ(drawnPicture(keys + kUndo), drawnPicture(""));
}

TEST_F(UndoTest, EachPageKeepsItsOwnHistory) {
    const std::string keys = "d666v2d444v1";
    EXPECT_EQ(drawnPicture(keys + kUndo), drawnPicture("")) << "page 1's stroke taken back";
    EXPECT_EQ(drawnPicture(keys + kUndo + "v2"), drawnPicture("d666v2d444")) << "page 2 as it was";
    EXPECT_EQ(drawnPicture(keys + "v2" + kUndo), drawnPicture("v2")) << "page 2's own stroke";
}

TEST_F(UndoTest, SavingAndSwitchingPagesAreNoChanges) {
    EXPECT_EQ(drawnPicture("d666skeep{Enter}v2v1" + kUndo), drawnPicture(""));
}

TEST_F(UndoTest, ANewChangeForgetsWhatCouldBeRedone) {
    EXPECT_EQ(drawnPicture("d666" + kUndo + "d444" + kRedo), drawnPicture("d666" + kUndo + "d444"));
    EXPECT_EQ(run("d666" + kUndo + "d444" + kRedo).tones.size(), 1u) << "nothing to redo";
}

TEST_F(UndoTest, NothingToUndoBeepsOnce) {
    EXPECT_EQ(run(kUndo).tones.size(), 1u);
    EXPECT_EQ(run(kRedo).tones.size(), 1u);
    EXPECT_EQ(run("d666" + kUndo).tones.size(), 0u);
}

TEST_F(UndoTest, AMacrosCtrlZIsNoUndo) {
    std::vector<std::uint8_t> record(75, 0);
    const std::string keys = "d666\x1a";
    std::copy(keys.begin(), keys.end(), record.begin());
    writeFile("VELDRIS.MAC", record);  // record 1: Alt+Q
    EXPECT_EQ(drawnPicture("{Alt+Q}"), drawnPicture("d666"));
}

// A change of one pixel in each of `rows` rows of the drawing area, recorded on the current page.
void recordRowsStep(TestMachine& machine, int rows, int i) {
    core::ProgramState& state = machine.state();
    core::PictureRows before;
    ASSERT_TRUE(core::capturePicture(state, before));
    for (int y = 8; y < 8 + rows; ++y) machine.screen().setPixel(i % 640, y, 1 - machine.screen().getPixel(i % 640, y));
    core::recordChange(state, before);
}

std::size_t undoSteps(const core::ProgramState& state, int page) {
    return state.undoHistory.undo[static_cast<std::size_t>(page - 1)].size();
}

TEST(UndoHistory, KeepsThreeHundredStepsAndDropsTheOldestPastItsCap) {
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    for (int i = 0; i < 300; ++i) recordRowsStep(machine, 1, i);
    int undone = 0;
    while (core::undoStep(state)) ++undone;
    EXPECT_EQ(undone, 300);
    EXPECT_EQ(testing::litPixels(machine.screen(), 0, 8, 639, 199), 9) << "only the marker is left";

    // Steps of one row each; the cap holds 250 of them, and never takes the last 200.
    const std::size_t oneRowStep = sizeof(core::UndoStep) + sizeof(core::RowChange) + 2 * sizeof(void*);
    for (const std::size_t capSteps : {std::size_t{250}, std::size_t{50}}) {
        TestMachine small;
        small.state().undoHistory.capBytes = capSteps * oneRowStep;
        for (int i = 0; i < 300; ++i) recordRowsStep(small, 1, i);
        const std::size_t kept = std::max(capSteps, core::kKeptStepsPerPage);
        EXPECT_EQ(undoSteps(small.state(), 1), kept) << "the newest steps under a cap of " << capSteps;
        EXPECT_EQ(small.state().undoHistory.bytes, kept * oneRowStep);
    }
}

TEST(UndoHistory, TheCapBoundsTheMemoryTheStepsHold) {
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    const std::size_t before = heapBytesInUse();
    // Steps of the whole drawing area, far past the cap.
    for (int i = 0; i < 2000; ++i) recordRowsStep(machine, core::kPictureRows, i);
    const std::size_t held = heapBytesInUse() - before;
    EXPECT_LE(state.undoHistory.bytes, state.undoHistory.capBytes);
    EXPECT_GT(held, state.undoHistory.capBytes / 2) << "the history is held";
    // The deque's index of blocks is the only thing the count leaves out: far below 1%.
    EXPECT_LE(held, state.undoHistory.capBytes + state.undoHistory.capBytes / 100)
        << "the process holds " << held << " bytes for a cap of " << state.undoHistory.capBytes;
}

TEST(UndoHistory, OnePagesWorkNeverTakesTheLastStepsOfAnother) {
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    auto onPage = [&](int page, int steps) {
        state.currentPage = page;
        for (int i = 0; i < steps; ++i) recordRowsStep(machine, core::kPictureRows, i);
    };
    // Each set of 200 whole-area steps takes most of the cap.
    onPage(1, 200);
    onPage(2, 200);
    onPage(3, 10);
    EXPECT_EQ(undoSteps(state, 1), core::kKeptStepsPerPage);
    EXPECT_EQ(undoSteps(state, 2), core::kKeptStepsPerPage);
    EXPECT_EQ(undoSteps(state, 3), 10u);
    // Past its 200 a page's older steps go, its own before any other's.
    onPage(2, 50);
    EXPECT_EQ(undoSteps(state, 1), core::kKeptStepsPerPage);
    EXPECT_EQ(undoSteps(state, 2), core::kKeptStepsPerPage);
    EXPECT_EQ(undoSteps(state, 3), 10u);
}

TEST_F(UndoTest, TwoHundredStepsOnAnotherPageLeaveAPagesOwnTwoHundred) {
    // Each reversal changes the whole drawing area; an empty history beeps at Ctrl+Z.
    std::string keys;
    for (int i = 0; i < 200; ++i) keys += "fy";
    keys += "v2";
    for (int i = 0; i < 200; ++i) keys += "fy";
    keys += "v1";
    for (int i = 0; i < 200; ++i) keys += kUndo;
    EXPECT_EQ(run(keys).tones.size(), 0u) << "page 1's 200 steps are all there";
    EXPECT_EQ(run(keys + kUndo).tones.size(), 1u);
}

}  // namespace
}  // namespace veldris::testing
