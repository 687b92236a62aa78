// floodFill and tileFill.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using namespace std::string_literals;  // tiles hold zero bytes

using test::litCount;
using test::rawPixel;

using test::graphics;

// The pixel a tile gives (x, y) in the two-colour mode.
int tileBit(const std::string& tile, int x, int y) {
    // The tile must hold at least one byte, because the row is taken modulo its length: with 3
    // bytes, row 100 reads byte 1.
    const auto byte = static_cast<unsigned char>(tile[static_cast<std::size_t>(y) % tile.size()]);
    // The high bit is the leftmost pixel of each group of eight, so 0x81 lights x = 0 and x = 7
    // and leaves x = 1 to 6 dark.
    return (byte >> (7 - x % 8)) & 1;
}

TEST(Fills, FloodFillFillsTheInsideOfAnOutlineUpToTheBorder) {
    ScreenDevice screen = graphics();
    screen.drawBox(100, 50, 200, 120, 1);
    screen.floodFill(150, 80, 1);
    // The outline has the fill colour, so it counts too: columns 100 to 200 and rows 50 to 120,
    // both ends included, are 101 by 71.
    EXPECT_EQ(litCount(screen), 101 * 71);
    EXPECT_EQ(litCount(screen, 100, 50, 200, 120), 101 * 71);
}

TEST(Fills, FloodFillFromOutsideFillsEverythingButTheInside) {
    ScreenDevice screen = graphics();
    screen.drawBox(100, 50, 200, 120, 1);
    screen.floodFill(0, 199, 1);
    // Only the pixels strictly inside the outline stay dark, columns 101 to 199 and rows 51 to
    // 119, hence 99 * 69.
    EXPECT_EQ(litCount(screen), 640 * 200 - 99 * 69);
    EXPECT_EQ(litCount(screen, 101, 51, 199, 119), 0);
}

TEST(Fills, FillStartingOnTheBorderColourChangesNothing) {
    ScreenDevice screen = graphics();
    screen.drawBox(100, 50, 200, 120, 1);
    const VideoImage before = screen.dumpVideoMemory();
    screen.floodFill(100, 50, 1);
    screen.tileFill(100, 60, std::string(8, '\x55'));
    EXPECT_EQ(screen.dumpVideoMemory(), before);
}

TEST(Fills, FillsAreFourConnectedSoADiagonalLineStopsThem) {
    ScreenDevice screen = graphics();
    // Neighbouring pixels of this line touch only at their corners. A fill that also stepped
    // diagonally would slip from (11, 10) to (10, 11) and flood the lower left.
    screen.drawLine(0, 0, 199, 199, 1);
    screen.floodFill(100, 10, 1);  // above the diagonal
    for (int y = 1; y < 200; ++y)
        for (int x = 0; x < y; ++x) ASSERT_EQ(rawPixel(screen, x, y), 0) << x << "," << y;
    // The line ends on the bottom row, so this corner belongs to the seed's side and shows that
    // the fill did spread.
    EXPECT_EQ(rawPixel(screen, 639, 199), 1);
}

TEST(Fills, FourColourFloodFillStopsAtTheBorderColourAndEnds) {
    ScreenDevice screen = graphics(1);
    screen.drawBox(20, 20, 120, 90, 3);
    screen.drawLine(30, 30, 100, 80, 1);  // other colours inside belong to the region
    screen.fillBox(50, 40, 60, 45, 2);    // even pixels already of the fill colour
    // The seed lies above the slanted line, so the pixels below it can turn to 2 only if the fill
    // crosses colour 1. The block already of colour 2 must neither stop the fill nor be taken for
    // finished ground.
    screen.floodFill(70, 50, 2, 3);
    for (int y = 21; y <= 89; ++y)
        for (int x = 21; x <= 119; ++x) ASSERT_EQ(screen.getPixel(x, y), 2) << x << "," << y;
    EXPECT_EQ(screen.getPixel(20, 20), 3);
    EXPECT_EQ(screen.getPixel(19, 20), 0);
    EXPECT_EQ(screen.getPixel(121, 95), 0);
}

TEST(Fills, FloodFillBorderOtherThanTheFillColour) {
    ScreenDevice screen = graphics(1);
    screen.drawBox(20, 20, 60, 60, 1);  // colour 1 is not the border: the fill passes it
    screen.drawBox(10, 10, 80, 80, 3);
    screen.floodFill(40, 40, 2, 3);
    EXPECT_EQ(screen.getPixel(20, 20), 2);
    // This point lies between the two boxes, so the fill reaches it from (40, 40) only by crossing
    // the inner outline.
    EXPECT_EQ(screen.getPixel(70, 70), 2);
    EXPECT_EQ(screen.getPixel(5, 5), 0);
}

TEST(Fills, TileIsLaidOnTheScreenGridNotAtTheStartPoint) {
    const std::string tile = "\x81\x42\x24\x18\x18\x24\x42\x81";
    // The starts have different remainders modulo 8, (2, 0) and (3, 3) for the first two, so a
    // pattern anchored at the seed would shift from case to case. The last start is the inner
    // corner of the box.
    for (const auto& start : {std::pair{50, 40}, std::pair{51, 43}, std::pair{99, 59}}) {
        ScreenDevice screen = graphics();
        // The inside runs from x = 14 to x = 99, so both its ends fall within a byte and the fill
        // must keep the neighbouring bits.
        screen.drawBox(13, 21, 100, 60, 1);
        screen.tileFill(start.first, start.second, tile);
        for (int y = 22; y <= 59; ++y)
            for (int x = 14; x <= 99; ++x) ASSERT_EQ(rawPixel(screen, x, y), tileBit(tile, x, y)) << x << "," << y;
        EXPECT_EQ(litCount(screen, 0, 0, 639, 20), 0);
        EXPECT_EQ(litCount(screen, 101, 0, 639, 199), 0);
        EXPECT_EQ(litCount(screen, 13, 21, 100, 21), 88);  // the border stays
    }
}

TEST(Fills, TileLengthOtherThanEightRepeatsEveryNRows) {
    // Three rows do not divide eight, so a fill that assumed a period of eight would go wrong: row
    // 9 takes 0xF0, row 10 takes 0x0F and row 11 is dark.
    const std::string tile = "\xF0\x0F\x00"s;
    ScreenDevice screen = graphics();
    screen.drawBox(0, 8, 639, 199, 1);
    screen.tileFill(300, 100, tile);
    for (int y = 9; y <= 198; ++y)
        for (int x = 1; x <= 638; ++x) ASSERT_EQ(rawPixel(screen, x, y), tileBit(tile, x, y)) << x << "," << y;
}

TEST(Fills, RegionIsFoundOnThePixelsBeforeTheFill) {
    // A tile whose set bits are the border colour must not stop the fill half-way.
    ScreenDevice screen = graphics();
    screen.drawBox(10, 10, 300, 150, 1);
    // Row 80, the seed's own, is a multiple of 8 and becomes solid border colour. A search that
    // read back painted pixels would meet its own paint as a wall.
    screen.tileFill(150, 80, "\xFF\x00\x00\x00\x00\x00\x00\x00"s);  // all-zero rows
    for (int y = 11; y <= 149; ++y)
        for (int x = 11; x <= 299; ++x) ASSERT_EQ(rawPixel(screen, x, y), y % 8 == 0 ? 1 : 0) << x << "," << y;
    EXPECT_EQ(litCount(screen, 0, 151, 639, 199), 0);
}

TEST(Fills, EmptyTileEndsAndChangesNothingOnATwoColourRegion) {
    ScreenDevice screen = graphics();
    screen.drawEllipse(320, 100, 100, 1);
    const VideoImage before = screen.dumpVideoMemory();
    // Painting 0 over 0 leaves no trace, so a fill that knew visited pixels by their changed
    // colour would never end here.
    screen.tileFill(320, 100, std::string(8, '\0'));
    EXPECT_EQ(screen.dumpVideoMemory(), before);
    screen.tileFill(320, 100, "");  // no tile bytes at all: paints 0
    EXPECT_EQ(screen.dumpVideoMemory(), before);
}

TEST(Fills, EmptyTileClearsTheRegionToColourZero) {
    ScreenDevice screen = graphics(1);
    screen.drawBox(20, 20, 120, 90, 3);
    screen.drawLine(30, 30, 100, 80, 1);
    screen.fillBox(50, 40, 60, 45, 2);
    // Here the region holds colours 1 and 2 as well as 0, so the zero tile has something to erase,
    // and only the outline in 3 may survive.
    screen.tileFill(70, 50, std::string(8, '\0'), 3);
    EXPECT_EQ(litCount(screen, 21, 21, 119, 89), 0);
    EXPECT_EQ(screen.getPixel(20, 20), 3);
}

TEST(Fills, FourColourTileBytesAreFourPixelsOfTwoBits) {
    ScreenDevice screen = graphics(1);
    screen.drawBox(0, 8, 319, 199, 3);
    screen.tileFill(160, 100, std::string(1, '\x1B'), 3);  // 00 01 10 11
    // Pixels 4 to 7 are the second byte of the row, and x modulo 4 picks the pair of bits: x = 6
    // takes the third pair, 10, which is colour 2.
    EXPECT_EQ(screen.getPixel(4, 50), 0);
    EXPECT_EQ(screen.getPixel(5, 50), 1);
    EXPECT_EQ(screen.getPixel(6, 50), 2);
    EXPECT_EQ(screen.getPixel(7, 51), 3);
    EXPECT_EQ(screen.getPixel(0, 8), 3);
}

TEST(Fills, WholeDrawingAreaFillsAndEndsWhateverTheTile) {
    // The cases mix a tile wholly of the border colour, one that changes nothing on a dark area,
    // and lengths of four and one.
    for (const std::string& tile :
         {std::string(8, '\xFF'), std::string(8, '\0'), "\x55\x00\x00\xAA"s, std::string(1, '\x81')}) {
        ScreenDevice screen = graphics();
        screen.fillBox(0, 0, 639, 7, 1);  // a full status row closes the area from above
        screen.tileFill(320, 100, tile);
        // Steps of 7 and 3 share no factor with 8, so the sample still meets each tile row and
        // each bit position.
        for (int y = 8; y < 200; y += 7)
            for (int x = 0; x < 640; x += 3) ASSERT_EQ(rawPixel(screen, x, y), tileBit(tile, x, y)) << x << "," << y;
    }
}

TEST(Fills, FillIsClippedToTheViewport) {
    ScreenDevice screen = graphics();
    screen.setViewport(100, 50, 199, 149);
    // Coordinates count from the viewport's corner, so the seed is screen pixel (110, 60).
    screen.floodFill(10, 10, 1);
    // The same count over the whole screen and over the viewport proves that nothing was painted
    // outside it.
    EXPECT_EQ(litCount(screen), 100 * 100);
    EXPECT_EQ(litCount(screen, 100, 50, 199, 149), 100 * 100);
    screen.resetViewport();
    screen.setViewport(300, 50, 399, 149);
    screen.tileFill(0, 0, std::string(8, '\xFF'));
    EXPECT_EQ(litCount(screen, 300, 50, 399, 149), 100 * 100);
    screen.floodFill(-5, 0, 1);  // outside the viewport: nothing
    EXPECT_EQ(litCount(screen), 2 * 100 * 100);
}

TEST(Fills, ComplicatedRegionWithPocketsIsFilledCompletely) {
    // A comb: the fill has to go down into every tooth gap and come back up.
    ScreenDevice screen = graphics();
    screen.drawBox(10, 10, 500, 190, 1);
    // Lines from the top stop at row 170 and lines from the bottom start at row 30, so the
    // openings alternate between low and high and the only way across winds down and up.
    for (int x = 20; x < 490; x += 10) {
        screen.drawLine(x, 11, x, 170, 1);
        screen.drawLine(x + 5, 30, x + 5, 189, 1);
    }
    screen.floodFill(12, 100, 1);
    // The teeth are lit already, so a complete fill leaves the whole inside lit: 489 columns by
    // 179 rows. One missed pocket lowers the count.
    EXPECT_EQ(litCount(screen, 11, 11, 499, 189), 489 * 179);
}

}  // namespace
}  // namespace veldris::platform
