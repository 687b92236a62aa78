// Text on the graphics and text screens: glyphs, reading cells back, wrapping, scrolling and
// the cells outside the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/Font8x8.h"
#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::expectDeviceError;
using test::rawPixel;

// The mode is set before the width, since tests rely on the grid the two give together. Mode 1
// stays at 40 columns even with the default width of 80 passed in, while mode 0 takes 40 or 80.
ScreenDevice inMode(int mode, int textWidth = 80) {
    ScreenDevice screen;
    screen.setScreenMode(mode);
    screen.setTextWidth(textWidth);
    return screen;
}

// Codes whose glyph is not blank (every code but 0, 32 and 255).
bool printable(int code) { return code != 0 && code != 32 && code != 255; }

// Cells are 8 by 8 pixels and counted from 1, so row 3, column 5 starts at x = (5 - 1) * 8 = 32
// and y = (3 - 1) * 8 = 16.
TEST(ScreenText, GraphicsGlyphIsDrawnInColourOneOnColourZero) {
    ScreenDevice screen = inMode(2);
    // Lighting the whole screen first means the glyph's clear bits must be written as 0. On a
    // cleared screen, drawing only the lit bits would pass too.
    screen.fillBox(0, 0, 639, 199, 1);
    screen.locate(3, 5);
    screen.printText("A");
    const Glyph& glyph = font8x8()['A'];
    // The highest bit of a glyph byte is the leftmost pixel, hence the shift by 7 - i.
    for (int line = 0; line < 8; ++line)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(rawPixel(screen, 32 + i, 16 + line), (glyph[static_cast<std::size_t>(line)] >> (7 - i)) & 1);
    EXPECT_EQ(rawPixel(screen, 31, 16), 1);  // neighbours untouched
    EXPECT_EQ(rawPixel(screen, 40, 16), 1);
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 6);
}

// Column 40 is the last one in mode 1 and covers x 312 to 319. The count of 64 lit pixels is 8 *
// 8, so nothing outside that cell was touched.
TEST(ScreenText, FourColourGlyphIsDrawnInColourThree) {
    ScreenDevice screen = inMode(1);
    screen.locate(1, 40);
    screen.printText(std::string(1, '\xDB'));  // full block
    for (int x = 312; x < 320; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_EQ(screen.getPixel(x, y), 3);
    EXPECT_EQ(test::litCount(screen), 64);
}

TEST(ScreenText, LineEndMovesToColumnOneOfTheNextRow) {
    ScreenDevice screen = inMode(2);
    screen.locate(4, 10);
    screen.printText("abc", true);
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 1);
    // An empty text with a line end still moves down one row.
    screen.printText("", true);
    EXPECT_EQ(screen.cursorRow(), 6);
}

// The parameter is the screen mode.
class ScreenCharAtTest : public ::testing::TestWithParam<int> {};

TEST_P(ScreenCharAtTest, EveryPrintableGlyphReadsBack) {
    const int mode = GetParam();
    ScreenDevice screen = inMode(mode);
    const int columns = screen.textColumns();
    for (int code = 0; code < 256; ++code) {
        // Each code gets its own cell in rows 2 to 24, so no print reaches the bottom row and
        // scrolls earlier cells. With 80 columns code 255 lands in row 2 + 3 = 5, column 1 + 15 =
        // 16; with 40 columns it lands in row 8, column 16.
        const int row = 2 + code / columns % 23;
        const int column = 1 + code % columns;
        screen.locate(row, column);
        screen.printText(std::string(1, static_cast<char>(code)));
        // Text mode stores the code itself. Graphics modes recognise a character by its pixels, so
        // the blank glyphs 0, 32 and 255 cannot be told apart and read back as 32.
        const int expected = mode == 0 ? code : printable(code) ? code : 32;
        ASSERT_EQ(screen.charAt(row, column), expected) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenCharAtTest, ::testing::Values(0, 1, 2));

TEST(ScreenCharAt, BlankGraphicsCellReadsAsBlankAndUnknownPixelsAsZero) {
    ScreenDevice screen = inMode(2);
    EXPECT_EQ(screen.charAt(1, 1), 32);
    screen.setPixel(8, 0, 1);  // a lone pixel in cell (1, 2)
    EXPECT_EQ(screen.charAt(1, 2), 0);
    screen.locate(1, 3);
    screen.printText("Q");
    // Column 3 covers x 16 to 23, so this is the cell's bottom right pixel. A match must be exact:
    // one extra pixel makes the cell unknown.
    screen.setPixel(16 + 7, 7, 1);  // one pixel more than the glyph
    EXPECT_EQ(screen.charAt(1, 3), 0);
}

TEST(ScreenCharAt, FieldOfTextReadsBackInGraphicsMode) {
    ScreenDevice screen = inMode(2);
    screen.locate(1, 30);
    screen.printText("PICTURE1.PIK");
    std::string read;
    // The name has 12 characters, so it fills columns 30 to 41.
    for (int c = 30; c < 42; ++c) read += static_cast<char>(screen.charAt(1, c));
    EXPECT_EQ(read, "PICTURE1.PIK");
}

// The same wrap is checked on three grids: 80 columns of graphics, 40 columns of graphics and 40
// columns of text. With "abc" from column 79, the c is the first character that no longer fits and
// goes to row 2, column 1.
TEST(ScreenText, PrintingPastTheLastColumnWrapsToTheNextRow) {
    ScreenDevice screen = inMode(2);
    screen.locate(1, 79);
    screen.printText("abc");
    EXPECT_EQ(screen.charAt(1, 79), 'a');
    EXPECT_EQ(screen.charAt(1, 80), 'b');
    EXPECT_EQ(screen.charAt(2, 1), 'c');
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 2);

    ScreenDevice four = inMode(1);
    four.locate(3, 39);
    four.printText("xyz");
    EXPECT_EQ(four.charAt(3, 40), 'y');
    EXPECT_EQ(four.charAt(4, 1), 'z');

    ScreenDevice text = inMode(0, 40);
    text.locate(3, 40);
    text.printText("12");
    EXPECT_EQ(text.charAt(3, 40), '1');
    EXPECT_EQ(text.charAt(4, 1), '2');
}

// The wrap is delayed until another character needs the room. After 80 characters the cursor still
// reports column 80 of the same row, so a line end moves down one row and not two.
TEST(ScreenText, AFullRowFollowedByALineEndLeavesNoBlankRow) {
    ScreenDevice screen = inMode(2);
    screen.locate(1, 1);
    screen.printText(std::string(80, '-'), true);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.printText(std::string(80, '='));
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 80);
    EXPECT_EQ(screen.charAt(3, 1), 32);
}

TEST(ScreenText, LineEndOnTheLastRowScrollsTheGraphicsScreenUpOneTextRow) {
    ScreenDevice screen = inMode(2);
    screen.locate(2, 1);
    screen.printText("second row");
    screen.setPixel(3, 15, 1);  // under the 's': the cell no longer matches a glyph
    screen.setPixel(100, 199, 1);
    screen.setPixel(102, 3, 1);  // in the status row: scrolled away
    screen.locate(25, 1);
    screen.printText("last", true);
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.charAt(1, 1), 0);
    EXPECT_EQ(screen.charAt(1, 2), 'e');
    EXPECT_EQ(screen.charAt(24, 1), 'l');
    EXPECT_EQ(screen.charAt(25, 1), 32);
    EXPECT_EQ(rawPixel(screen, 3, 7), 1);
    EXPECT_EQ(rawPixel(screen, 100, 191), 1);
    EXPECT_EQ(rawPixel(screen, 102, 3), 0);
    EXPECT_EQ(test::litCount(screen, 0, 192, 639, 199), 0);
    // Removing the extra pixel at its new place makes the cell read as 's' again, so the glyph
    // itself moved up unharmed.
    screen.setPixel(3, 7, 0);
    EXPECT_EQ(screen.charAt(1, 1), 's');
}

// Filling the last cell leaves the wrap pending. Only the next character carries it out: the
// screen scrolls, x moves to row 24 and y starts row 25.
TEST(ScreenText, WrapPastTheLastCellScrolls) {
    ScreenDevice screen = inMode(2);
    screen.locate(25, 80);
    screen.printText("x");
    EXPECT_EQ(screen.charAt(25, 80), 'x');  // nothing scrolled yet
    screen.printText("y");
    EXPECT_EQ(screen.charAt(24, 80), 'x');
    EXPECT_EQ(screen.charAt(25, 1), 'y');
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(ScreenText, TextModeScrollMovesCellsAndClearsTheBottomRowInTheCurrentColours) {
    ScreenDevice screen = inMode(0);
    screen.setColors(14, 1);
    screen.locate(1, 1);
    screen.printText("gone");
    screen.locate(2, 1);
    screen.printText("kept");
    // The colours change before the scroll, so the new bottom row must take background 4 while the
    // moved cells still show 14 on 1.
    screen.setColors(7, 4);
    screen.locate(25, 1);
    screen.printText("end", true);
    EXPECT_EQ(screen.charAt(1, 1), 'k');
    EXPECT_EQ(screen.cell(1, 1).fg, 14);
    EXPECT_EQ(screen.cell(1, 1).bg, 1);
    EXPECT_EQ(screen.charAt(24, 1), 'e');
    EXPECT_EQ(screen.charAt(25, 1), ' ');
    EXPECT_EQ(screen.cell(25, 1).bg, 4);
}

TEST(ScreenText, TextModeCellsKeepTheColoursTheyWereWrittenIn) {
    ScreenDevice screen = inMode(0);
    screen.setColors(0, 7);
    screen.locate(10, 20);
    screen.printText("Hi");
    EXPECT_EQ(screen.cell(10, 20).ch, 'H');
    EXPECT_EQ(screen.cell(10, 20).fg, 0);
    EXPECT_EQ(screen.cell(10, 21).bg, 7);
    // Printing "Hi" fills columns 20 and 21 only; column 22 keeps the old background although the
    // current one is 7.
    EXPECT_EQ(screen.cell(10, 22).bg, 0);
    screen.setColors(15, 1);
    // Clearing repaints each checked cell in the current background, whatever it was written in,
    // and sends the cursor home.
    screen.clearScreen();
    EXPECT_EQ(screen.cell(10, 20).ch, ' ');
    EXPECT_EQ(screen.cell(10, 20).bg, 1);
    EXPECT_EQ(screen.cell(25, 80).bg, 1);
    EXPECT_EQ(screen.cursorRow(), 1);
}

TEST(ScreenText, LocateKeepsAnOmittedRowOrColumnAndSetsTheCursorShape) {
    ScreenDevice screen = inMode(0);
    screen.locate(7, 9);
    screen.locate(std::nullopt, 20);
    EXPECT_EQ(screen.cursorRow(), 7);
    EXPECT_EQ(screen.cursorColumn(), 20);
    // The arguments after row and column are the cursor's visibility and its start and stop lines.
    screen.locate(12, std::nullopt, true, 0, 7);
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 20);
    EXPECT_TRUE(screen.cursor().visible);
    EXPECT_EQ(screen.cursor().startLine, 0);
    EXPECT_EQ(screen.cursor().stopLine, 7);
    screen.locate(std::nullopt, std::nullopt, false);
    EXPECT_FALSE(screen.cursor().visible);
}

TEST(ScreenText, TextWidthSwitchesTheGridAndClears) {
    ScreenDevice screen = inMode(0, 80);
    screen.locate(5, 60);
    screen.printText("x");
    // A new width empties the screen and takes the cursor back to column 1, so column 60 is not
    // left pointing outside a 40-column grid. The pixel width follows as 40 * 8 = 320.
    screen.setTextWidth(40);
    EXPECT_EQ(screen.textWidth(), 40);
    EXPECT_EQ(screen.pixelWidth(), 320);
    EXPECT_EQ(screen.charAt(5, 1), ' ');
    EXPECT_EQ(screen.cursorColumn(), 1);
    expectDeviceError(5, [&] { (void)screen.charAt(5, 41); });
    expectDeviceError(5, [&] { screen.setTextWidth(60); });
}

// Rows run from 1 to 25 and columns from 1 to the grid's width. Both sides of each limit matter,
// so the last valid cell is read as well as the first one outside.
TEST(ScreenTextErrors, CellsOutsideTheScreenFailWithIllegalFunctionCall) {
    ScreenDevice two = inMode(2);
    expectDeviceError(5, [&] { (void)two.charAt(1, 81); });
    expectDeviceError(5, [&] { (void)two.charAt(0, 1); });
    expectDeviceError(5, [&] { (void)two.charAt(26, 1); });
    expectDeviceError(5, [&] { (void)two.charAt(1, 0); });
    expectDeviceError(5, [&] { two.locate(26, 1); });
    expectDeviceError(5, [&] { two.locate(1, 81); });
    expectDeviceError(5, [&] { two.locate(0, 1); });
    // The position is valid here; the stop line of 40 is what gets refused.
    expectDeviceError(5, [&] { two.locate(1, 1, true, 0, 40); });
    EXPECT_EQ(two.charAt(25, 80), 32);

    ScreenDevice four = inMode(1);
    expectDeviceError(5, [&] { (void)four.charAt(1, 41); });
    expectDeviceError(5, [&] { four.locate(1, 41); });
    EXPECT_EQ(four.charAt(25, 40), 32);

    ScreenDevice text = inMode(0, 40);
    expectDeviceError(5, [&] { (void)text.charAt(1, 41); });
    expectDeviceError(5, [&] { (void)text.cell(1, 41); });
    // Widening the grid makes column 80 readable, so the limit follows the current width and not
    // the one set first.
    text.setTextWidth(80);
    EXPECT_EQ(text.charAt(1, 80), ' ');
    expectDeviceError(5, [&] { text.setColors(32, 0); });
}

}  // namespace
}  // namespace veldris::platform
