// Lifting a rectangle, steering it and putting it down; the limits it is kept within.
#include "core/PenMode.h"
#include "draw/MoveImageCommand.h"

#include <gtest/gtest.h>

#include "platform/Keyboard.h"
#include "tests/draw/DrawingArea.h"

namespace veldris::testing {
namespace {

using platform::extendedKey;
namespace scan = platform::scan;
const std::string kF3 = extendedKey(scan::F3);

// The frame drawn in SetUp is larger than the rectangle the tests lift. Its right and lower edges
// stay behind and show whether the command touches anything outside the rectangle.
class MoveImageTest : public MachineTest {
protected:
    void SetUp() override {
        // Drawing is done with the marker off: it is combined with the picture, so a pixel changed
        // underneath it would come out wrong at the next toggle.
        core::toggleMarker(state);
        screen.drawBox(100, 50, 130, 62, 1);
        screen.drawLine(100, 50, 130, 62, 1);
        core::toggleMarker(state);
        placePen(state, 98, 48);  // pen point (100, 50)
    }
    // Corners (98, 48) and (122, 58): the rectangle (100, 50)-(124, 60), then picked up.
    const std::vector<std::string> kLift{" ", "6", "6", "2", "2", " ", " "};

    // The steering keys have to end with Space or F3, which puts the rectangle down; run expects
    // the command to return with every key read.
    std::vector<std::string> lifted(std::vector<std::string> steering) {
        std::vector<std::string> keys = kLift;
        keys.insert(keys.end(), steering.begin(), steering.end());
        return keys;
    }
};

// The copy is combined with what lies under it by exclusive or. Put down unmoved it lands on the
// hole it left, and the same pixels come back.
TEST_F(MoveImageTest, PutDownUnmovedLeavesThePictureAsItWas) {
    const auto before = pictureOf(state);
    for (const std::string& putDown : {std::string(" "), kF3}) {
        // Starting in Erase shows that the Move mode checked below was set by the command.
        state.pen.mode = core::PenMode::Erase;
        placePen(state, 98, 48);
        run(draw::moveImageCommand, lifted({putDown}));
        EXPECT_EQ(pictureOf(state), before);
        EXPECT_EQ(state.pen.x, 98);
        EXPECT_EQ(state.pen.y, 48);
        EXPECT_EQ(state.pen.mode, core::PenMode::Move);
        EXPECT_EQ(core::penModeLabel(state.pen), "Move ");
        EXPECT_TRUE(state.pen.markerShown);
        EXPECT_FALSE(state.pictureHeld);
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 7), 0);
    }
}

TEST_F(MoveImageTest, CornersInEitherOrderLiftTheSameRectangle) {
    const auto original = blockOf(state, 100, 50, 124, 60);
    // From (122, 58) two 4s of 12 and two 8s of 5 lead back to (98, 48), the other corner. While
    // steering, a 2 is also 5 down, so five of them take row 50 to 75 and the pen from 48 to 73.
    placePen(state, 122, 58);
    // Lower right first, then five down into an empty part of the picture.
    run(draw::moveImageCommand, {" ", "4", "4", "8", "8", " ", " ", "2", "2", "2", "2", "2", " "});
    EXPECT_EQ(blockOf(state, 100, 75, 124, 85), original);
    EXPECT_EQ(state.pen.x, 98);
    EXPECT_EQ(state.pen.y, 73);
}

TEST_F(MoveImageTest, AMovedRectangleLeavesAHoleAndCombinesWhereItLands) {
    const auto rectangle = blockOf(state, 100, 50, 124, 60);
    core::toggleMarker(state);
    // Relative to the landing corner (160, 80) this is column 15, row 0, where the rectangle has a
    // lit pixel of its own. Lit on lit gives dark, which a plain overwrite would not.
    screen.setPixel(175, 80, 1);  // under the place it goes to, where the frame's top edge lands
    core::toggleMarker(state);
    // Ten across and five down per "3": six of them take the corner from (98, 48) to (158, 78).
    run(draw::moveImageCommand, lifted({"3", "3", "3", "3", "3", "3", " "}));
    EXPECT_EQ(state.pen.x, 158);
    EXPECT_EQ(state.pen.y, 78);
    EXPECT_EQ(litInPicture(state, 100, 50, 124, 60), 0) << "the old place is cleared";
    const auto landed = blockOf(state, 160, 80, 184, 90);
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 24; ++x) {
            // Eight pixels share a byte, the leftmost in the highest bit: x 15 is bit 0 of byte 1.
            const int drawn = (rectangle.row(y)[x / 8] >> (7 - x % 8)) & 1;
            const int under = x == 15 && y == 0 ? 1 : 0;
            EXPECT_EQ((landed.row(y)[x / 8] >> (7 - x % 8)) & 1, drawn ^ under) << x << "," << y;
        }
    // The frame's lower right corner (130, 62) lies outside the lifted (100, 50)-(124, 60), so
    // clearing the old place must spare it.
    EXPECT_EQ(screen.getPixel(131, 62), 0) << "the rest of the frame, outside the rectangle, where it was";
    EXPECT_EQ(screen.getPixel(130, 62), 1);
}

TEST_F(MoveImageTest, EscapeEndsOnlyWhileTheCornersArePicked) {
    const auto before = pictureOf(state);
    // The first script gives up at the first corner, the second after one corner is set and the
    // pen has moved on.
    for (const std::vector<std::string>& keys : {std::vector<std::string>{"\x1b"}, {"6", " ", "2", "\x1b"}}) {
        placePen(state, 98, 48);
        run(draw::moveImageCommand, keys);
        EXPECT_EQ(pictureOf(state), before);
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 7), 0);
        EXPECT_EQ(state.pen.mode, core::PenMode::Move);
    }
    // Waiting to pick up, only Space or F3 goes on; while steering Escape moves nothing.
    placePen(state, 98, 48);
    // The sixth key sets the second corner. The Escape, x and 6 after it are read and ignored
    // until F3 picks the rectangle up; then Escape and q leave it in place, and the last Space
    // puts it down.
    run(draw::moveImageCommand, {" ", "6", "6", "2", "2", " ", "\x1b", "x", "6", "", kF3, "\x1b", "", "q", " "});
    EXPECT_EQ(pictureOf(state), before);
    EXPECT_EQ(state.pen.x, 98) << "the 6 typed while waiting did not move the pen";
}

// steerLifted works out the new upper left corner from the old one, the size and one key, so it is
// tested without a screen. Cursor keys step 2 across and 1 down, digits 10 and 5.
TEST(SteerLifted, EachKeyMakesTheStepsOfItsRowWithinTheLimits) {
    struct Case {
        int x, y, w, h;
        std::string key;
        int toX, toY;
    };
    // Left and up steps are cut short at the limit, right and down steps are dropped whole. From x
    // 7 a step of 10 left ends at 2. From 615 with width 10 a step right reaches 625 + 10 = 635
    // and is made; from 620 it would reach 640, so x stays 620.
    const Case cases[] = {
        {100, 100, 10, 10, extendedKey(scan::Home), 98, 99},
        {100, 100, 10, 10, extendedKey(scan::Up), 100, 99},
        {100, 100, 10, 10, extendedKey(scan::PgUp), 102, 99},
        {100, 100, 10, 10, extendedKey(scan::Left), 98, 100},
        {100, 100, 10, 10, extendedKey(scan::Right), 102, 100},
        {100, 100, 10, 10, extendedKey(scan::End), 98, 101},
        {100, 100, 10, 10, extendedKey(scan::Down), 100, 101},
        {100, 100, 10, 10, extendedKey(scan::PgDn), 102, 101},
        {100, 100, 10, 10, "7", 90, 95},
        {100, 100, 10, 10, "8", 100, 95},
        {100, 100, 10, 10, "9", 110, 95},
        {100, 100, 10, 10, "4", 90, 100},
        {100, 100, 10, 10, "6", 110, 100},
        {100, 100, 10, 10, "1", 90, 105},
        {100, 100, 10, 10, "2", 100, 105},
        {100, 100, 10, 10, "3", 110, 105},
        {100, 100, 10, 10, "5", 100, 100},
        {100, 100, 10, 10, "a", 100, 100},
        {100, 100, 10, 10, extendedKey(scan::F1), 100, 100},
        {100, 100, 10, 10, "", 100, 100},
        // Left and up stop at x 2 and y 8.
        {7, 12, 10, 10, "7", 2, 8},
        {3, 9, 10, 10, extendedKey(scan::Home), 2, 8},
        {2, 8, 10, 10, extendedKey(scan::Home), 2, 8},
        // A rectangle picked at the very left edge does not jump right on a left step.
        {0, 50, 10, 10, extendedKey(scan::Left), 0, 50},
        {1, 50, 10, 10, "4", 1, 50},
        {0, 50, 10, 10, extendedKey(scan::Right), 2, 50},
        // Right and down steps that would pass x + w 635 or y + h 194 are not made at all.
        {620, 100, 10, 10, "6", 620, 100},
        {615, 100, 10, 10, "6", 625, 100},
        {623, 100, 10, 10, extendedKey(scan::Right), 625, 100},
        {624, 100, 10, 10, extendedKey(scan::Right), 624, 100},
        {100, 180, 10, 10, "2", 100, 180},
        {100, 179, 10, 10, "2", 100, 184},
        {100, 184, 10, 10, extendedKey(scan::Down), 100, 184},
        {100, 185, 10, 10, extendedKey(scan::Up), 100, 184},
        // Each axis on its own: blocked across, still made down.
        {624, 100, 10, 10, "3", 624, 105},
        {0, 8, 635, 187, "3", 0, 8},
    };
    for (const Case& c : cases) {
        const auto to = draw::steerLifted({c.x, c.y}, c.w, c.h, c.key);
        // The key may not be printable, so the message gives its length and last byte as numbers.
        // The test for empty comes first because back() needs at least one character.
        EXPECT_EQ(to.x, c.toX) << c.x << "," << c.y << " key " << c.key.size() << ":"
                               << (c.key.empty() ? 0 : int(c.key.back()));
        EXPECT_EQ(to.y, c.toY) << c.x << "," << c.y << " key " << c.key.size() << ":"
                               << (c.key.empty() ? 0 : int(c.key.back()));
    }
}

TEST_F(MoveImageTest, ALargeRectangleStaysOnTheScreenWhereverItIsSteered) {
    // The whole reach of the pen, then pushed against every side.
    placePen(state, 0, 8);
    std::vector<std::string> keys{" ", extendedKey(scan::CtrlPgDn), " ", " "};
    // Five presses of each digit push against every side and corner in turn, so a limit missed in
    // one direction shows up in the final position.
    for (const char* k : {"1", "7", "9", "3", "4", "8", "6", "2"})
        for (int i = 0; i < 5; ++i) keys.push_back(k);
    keys.push_back(" ");
    run(draw::moveImageCommand, keys);
    // With a rectangle this wide x can only be 0, 1 or 2. The bound on y keeps it below the status
    // row, which takes rows 0-7.
    EXPECT_GE(state.pen.x, 0);
    EXPECT_LE(state.pen.x + 635, 637);
    EXPECT_GE(state.pen.y, 8);
}

class MoveImageProgramTest : public ProgramTest {};

// Each script is cut off one step later than the one before, so row 1 shows the prompt of that
// step. The two corners differ only across, so a rectangle one pixel high is accepted too.
TEST_F(MoveImageProgramTest, ThePromptsAndTheSteeringLine) {
    EXPECT_EQ(rowText(run("w").screen, 1), "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("/EM").screen, 1), "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("w ").screen, 1), "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("w 6 ").screen, 1), "Hit [SPACEBAR] to pick up the picture.");
    EXPECT_EQ(rowText(run("w 6 {Esc}").screen, 1), "Hit [SPACEBAR] to pick up the picture.");
    // The four codes are the arrows of the PC character set. The M ends the last escape, as it is
    // no hexadecimal digit.
    EXPECT_EQ(rowText(run("w 6  ").screen, 1), "\x18\x19\x1a\x1bMove     [SPACEBAR]: Put Down");
    EXPECT_EQ(rowText(run("dw 6  6 ").screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
}

// The 4s bring the pen back along the drawn line, so the lifted rectangle takes part of it away.
// The rescued file must hold neither that hole nor the floating copy.
TEST_F(MoveImageProgramTest, ClosingWhileTheCopyFloatsRescuesThePictureAsItWasBeforeTheLift) {
    const auto result = run("d666m4444w 66  666{close}{close}");
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawnPicture("d666m4444"));
}

}  // namespace
}  // namespace veldris::testing
