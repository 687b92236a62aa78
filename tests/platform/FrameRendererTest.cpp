// Turning the screen into window pixels, and a golden picture of the drawing services.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "platform/Font8x8.h"
#include "platform/FrameRenderer.h"
#include "platform/ScreenDevice.h"
#include "tests/platform/ScreenTestSupport.h"

namespace veldris::platform {
namespace {

// The top byte is the opacity, followed by red, green and blue.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

std::uint32_t at(const Frame& frame, int x, int y) {
    // Pixels lie row after row: in a frame 640 wide, (3, 2) is index 1283. Nothing checks the
    // range, so tests compare the frame's size first where they can.
    return frame
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)];
}

TEST(FrameRenderer, TwoColourModeIs640By200BlackAndWhite) {
    ScreenDevice screen;
    screen.setScreenMode(2);
    test::scribble(screen, 5);
    Frame frame;
    renderFrame(screen, frame);
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 200);
    ASSERT_EQ(frame.pixels.size(), 640u * 200u);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(at(frame, x, y), test::rawPixel(screen, x, y) ? kWhite : kBlack);
}

TEST(FrameRenderer, FourColourModeUsesTheColourSwitchOnePalette) {
    ScreenDevice screen;
    screen.setScreenMode(1);
    // The four colours stand side by side at x = 10 to 13, so each check below reads colour x -
    // 10: black, cyan, red and light grey.
    for (int c = 0; c < 4; ++c) screen.setPixel(10 + c, 99, c);
    Frame frame;
    renderFrame(screen, frame);
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 200);
    EXPECT_EQ(at(frame, 10, 99), 0xFF000000u);
    EXPECT_EQ(at(frame, 11, 99), 0xFF00AAAAu);
    EXPECT_EQ(at(frame, 12, 99), 0xFFAA0000u);
    EXPECT_EQ(at(frame, 13, 99), 0xFFAAAAAAu);
}

TEST(FrameRenderer, TextColoursAreTheSixteenCgaColours) {
    EXPECT_EQ(textColour(0), 0xFF000000u);
    EXPECT_EQ(textColour(1), 0xFF0000AAu);
    // Colour 6 is the exception in the palette: its green is halved to 0x55, which makes it brown
    // and not dark yellow.
    EXPECT_EQ(textColour(6), 0xFFAA5500u);
    EXPECT_EQ(textColour(7), 0xFFAAAAAAu);
    EXPECT_EQ(textColour(8), 0xFF555555u);
    EXPECT_EQ(textColour(14), 0xFFFFFF55u);
    EXPECT_EQ(textColour(15), 0xFFFFFFFFu);
}

TEST(FrameRenderer, TextCellsShowTheirGlyphInTheirColours) {
    // A cell is 8 pixels wide at either text width, so the frame itself changes, to 320 or 640
    // pixels.
    for (const int width : {40, 80}) {
        ScreenDevice screen;
        screen.setScreenMode(0);
        screen.setTextWidth(width);
        screen.setColors(14, 1);
        // Rows and columns count from 1, so the cell's top left pixel is x = (5 - 1) * 8 = 32, y =
        // (3 - 1) * 8 = 16.
        screen.locate(3, 5);
        screen.printText("A");
        Frame frame;
        renderFrame(screen, frame);
        ASSERT_EQ(frame.width, width * 8);
        ASSERT_EQ(frame.height, 200);
        const Glyph& glyph = font8x8()['A'];
        for (int line = 0; line < 8; ++line)
            for (int i = 0; i < 8; ++i) {
                const bool set = (glyph[static_cast<std::size_t>(line)] >> (7 - i)) & 1;
                EXPECT_EQ(at(frame, 32 + i, 16 + line), set ? textColour(14) : textColour(1));
            }
        // Setting the colours does not repaint cells that were not printed, so the first cell
        // keeps background 0.
        EXPECT_EQ(at(frame, 0, 0), textColour(0));
    }
}

TEST(FrameRenderer, CursorIsDrawnOnlyWhenVisibleAndInItsBlinkPhase) {
    ScreenDevice screen;
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.locate(2, 3, true, 6, 7);
    Frame off;
    renderFrame(screen, off, false);
    Frame on;
    renderFrame(screen, on, true);
    for (int line = 0; line < 8; ++line)
        for (int i = 0; i < 8; ++i) {
            const bool covered = line >= 6;
            EXPECT_EQ(at(off, 16 + i, 8 + line), textColour(0));
            EXPECT_EQ(at(on, 16 + i, 8 + line), covered ? 0xFFFFFFFFu : textColour(0)) << line;
        }
    // Only the visibility changes and the position stays. The frame is then drawn in the lit
    // phase, so a dark pixel (16, 15) can only come from the cursor being off.
    screen.locate(std::nullopt, std::nullopt, false);
    renderFrame(screen, on, true);
    EXPECT_EQ(at(on, 16, 15), textColour(0));
    screen.locate(std::nullopt, std::nullopt, true, 0, 7);  // full block
    renderFrame(screen, on, true);
    EXPECT_EQ(at(on, 16, 8), 0xFFFFFFFFu);
}

// --- golden picture

std::filesystem::path dataPath(const std::string& name) { return std::filesystem::path(VELDRIS_TEST_DATA) / name; }

// A small picture drawn with most of the services, as a plain PGM (P2) of the rendered frame.
std::string goldenPicture() {
    ScreenDevice screen;
    screen.setScreenMode(2);
    screen.locate(1, 1);
    screen.printText("VELDRIS");
    screen.drawBox(2, 10, 93, 61, 1);
    // The pattern has two bits set in sixteen, so one pixel in eight is drawn.
    screen.drawLine(4, 12, 91, 59, 1, 0x8080);
    screen.drawEllipse(30, 36, 20, 1);
    screen.floodFill(30, 36, 1);
    screen.drawEllipse(70, 36, 18, 1, -0.3, -2.5, 1.0);
    // The seed is 2 right of and 8 above the centre (70, 36), an angle of about 1.3, which lies
    // between the arc's ends at 0.3 and 2.5.
    screen.tileFill(72, 28, "\x88\x22\x88\x22\x88\x22\x88\x22");
    screen.setViewport(60, 44, 90, 58, std::nullopt, 1);
    screen.setWorldWindow(0, 0, 1, 1, false);
    screen.drawLine(0, 0, 1, 1, 1);
    // Both mappings are undone before the block is put, so that (8, 52) is a plain screen
    // position.
    screen.resetWorldWindow();
    screen.resetViewport();
    // After the size, 5 by 5, the words are read low byte first: 0x5088 gives rows 0x88 and 0x50,
    // and the five rows form a diagonal cross. The last high byte only pads the word.
    const BlockImage marker = BlockImage::fromWords(std::vector<std::uint16_t>{5, 5, 0x5088, 0x5020, 0x0088});
    screen.putBlock(8, 52, marker, PutAction::Xor);
    Frame frame;
    renderFrame(screen, frame);
    // Only this upper left corner is compared; the outer box ends at (93, 61), so anything drawn
    // beyond the corner would go unnoticed.
    constexpr int width = 96, height = 64;
    std::ostringstream out;
    out << "P2\n" << width << " " << height << "\n1\n";
    for (int y = 0; y < height; ++y) {
        // The blank comes before each number but the first, so no line ends in one; the comparison
        // is exact to the character.
        for (int x = 0; x < width; ++x) out << (x ? " " : "") << (at(frame, x, y) == kWhite ? 1 : 0);
        out << "\n";
    }
    return out.str();
}

TEST(FrameRendererGolden, SmallPictureMatchesTheExpectedImage) {
    const std::string actual = goldenPicture();
    const auto expectedPath = dataPath("screen_picture.expected");
    const auto actualPath = dataPath("screen_picture.actual");
    std::ifstream in(expectedPath);
    std::stringstream expected;
    expected << in.rdbuf();
    // Copying through the buffer leaves the state of the input stream alone, so a failed state
    // here means that the expected file could not be opened.
    if (!in || expected.str() != actual) {
        std::ofstream(actualPath) << actual;
        // This ends the test, so the picture just written stays on disk for comparison.
        FAIL() << "the picture differs from " << expectedPath << "; the actual one is in " << actualPath;
    }
    // Reached only on a match: it clears away the picture of an earlier failure, and a file that
    // does not exist is no error.
    std::filesystem::remove(actualPath);
}

}  // namespace
}  // namespace veldris::platform
