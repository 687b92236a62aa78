// Ctrl+Z and Ctrl+Y at the main loop: each change of the picture is taken back and done again
// to the identical picture, page by page, a run of pen keys as one step.
#include <gtest/gtest.h>

#include "core/UndoHistory.h"
#include "formats/PictureFormat.h"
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

TEST(UndoHistory, KeepsThreeHundredStepsAndDropsTheOldestPastItsCap) {
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    auto& screen = machine.screen();
    auto draw300 = [&] {
        for (int i = 0; i < 300; ++i) {
            core::PictureRows before;
            ASSERT_TRUE(core::capturePicture(state, before));
            screen.setPixel(i, 10 + i % 150, 1);
            core::recordChange(state, before);
        }
    };
    draw300();
    int undone = 0;
    while (core::undoStep(state)) ++undone;
    EXPECT_EQ(undone, 300);
    EXPECT_EQ(testing::litPixels(screen, 0, 8, 639, 199), 9) << "only the marker is left";

    TestMachine small;
    small.state().undoHistory.capBytes = 50 * (sizeof(core::UndoStep) + sizeof(core::RowChange));
    core::ProgramState& capped = small.state();
    for (int i = 0; i < 300; ++i) {
        core::PictureRows before;
        core::capturePicture(capped, before);
        small.screen().setPixel(i, 10 + i % 150, 1);
        core::recordChange(capped, before);
    }
    undone = 0;
    while (core::undoStep(capped)) ++undone;
    EXPECT_EQ(undone, 50) << "the cap keeps the newest steps";
    EXPECT_LE(capped.undoHistory.bytes, capped.undoHistory.capBytes);
}

}  // namespace
}  // namespace veldris::testing
