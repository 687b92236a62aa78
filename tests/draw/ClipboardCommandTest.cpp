// Cut and Paste: what goes into the clipboard, where it comes out, and when nothing happens.
#include "core/PenMode.h"
#include "draw/ClipboardCommand.h"
#include "draw/PageCommands.h"

#include <gtest/gtest.h>

#include "platform/Keyboard.h"
#include "tests/draw/DrawingArea.h"

namespace veldris::testing {
namespace {

const std::string kF3 = platform::extendedKey(platform::scan::F3);
const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

// Runs the command on a bare machine, with a known drawing and the pen at its upper left corner.
class ClipboardTest : public MachineTest {
protected:
    // The marker is taken off while drawing and put back afterwards. Since it is combined with the
    // picture, pixels drawn beneath it while it shows would come out wrong once it is toggled.
    void SetUp() override {
        // A little drawing to copy: a frame with a diagonal in it.
        core::toggleMarker(state);
        screen.drawBox(100, 50, 130, 62, 1);
        screen.drawLine(100, 50, 130, 62, 1);
        screen.setPixel(400, 150, 1);
        core::toggleMarker(state);
        placePen(state, 98, 48);  // pen point (100, 50)
    }
};

TEST_F(ClipboardTest, CutCopiesTheRectangleBetweenThePenPointsAndLeavesThePicture) {
    const auto before = pictureOf(state);
    // A 6 moves the pen 12 pixels right and a 2 moves it 5 down, so two of each lead from (100,
    // 50) to (124, 60).
    const auto expected = blockOf(state, 100, 50, 124, 60);
    // In either order of the corners: upper left first, or lower right first.
    struct Case {
        std::vector<std::string> keys;
    };
    // The first case picks the upper left corner and then the lower right; the second walks to the
    // lower right, picks it with F3 and comes back. The pen must end at the upper left in both, so
    // in the first the command itself has to move it back.
    for (const Case& c :
         {Case{{"c", " ", "6", "6", "2", "2", " "}}, Case{{"c", "6", "6", "2", "2", kF3, "4", "4", "8", "8", " "}}}) {
        placePen(state, 98, 48);
        // Cleared so that the second case has to set it again.
        state.clipboardFull = false;
        run(draw::clipboardCommand, c.keys);
        EXPECT_EQ(state.clipboardImage, expected);
        // The spans are differences between the corners, one less than the size: the image is 25 x
        // 11 pixels.
        EXPECT_EQ(state.clipboardSpanX, 24);
        EXPECT_EQ(state.clipboardSpanY, 10);
        EXPECT_TRUE(state.clipboardFull);
        EXPECT_EQ(state.pen.x, 98) << "the pen stands at the upper left corner";
        EXPECT_EQ(state.pen.y, 48);
        EXPECT_TRUE(state.pen.markerShown);
        EXPECT_EQ(pictureOf(state), before);
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 7), 0) << "the status row is cleared";
    }
}

TEST_F(ClipboardTest, EscapeAtEveryStepCopiesNothing) {
    const auto before = pictureOf(state);
    // Leaves at the menu by Escape or X, at the first corner, and at the second after one has been
    // picked. The last list begins with a key that the menu does not know, which must not end it.
    for (const std::vector<std::string>& keys : {std::vector<std::string>{"\x1b"},
                                                 {"x"},
                                                 {"X"},
                                                 {"c", "\x1b"},
                                                 {"c", "6", " ", "2", "\x1b"},
                                                 {"{", "c", "\x1b"}}) {
        // Set again in each round, because the command leaves the pen in Move mode.
        state.pen.mode = core::PenMode::Draw;
        run(draw::clipboardCommand, keys);
        EXPECT_FALSE(state.clipboardFull) << keys.size();
        // 1000 is the span that stands until a first cut, wider than the 640 pixels of the screen.
        EXPECT_EQ(state.clipboardSpanX, 1000);
        EXPECT_EQ(pictureOf(state), before);
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 7), 0);
        EXPECT_EQ(state.pen.mode, core::PenMode::Move) << "the pen is in Move mode whatever the answer";
        EXPECT_EQ(core::penModeLabel(state.pen), "Move ");
    }
}

TEST_F(ClipboardTest, PasteBeforeAnyCutDoesNothing) {
    const auto before = pictureOf(state);
    run(draw::clipboardCommand, {"p"});
    EXPECT_EQ(pictureOf(state), before);
    EXPECT_TRUE(state.pen.markerShown);
}

TEST_F(ClipboardTest, PasteCombinesAtThePenPointAndTwiceRestores) {
    run(draw::clipboardCommand, {"c", " ", "6", "6", "2", "2", " "});
    placePen(state, 300, 120);
    const auto before = pictureOf(state);
    // The pen point is (302, 122), so this dot lies at 8, 3 within the paste. The copied diagonal
    // falls 12 rows in 30 columns, 3.2 rows at column 8, so it passes through the same spot and
    // the paste turns the dot off.
    screen.setPixel(310, 125, 1);  // something under the paste, to be combined with it
    const auto under = pictureOf(state);
    run(draw::clipboardCommand, {"P"});
    const auto pasted = blockOf(state, 302, 122, 326, 132);
    const auto source = blockOf(state, 100, 50, 124, 60);
    // Pixel x is bit 7 - x % 8 of byte x / 8, the leftmost pixel being the highest bit. The paste
    // must equal the source except at the dot, where the bit is flipped.
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 24; ++x)
            EXPECT_EQ((pasted.row(y)[x / 8] >> (7 - x % 8)) & 1,
                      ((source.row(y)[x / 8] >> (7 - x % 8)) & 1) ^ (x == 8 && y == 3 ? 1 : 0))
                << x << "," << y;
    EXPECT_NE(pictureOf(state), under);
    run(draw::clipboardCommand, {"p"});
    EXPECT_EQ(pictureOf(state), under) << "exclusive-or twice gives the picture back";
    // Makes sure that the dot really changed the picture, or the checks above would prove less
    // than they seem to.
    EXPECT_NE(under, before);
}

TEST_F(ClipboardTest, APasteThatWouldNotFitIsNotMade) {
    run(draw::clipboardCommand, {"c", " ", "6", "6", "2", "2", " "});
    // A 25 x 11 image at the pen point (x + 2, y + 2): the last pixel must stay within 639, 199.
    struct Case {
        int penX, penY;
        bool pasted;
    };
    // At 613, 187 the pen point is (615, 189) and the last pixel 615 + 24 = 639, 189 + 10 = 199, a
    // fit to the pixel. One step further right or down would pass the edge, and then nothing is
    // pasted, not even the part that fits.
    for (const Case& c : {Case{613, 187, true}, Case{614, 187, false}, Case{613, 188, false}, Case{635, 195, false},
                          Case{0, 8, true}}) {
        placePen(state, c.penX, c.penY);
        const auto before = pictureOf(state);
        run(draw::clipboardCommand, {"p"});
        EXPECT_EQ(pictureOf(state) != before, c.pasted) << c.penX << "," << c.penY;
        EXPECT_EQ(draw::clipboardFitsAtPen(state), c.pasted);
        // A second paste takes the first one off, so the next case starts from the same picture.
        if (c.pasted) run(draw::clipboardCommand, {"p"});
    }
}

TEST_F(ClipboardTest, TheClipboardOutlivesAPageChange) {
    run(draw::clipboardCommand, {"c", " ", "6", "6", "2", "2", " "});
    const auto copied = state.clipboardImage;
    // Page 2 is chosen by a key that pageCommand reads, so it must be queued first. The pen still
    // stands where the cut left it, which is why the paste lands at (100, 50) again.
    machine.type({"2"});
    draw::pageCommand(state);
    run(draw::clipboardCommand, {"p"});
    EXPECT_EQ(blockOf(state, 100, 50, 124, 60), copied) << "page 2 was empty, so the paste shows the copy itself";
}

class ClipboardProgramTest : public ProgramTest {};

// Opens the menu by the key in both cases and by two ways through the Edit menu. The runs after
// that stop at an open prompt, except the last, where Escape returns to the status line and the
// Draw mode set by "d" is gone.
TEST_F(ClipboardProgramTest, TheKeyAndTheEditMenuBothOpenTheClipboardMenu) {
    for (const char* keys : {"a", "A", "/EC", "{Esc}e{Right}{Enter}"}) {
        const auto result = run(keys);
        EXPECT_NE(rowText(result.screen, 1).find("   Paste      eXit"), std::string::npos) << keys;
    }
    EXPECT_EQ(rowText(run("ac").screen, 1), "Strike [SPACEBAR] to set upper left corner or [ESCAPE] to exit.");
    EXPECT_EQ(rowText(run("ac ").screen, 1), "Strike [SPACEBAR] to set lower right corner or [ESCAPE] to exit.");
    EXPECT_EQ(rowText(run("dac{Esc}").screen, 1), kStatusLine) << "the label tells the Move mode";
}

}  // namespace
}  // namespace veldris::testing
