// The video memory layout, BlockImages and putBlock/getBlock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/BlockImage.h"
#include "platform/Font8x8.h"
#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

using test::expectDeviceError;
using test::rawPixel;

// --- video memory addresses

struct AddressCase {
    int x, y;
    // Index of the one byte the pixel should change; byte is the value expected there on a cleared
    // screen.
    int offset;
    std::uint8_t byte;
};

class ScreenVideoMemoryTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ScreenVideoMemoryTest, TwoColourPixelLandsAtItsInterlacedAddress) {
    const AddressCase c = GetParam();
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.setPixel(c.x, c.y, 1);
    const VideoImage video = screen.dumpVideoMemory();
    // The whole memory is compared, so a stray bit anywhere shows. ASSERT stops at the first wrong
    // byte instead of reporting thousands.
    for (int i = 0; i < kVideoMemoryBytes; ++i)
        ASSERT_EQ(video[static_cast<std::size_t>(i)], i == c.offset ? c.byte : 0) << "byte " << i;
}

// Even rows fill the first bank and odd rows the one at 8192, 80 bytes to a row: offset = (y % 2)
// * 8192 + (y / 2) * 80 + x / 8, and the bit is 0x80 >> (x % 8). For (5, 3) that is 8192 + 80 + 0
// and 0x80 >> 5 = 0x04.
INSTANTIATE_TEST_SUITE_P(Addresses, ScreenVideoMemoryTest,
                         ::testing::Values(AddressCase{0, 0, 0, 0x80}, AddressCase{7, 0, 0, 0x01},
                                           AddressCase{8, 0, 1, 0x80}, AddressCase{639, 0, 79, 0x01},
                                           AddressCase{0, 1, 8192, 0x80}, AddressCase{0, 2, 80, 0x80},
                                           AddressCase{5, 3, 8192 + 80, 0x04}, AddressCase{0, 198, 7920, 0x80},
                                           AddressCase{639, 199, 8192 + 99 * 80 + 79, 0x01},
                                           AddressCase{320, 99, 8192 + 49 * 80 + 40, 0x80}));

// Four pixels share a byte, the leftmost in the top two bits. Colour 3 at x = 0 gives 0xC0 and
// colour 1 at x = 1 adds 0x10. Pixel 3 is the lowest pair, so colour 2 there gives 0x02, and x =
// 319 falls in byte 79, again as the lowest pair.
TEST(ScreenVideoMemory, FourColourPixelIsTwoAdjacentBitsOfTheSameBytes) {
    ScreenDevice screen;
    screen.setScreenMode(1);
    screen.setPixel(0, 0, 3);
    screen.setPixel(1, 0, 1);
    screen.setPixel(3, 1, 2);
    screen.setPixel(319, 199, 1);
    const VideoImage video = screen.dumpVideoMemory();
    EXPECT_EQ(video[0], 0xC0 | 0x10);
    EXPECT_EQ(video[8192], 0x02);
    EXPECT_EQ(video[8192 + 99 * 80 + 79], 0x01);
    EXPECT_EQ(screen.getPixel(0, 0), 3);
    EXPECT_EQ(screen.getPixel(1, 0), 1);
    EXPECT_EQ(screen.getPixel(2, 0), 0);
    EXPECT_EQ(screen.getPixel(3, 1), 2);
}

TEST(ScreenVideoMemory, EveryNonZeroColourDrawsColourOneInTheTwoColourMode) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    for (const int colour : {1, 7, 15, 20, -1}) {
        // Cleared first, so that each colour has to light the pixel by itself, including 20 and
        // -1, which lie outside 0 to 15.
        screen.setPixel(10, 10, 0);
        screen.setPixel(10, 10, colour);
        EXPECT_EQ(screen.getPixel(10, 10), 1) << colour;
    }
}

TEST(ScreenVideoMemory, LoadShowsTheImageAndAShortImageLeavesTheRestZero) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    // The screen is filled beforehand, so zeros after byte 99 prove that the load clears what a
    // short image does not reach.
    test::scribble(screen);
    std::vector<std::uint8_t> picture(100, 0xFF);
    const auto before = screen.revision();
    screen.loadVideoMemory(picture);
    EXPECT_GT(screen.revision(), before);
    const VideoImage video = screen.dumpVideoMemory();
    for (int i = 0; i < kVideoMemoryBytes; ++i) ASSERT_EQ(video[static_cast<std::size_t>(i)], i < 100 ? 0xFF : 0) << i;
    EXPECT_EQ(screen.getPixel(0, 0), 1);
    // Row 1 is in the second bank, at byte 8192, so it stays dark although the picture is longer
    // than one row.
    EXPECT_EQ(screen.getPixel(0, 1), 0);
    EXPECT_EQ(screen.getPixel(159, 2), 1);  // bytes 80-99 are the first 160 pixels of row 2
    EXPECT_EQ(screen.getPixel(160, 2), 0);
}

TEST(ScreenVideoMemory, DumpOfLoadIsTheSameImage) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen, 99);
    const VideoImage image = screen.dumpVideoMemory();
    // A fresh device, so the match cannot come from what the first one already held.
    ScreenDevice other;
    other.setScreenMode(2);
    other.loadVideoMemory(image);
    EXPECT_EQ(other.dumpVideoMemory(), image);
}

TEST(ScreenVideoMemory, ModeSwitchAndClearScreenClearEverythingAndHomeTheCursor) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen);
    screen.locate(5, 7);
    screen.clearScreen();
    EXPECT_EQ(screen.dumpVideoMemory(), VideoImage{});
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
    test::scribble(screen);
    // The cursor is moved and the memory filled again, so that the mode switch is tested apart
    // from clearScreen.
    screen.locate(3, 3);
    screen.setScreenMode(1);
    EXPECT_EQ(screen.dumpVideoMemory(), VideoImage{});
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
    expectDeviceError(5, [&] { screen.setScreenMode(3); });
}

// --- BlockImage layout

TEST(ScreenBlockImage, PenMarkerWordsGiveTheXShape) {
    // The first two words are the width in bits and the height, then come the rows, two to a word
    // with the low byte first: 0x5088 holds 0x88 then 0x50. The fifth row fills only half of the
    // last word, so the image is 9 bytes but 5 words.
    const std::vector<std::uint16_t> words = {5, 5, 0x5088, 0x5020, 0x0088};
    const BlockImage marker = BlockImage::fromWords(words);
    EXPECT_EQ(marker.bitWidth(), 5);
    EXPECT_EQ(marker.height(), 5);
    EXPECT_EQ(marker.rowBytes(), 1);
    const std::uint8_t rows[] = {0x88, 0x50, 0x20, 0x50, 0x88};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(marker.row(r)[0], rows[r]) << r;
    EXPECT_EQ(marker.toWords(), words);
    EXPECT_EQ(marker.bytes().size(), 9u);
}

TEST(ScreenBlockImage, HeaderIsLittleEndianAndRowsArePackedToWholeBytes) {
    const BlockImage image(640, 192);
    EXPECT_EQ(image.bytes().size(), 4u + 192u * 80u);  // 15,364 bytes
    // The width 640 is 0x0280, stored as 0x80 then 0x02.
    EXPECT_EQ(image.bytes()[0], 0x80);
    EXPECT_EQ(image.bytes()[1], 0x02);
    EXPECT_EQ(image.bytes()[2], 192);
    EXPECT_EQ(image.bytes()[3], 0);
    EXPECT_EQ(image.toWords().size(), 7682u);
    // 88 bits are 11 bytes a row, so 8 rows make 88 bytes or 44 words after the two header words.
    EXPECT_EQ(BlockImage(88, 8).toWords().size(), 2u + 44u);
    EXPECT_EQ(BlockImage(9, 3).rowBytes(), 2);
}

TEST(ScreenBlockImage, MissingBytesReadAsZero) {
    // The header promises three rows of two bytes but only one byte follows. The other five read
    // as zero, and input without even a header gives an empty image.
    const std::vector<std::uint8_t> bytes = {16, 0, 3, 0, 0xAB};
    const BlockImage image = BlockImage::fromBytes(bytes);
    EXPECT_EQ(image.bitWidth(), 16);
    EXPECT_EQ(image.height(), 3);
    EXPECT_EQ(image.row(0)[0], 0xAB);
    EXPECT_EQ(image.row(0)[1], 0);
    EXPECT_EQ(image.row(2)[1], 0);
    EXPECT_TRUE(BlockImage::fromBytes({}).empty());
}

// --- putBlock actions

struct ActionCase {
    PutAction action;
    const char* expected;  // the four pixels after the put: screen 1100, image 1010
};

class ScreenPutActionTest : public ::testing::TestWithParam<std::tuple<ActionCase, int>> {};

TEST_P(ScreenPutActionTest, CombinesImageWithScreen) {
    const auto [c, x] = GetParam();
    ScreenDevice screen;
    screen.setScreenMode(2);
    // Neighbours lit so that an action spilling over the image's edges would show.
    screen.setPixel(x - 1, 20, 1);
    screen.setPixel(x + 4, 20, 1);
    screen.setPixel(x, 20, 1);
    screen.setPixel(x + 1, 20, 1);
    // The high half holds the image, 1010. The low half sets bits beyond the width of 4, which
    // must not take part: under Xor they would turn off the lit pixel at x + 4.
    const BlockImage image = BlockImage::fromBytes(std::vector<std::uint8_t>{4, 0, 1, 0, 0xA0 | 0x0F});
    screen.putBlock(x, 20, image, c.action);
    std::string got;
    for (int i = 0; i < 4; ++i) got += rawPixel(screen, x + i, 20) ? '1' : '0';
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(rawPixel(screen, x - 1, 20), 1);
    EXPECT_EQ(rawPixel(screen, x + 4, 20), 1);
    EXPECT_EQ(test::litCount(screen, 0, 0, 639, 19) + test::litCount(screen, 0, 21, 639, 199), 0);
}

// The columns vary how the four pixels fall on bytes: 16 starts a byte, 13 and 7 run over into the
// next one, 100 fills the low half, and 635 leaves just the neighbour at 639 before the screen's
// edge.
INSTANTIATE_TEST_SUITE_P(
    Actions, ScreenPutActionTest,
    ::testing::Combine(::testing::Values(ActionCase{PutAction::Pset, "1010"}, ActionCase{PutAction::Preset, "0101"},
                                         ActionCase{PutAction::And, "1000"}, ActionCase{PutAction::Or, "1110"},
                                         ActionCase{PutAction::Xor, "0110"}),
                       ::testing::Values(16, 13, 7, 100, 635)));

TEST(ScreenPutBlock, PsetReplacesTheWholeRectangleAndPresetWritesItInverted) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(0, 0, 639, 199, 1);
    // 20 by 4 makes 80 pixels, columns 3 to 22 and rows 5 to 8. Pset must write the image's zeros
    // as well, or the lit screen would stay as it is.
    const BlockImage empty(20, 4);
    screen.putBlock(3, 5, empty, PutAction::Pset);
    EXPECT_EQ(test::litCount(screen, 3, 5, 22, 8), 0);
    EXPECT_EQ(test::litCount(screen), 640 * 200 - 80);
    screen.putBlock(3, 5, empty, PutAction::Preset);
    EXPECT_EQ(test::litCount(screen), 640 * 200);
}

TEST(ScreenPutBlock, MarkerPutTwiceWithXorRestoresTheScreen) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen);
    const VideoImage before = screen.dumpVideoMemory();
    const BlockImage marker = BlockImage::fromWords(std::vector<std::uint16_t>{5, 5, 0x5088, 0x5020, 0x0088});
    screen.putBlock(318, 97, marker, PutAction::Xor);
    // Without this check a put that did nothing at all would pass the comparison below.
    EXPECT_NE(screen.dumpVideoMemory(), before);
    screen.putBlock(318, 97, marker, PutAction::Xor);
    EXPECT_EQ(screen.dumpVideoMemory(), before);
}

TEST(ScreenPutBlock, MarkerShowsAsAnX) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    const BlockImage marker = BlockImage::fromWords(std::vector<std::uint16_t>{5, 5, 0x5088, 0x5020, 0x0088});
    screen.putBlock(318, 97, marker, PutAction::Pset);
    // The window is one pixel wider than the marker on each side, so a shifted or oversized shape
    // shows.
    EXPECT_EQ(test::art(screen, 317, 96, 323, 102),
              ".......\n"
              ".#...#.\n"
              "..#.#..\n"
              "...#...\n"
              "..#.#..\n"
              ".#...#.\n"
              ".......\n");
}

// --- getBlock

TEST(ScreenGetBlock, TakesTheRectangleWithBothCornersInEitherOrder) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.setPixel(3, 10, 1);
    screen.setPixel(12, 10, 1);
    screen.setPixel(4, 11, 1);
    // Columns 3 to 12 give 10 bits. Pixel 3 is the first, 0x80, and pixel 12 the tenth, which is
    // 0x40 in the second byte. Swapping the corners must give the same image.
    for (const auto& image : {screen.getBlock(3, 10, 12, 11), screen.getBlock(12, 11, 3, 10)}) {
        EXPECT_EQ(image.bitWidth(), 10);
        EXPECT_EQ(image.height(), 2);
        EXPECT_EQ(image.row(0)[0], 0x80);
        EXPECT_EQ(image.row(0)[1], 0x40);
        EXPECT_EQ(image.row(1)[0], 0x40);
        EXPECT_EQ(image.row(1)[1], 0x00);
    }
}

TEST(ScreenGetBlock, PadBitsBeyondTheWidthAreZero) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(0, 0, 639, 199, 1);
    const BlockImage image = screen.getBlock(5, 0, 14, 0);  // 10 bits
    EXPECT_EQ(image.row(0)[0], 0xFF);
    // Just two of the ten bits fall in the second byte. The other six stay zero although the
    // screen is lit there too.
    EXPECT_EQ(image.row(0)[1], 0xC0);
}

TEST(ScreenGetBlock, RoundTripsAtEveryBitOffset) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen, 7);
    const VideoImage source = screen.dumpVideoMemory();
    // Runs through all 64 pairs of source and target positions within a byte, since the bits must
    // be shifted differently for each difference.
    for (int from = 0; from < 8; ++from) {
        for (int to = 0; to < 8; ++to) {
            screen.loadVideoMemory(source);
            // Both corners are included, so the block is 37 pixels wide and, once put, ends at
            // column 236 + to. The columns on either side must stay dark.
            const BlockImage image = screen.getBlock(100 + from, 30, 100 + from + 36, 40);
            ScreenDevice target;
            target.setScreenMode(2);
            target.putBlock(200 + to, 50, image, PutAction::Pset);
            for (int y = 0; y <= 10; ++y)
                for (int x = 0; x <= 36; ++x)
                    ASSERT_EQ(rawPixel(target, 200 + to + x, 50 + y), rawPixel(screen, 100 + from + x, 30 + y))
                        << from << " " << to << " " << x << " " << y;
            EXPECT_EQ(test::litCount(target, 0, 0, 199 + to, 199), 0);
            EXPECT_EQ(test::litCount(target, 237 + to, 0, 639, 199), 0);
        }
    }
}

TEST(ScreenGetBlock, DrawingAreaPageIs15364Bytes) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    // Rows 8 to 199 are 192 rows of 80 bytes, 15,360 in all, plus the 4 header bytes.
    const BlockImage page = screen.getBlock(0, 8, 639, 199);
    EXPECT_EQ(page.bitWidth(), 640);
    EXPECT_EQ(page.height(), 192);
    EXPECT_EQ(page.bytes().size(), 15364u);
    EXPECT_LE(page.toWords().size(), 8001u);
}

// --- across the two graphics modes

TEST(ScreenBlocksAcrossModes, FourColourImageHasTwiceThePixelWidthInBits) {
    ScreenDevice screen;
    screen.setScreenMode(1);
    const BlockImage image = screen.getBlock(0, 8, 319, 199);
    EXPECT_EQ(image.bitWidth(), 640);
    EXPECT_EQ(image.height(), 192);
    // Five pixels from 10 to 14 at two bits each.
    EXPECT_EQ(screen.getBlock(10, 10, 14, 10).bitWidth(), 10);
}

TEST(ScreenBlocksAcrossModes, ImageTakenInFourColourModeCovers640PixelsInTwoColourMode) {
    ScreenDevice screen;
    screen.setScreenMode(1);
    screen.setPixel(0, 8, 2);  // bits 10
    screen.setPixel(5, 9, 1);  // bits 01
    screen.setPixel(319, 199, 3);
    // The block must be taken before the mode switch, which clears the screen.
    const BlockImage image = screen.getBlock(0, 8, 319, 199);
    screen.setScreenMode(2);
    screen.putBlock(0, 8, image, PutAction::Pset);
    EXPECT_EQ(screen.getPixel(0, 8), 1);
    EXPECT_EQ(screen.getPixel(1, 8), 0);
    // Pixel x of the four-colour mode becomes pixels 2x and 2x + 1. Colour 01 at x = 5 therefore
    // leaves 10 dark and lights 11. With one lit pixel from colour 2 and two from colour 3, the
    // total is 4.
    EXPECT_EQ(screen.getPixel(10, 9), 0);
    EXPECT_EQ(screen.getPixel(11, 9), 1);
    EXPECT_EQ(screen.getPixel(638, 199), 1);
    EXPECT_EQ(screen.getPixel(639, 199), 1);
    EXPECT_EQ(test::litCount(screen), 4);
}

TEST(ScreenBlocksAcrossModes, ImageKeepsItsBitsBothWays) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen, 3);
    const BlockImage image = screen.getBlock(0, 8, 639, 199);
    // The switch clears the memory, so what is read back next can only have come from the put.
    screen.setScreenMode(1);
    screen.putBlock(0, 8, image, PutAction::Pset);
    const BlockImage again = screen.getBlock(0, 8, 319, 199);
    EXPECT_EQ(again, image);
    screen.setScreenMode(2);
    screen.putBlock(0, 8, again, PutAction::Xor);  // onto a cleared screen: a copy
    EXPECT_EQ(screen.getBlock(0, 8, 639, 199), image);
    EXPECT_EQ(test::litCount(screen, 0, 0, 639, 7), 0);  // the status row stayed clear
}

TEST(ScreenBlocksAcrossModes, TextTypedInFourColourModeShowsInDoubleWidth) {
    ScreenDevice screen;
    screen.setScreenMode(1);
    screen.locate(2, 1);
    screen.printText("I");
    // Text row 2 is pixel rows 8 to 15, which is also where the glyph is compared below.
    const BlockImage row = screen.getBlock(0, 8, 319, 15);
    screen.setScreenMode(2);
    screen.putBlock(0, 8, row, PutAction::Pset);
    // The 8-pixel glyph now covers 16 two-colour pixels, every glyph pixel doubled.
    const Glyph& glyph = font8x8()['I'];
    for (int line = 0; line < 8; ++line)
        for (int i = 0; i < 8; ++i) {
            // The top bit of a glyph line is its leftmost pixel, hence the shift by 7 - i.
            const int bit = (glyph[static_cast<std::size_t>(line)] >> (7 - i)) & 1;
            EXPECT_EQ(rawPixel(screen, 2 * i, 8 + line), bit);
            EXPECT_EQ(rawPixel(screen, 2 * i + 1, 8 + line), bit);
        }
}

// --- failures

TEST(ScreenBlockErrors, BlocksOutsideTheScreenFailWithIllegalFunctionCall) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    const BlockImage marker = BlockImage::fromWords(std::vector<std::uint16_t>{5, 5, 0x5088, 0x5020, 0x0088});
    // A 5 by 5 block at (635, 195) ends at (639, 199), the last pixel. The next two calls move it
    // one too far in one direction each.
    screen.putBlock(635, 195, marker, PutAction::Xor);  // fits exactly
    expectDeviceError(5, [&] { screen.putBlock(636, 0, marker, PutAction::Xor); });
    expectDeviceError(5, [&] { screen.putBlock(0, 196, marker, PutAction::Xor); });
    expectDeviceError(5, [&] { screen.putBlock(-1, 0, marker, PutAction::Xor); });
    expectDeviceError(5, [&] { (void)screen.getBlock(0, 0, 640, 0); });
    expectDeviceError(5, [&] { (void)screen.getBlock(0, 8, -1, 15); });  // an empty label's width
    expectDeviceError(5, [&] { (void)screen.getBlock(0, 0, 10, 200); });
    screen.setScreenMode(1);
    // The limit counts bits: 642 bits would be 321 four-colour pixels, while 640 bits are exactly
    // the 320 of a row.
    expectDeviceError(5, [&] { screen.putBlock(0, 8, BlockImage(642, 1), PutAction::Pset); });
    screen.putBlock(0, 8, BlockImage(640, 1), PutAction::Pset);
    // Mode 0 refuses the block and pixel calls altogether, even at coordinates that fit in the
    // graphics modes.
    screen.setScreenMode(0);
    expectDeviceError(5, [&] { screen.putBlock(0, 0, marker, PutAction::Xor); });
    expectDeviceError(5, [&] { (void)screen.getBlock(0, 0, 1, 1); });
    expectDeviceError(5, [&] { screen.setPixel(0, 0, 1); });
}

TEST(ScreenRevision, EveryVisibleChangeBumpsItAndReadingDoesNot) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    // Only growth is asked for, so a call may raise the revision by more than one.
    auto bumps = [&](const std::function<void()>& f) {
        const auto before = screen.revision();
        f();
        return screen.revision() > before;
    };
    EXPECT_TRUE(bumps([&] { screen.setPixel(1, 1, 1); }));
    EXPECT_TRUE(bumps([&] { screen.drawLine(0, 0, 10, 10, 1); }));
    EXPECT_TRUE(bumps([&] { screen.drawBox(0, 0, 10, 10, 1); }));
    EXPECT_TRUE(bumps([&] { screen.fillBox(0, 0, 10, 10, 0); }));
    // An Xor with a blank image alters no pixel and must still count, so a higher revision does
    // not prove that the picture differs.
    EXPECT_TRUE(bumps([&] { screen.putBlock(0, 0, BlockImage(8, 8), PutAction::Xor); }));
    EXPECT_TRUE(bumps([&] { screen.printText("x"); }));
    EXPECT_TRUE(bumps([&] { screen.drawEllipse(100, 100, 10, 1); }));
    EXPECT_TRUE(bumps([&] { screen.floodFill(100, 100, 1); }));
    EXPECT_TRUE(bumps([&] { screen.tileFill(300, 100, std::string(8, '\x55')); }));
    EXPECT_TRUE(bumps([&] { screen.clearScreen(); }));
    EXPECT_TRUE(bumps([&] { screen.setScreenMode(2); }));
    EXPECT_TRUE(bumps([&] { screen.loadVideoMemory(VideoImage{}); }));
    EXPECT_TRUE(bumps([&] { screen.setViewport(10, 10, 20, 20, 1); }));
    EXPECT_FALSE(bumps([&] {
        (void)screen.getPixel(1, 1);
        (void)screen.getBlock(0, 0, 5, 5);
        (void)screen.charAt(1, 1);
        (void)screen.dumpVideoMemory();
    }));
    // The cursor cases run in mode 0. The third argument of locate makes the cursor visible, and
    // the next call relies on it staying so.
    screen.setScreenMode(0);
    EXPECT_TRUE(bumps([&] { screen.locate(3, 3, true); }));
    EXPECT_TRUE(bumps([&] { screen.locate(4, 3); }));  // the visible cursor moved
    EXPECT_TRUE(bumps([&] { screen.setTextWidth(40); }));
}

}  // namespace
}  // namespace veldris::platform
