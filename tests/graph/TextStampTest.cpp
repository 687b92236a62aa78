// Labels put at pixel positions through the scratch cells: the three forms, right-aligned value
// fields, the scratch left as it was, labels cut at the screen's edges.
#include <gtest/gtest.h>

#include "graph/TextStamp.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

using graph::characterStamp;
using graph::columnStamp;
using graph::rowStamp;
using graph::valueStamp;

// Stamps labels at pixel positions and reads the picture back, either as characters from the 8 by
// 8 cells or as counts of lit pixels. Pixel x belongs to column x / 8 + 1 and pixel y to row y / 8
// + 1, so positions divisible by 8 can be read as text. The stamps build a label in the scratch
// cells at the top left and copy it to its place. The fixture's helper counts what is lit in those
// cells, and 0 after a stamp shows that a blank scratch area was left blank.
class TextStampTest : public ChartTest {
protected:
    // The scratch cells: text row 2 (with the pixel row above it), columns 1-12; rows 2-9 of
    // columns 1-2.
    int scratchPixels() { return litPixels(screen(), 0, 7, 95, 15) + litPixels(screen(), 0, 16, 15, 71); }
};

TEST_F(TextStampTest, TheRowFormPutsTheTextAtItsPixelPosition) {
    rowStamp(screen(), "AB", 1, 15, 80, 48);  // pixel (80, 48): text row 7, column 11
    EXPECT_EQ(cellsText(screen(), 7, 10, 13), " AB ");
    EXPECT_EQ(scratchPixels(), 0) << "the scratch row is blank again";
    // The whole screen has as many lit pixels as the label's own rectangle, so nothing is lit
    // anywhere else.
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 199), litPixels(screen(), 80, 48, 95, 55));
}

TEST_F(TextStampTest, TheRowFormInvertsWhatLiesUnderIt) {
    screen().fillBox(80, 48, 95, 55, 1);
    rowStamp(screen(), "AB", 1, 15, 80, 48);
    const int lit = litPixels(screen(), 80, 48, 95, 55);
    EXPECT_GT(lit, 0);
    // Two cells hold 16 x 8 = 128 pixels. A count between 0 and 128 means the letters were cut out
    // of the white box and neither missed nor painted over it.
    EXPECT_LT(lit, 128);
    rowStamp(screen(), "AB", 1, 15, 80, 48);
    EXPECT_EQ(litPixels(screen(), 80, 48, 95, 55), 128) << "the same label twice gives the picture back";
}

TEST_F(TextStampTest, FractionalPositionsRoundToTheNearestPixelHalvesToEven) {
    struct Case {
        double x;
        int column;  // where the label lands whole
    };
    // 87.5 and 88.5 both go to pixel 88, the even neighbour, which starts column 12. Rounding
    // halves upwards would put the second at 89, across two cells, where it could not be read as a
    // Q.
    for (const Case c : {Case{87.5, 12}, Case{88.5, 12}, Case{95.6, 13}, Case{104.4, 14}}) {
        // The row form inverts, so without clearing, the second Q at pixel 88 would erase the
        // first.
        screen().clearScreen();
        rowStamp(screen(), "Q", 1, 7, c.x, 48);
        EXPECT_EQ(screen().charAt(7, c.column), 'Q') << c.x;
    }
}

TEST_F(TextStampTest, TheRowFormCanTakeABlankPixelRowAboveTheText) {
    // The label starts at pixel row 47, and its blank row takes that one, so the text itself
    // begins at 48, which is text row 7.
    rowStamp(screen(), "Z", 1, 7, 80, 47, graph::kScratchTopWithBlankRow);
    EXPECT_EQ(screen().charAt(7, 11), 'Z');
    EXPECT_EQ(litPixels(screen(), 80, 47, 87, 47), 0);
}

TEST_F(TextStampTest, ValueLabelsEndWhereTheirFieldEnds) {
    // A field of 10 from pixel 0 covers columns 1 to 10, so the last digit is in column 10 and
    // column 11 stays blank. The field of 9 from pixel 16 covers columns 3 to 11.
    valueStamp(screen(), 12.5f, 10, 0, 48);
    EXPECT_EQ(cellsText(screen(), 7, 1, 11), "      12.5 ");
    valueStamp(screen(), -3, 9, 16, 64);
    EXPECT_EQ(cellsText(screen(), 9, 1, 12), "         -3 ");
    EXPECT_EQ(scratchPixels(), 0);
}

TEST_F(TextStampTest, AValueTooLongForItsFieldIsWrittenWithFewerDigitsInTheField) {
    valueStamp(screen(), -12345678, 10, 0, 96);
    EXPECT_EQ(cellsText(screen(), 13, 1, 11), "-1.235E+07 ");
    // Although 1.235E+07 has nine characters, the label drops to 1.23E+07 and leaves the first
    // cell of the field blank. The negative value further down uses that cell for its sign.
    valueStamp(screen(), 12345678, 9, 88, 112);  // a field of 9 from pixel 88: columns 12-20
    EXPECT_EQ(cellsText(screen(), 15, 10, 21), "   1.23E+07 ");
    valueStamp(screen(), 12000000, 9, 88, 128);  // fits: right-aligned as usual
    EXPECT_EQ(cellsText(screen(), 17, 10, 21), "    1.2E+07 ");
    valueStamp(screen(), -1.234567e-20f, 9, 88, 144);
    EXPECT_EQ(cellsText(screen(), 19, 10, 21), "  -1.23E-20 ");
    EXPECT_EQ(scratchPixels(), 0);
}

TEST_F(TextStampTest, TheScratchCellsKeepWhatStoodThereAndLabelsCarryNoneOfIt) {
    screen().locate(2, 1);
    screen().printText(std::string(12, '\xCD'));  // the top line of a long title's box
    screen().locate(9, 2);
    screen().printText("\xBA");
    const auto scratch = screen().getBlock(0, 7, 95, 71);
    // The copied strip is 96 pixels wide, all twelve scratch cells. Had the line characters there
    // not been cleared first, they would show up after AB.
    rowStamp(screen(), "AB", 1, 95, 160, 96);
    EXPECT_EQ(cellsText(screen(), 13, 21, 33), "AB           ");
    columnStamp(screen(), "CD", 160, 120);
    EXPECT_EQ(cellsText(screen(), 16, 21, 22), "C ");
    EXPECT_EQ(cellsText(screen(), 17, 21, 22), "D ");
    EXPECT_EQ(cellsText(screen(), 18, 21, 22), "  ");
    characterStamp(screen(), "E", 240, 96, 8, 0);
    EXPECT_EQ(screen().charAt(13, 31), 'E');
    // The lines printed at the start must be back pixel for pixel after all three forms, not just
    // cleared.
    EXPECT_EQ(screen().getBlock(0, 7, 95, 71), scratch);
}

TEST_F(TextStampTest, AnEmptyLabelPlacesNothing) {
    // The lit box makes a blank copy visible: the column form replaces its rectangle, so even an
    // empty label would clear part of the box if it were placed.
    screen().fillBox(100, 100, 200, 180, 1);
    const auto before = screen().dumpVideoMemory();
    rowStamp(screen(), "", 1, 79, 100, 100);
    columnStamp(screen(), "", 100, 100);
    characterStamp(screen(), "", 100, 100, 8, 2);
    EXPECT_EQ(screen().dumpVideoMemory(), before);
}

TEST_F(TextStampTest, ALabelReachingPastTheScreensEdgeIsCutThere) {
    // Pixel 624 is column 79, so two of the four letters fit. At -8 the first letter falls off the
    // left edge and B starts in column 1. At 196 only the top four pixel rows of the text remain.
    rowStamp(screen(), "ABCD", 1, 31, 624, 48);
    EXPECT_EQ(cellsText(screen(), 7, 79, 80), "AB");
    rowStamp(screen(), "ABCD", 1, 31, -8, 96);
    EXPECT_EQ(cellsText(screen(), 13, 1, 4), "BCD ");
    rowStamp(screen(), "ABCD", 1, 31, 100, 196);
    EXPECT_GT(litPixels(screen(), 100, 196, 131, 199), 0);
    columnStamp(screen(), "WXYZ", 632, 180);
    EXPECT_GT(litPixels(screen(), 632, 180, 639, 199), 0);
    rowStamp(screen(), "FAR", 1, 23, 700, 300);  // nothing of it on the screen
    EXPECT_EQ(scratchPixels(), 0);
}

TEST_F(TextStampTest, ALabelLongerThanTheScratchRowDoesNotWrap) {
    rowStamp(screen(), std::string(100, 'M'), 1, 639, 0, 120);
    EXPECT_EQ(cellsText(screen(), 16, 1, 80), std::string(80, 'M'));
    // If the twenty characters beyond column 80 had wrapped, they would be left over in text row
    // 3, above the label at pixel row 120.
    EXPECT_EQ(litPixels(screen(), 0, 0, 639, 119), 0) << "no text left in the rows below the scratch row";
}

TEST_F(TextStampTest, TheColumnFormWritesEightCharactersDownwardsAndReplacesItsRectangle) {
    // The box covers the form's whole rectangle, two cells wide and eight high, so the blank
    // second column shows that the pixels are replaced and not inverted.
    screen().fillBox(80, 40, 95, 103, 1);
    columnStamp(screen(), "ABCDEFGHIJ", 80, 40);
    std::string down;
    for (int row = 6; row <= 13; ++row) down += static_cast<char>(screen().charAt(row, 11));
    EXPECT_EQ(down, "ABCDEFGH");
    EXPECT_EQ(litPixels(screen(), 88, 40, 95, 103), 0) << "Pset: the second column is cleared";
    EXPECT_EQ(screen().charAt(14, 11), ' ');
    EXPECT_EQ(scratchPixels(), 0);
}

TEST_F(TextStampTest, TheCharacterFormStepsEachCharacter) {
    characterStamp(screen(), "XYZ", 80, 48, 8, 8);
    EXPECT_EQ(screen().charAt(7, 11), 'X');
    EXPECT_EQ(screen().charAt(8, 12), 'Y');
    EXPECT_EQ(screen().charAt(9, 13), 'Z');
    // The first letter goes to pixel 400, column 51, and each following one 8 pixels further left,
    // so the text reads forwards on the screen.
    characterStamp(screen(), "cba", 400, 96, -8, 0);  // stamped last first, leftwards
    EXPECT_EQ(cellsText(screen(), 13, 49, 51), "abc");
    EXPECT_EQ(scratchPixels(), 0);
}

}  // namespace
}  // namespace veldris::testing
