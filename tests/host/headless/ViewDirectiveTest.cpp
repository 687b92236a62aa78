// The window's view without a window: {zoom N}, {grid on|off} and {view FILE} at the window's
// size. The status row stays whole above the zoomed pixels, the view follows the pen, the grid
// lies over the view alone, and the title says the zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/convert/PngCodec.h"
#include "host/headless/Headless.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::host {
namespace {

using ViewDirectiveTest = testing::ProgramTest;

// A PNG as grey levels.
struct Grey {
    GreyImage image;
    int width() const { return image.width; }
    int height() const { return image.height; }
    int at(int x, int y) const { return image.at(x, y); }
    bool lit(int x, int y) const { return at(x, y) > 127; }
};

Grey greyOf(const std::vector<std::uint8_t>& bytes) { return {decodePng(bytes).image}; }

std::string times(int count, const std::string& keys) {
    std::string script;
    for (int i = 0; i < count; ++i) script += keys;
    return script;
}

// Draw mode, then a stroke from the pen at (320, 99) 40 pixels to the right and 12 down.
const std::string kStroke = "d" + times(40, "{Right}") + times(12, "{Down}");

TEST_F(ViewDirectiveTest, TheViewIsWrittenAtTheWindowsSize) {
    HeadlessOptions options = optionsFor("{view whole.png}{zoom 4}{view zoomed.png}");
    options.windowSize = {1000, 700};
    ASSERT_EQ(runHeadless(options).exitStatus, 0);
    for (const char* file : {"whole.png", "zoomed.png"}) {
        const Grey view = greyOf(readFile(file));
        EXPECT_EQ(view.width(), 1000) << file;
        EXPECT_EQ(view.height(), 700) << file;
        // Black beside the 4:3 picture (933 x 700 in the middle).
        EXPECT_EQ(view.at(10, 350), 0) << file;
        EXPECT_EQ(view.at(990, 350), 0) << file;
    }
    ASSERT_EQ(run("{view default.png}").exitStatus, 0);
    const Grey byDefault = greyOf(readFile("default.png"));
    EXPECT_EQ(byDefault.width(), 1280);
    EXPECT_EQ(byDefault.height(), 960);
}

// At every zoom the status row reads as at 1x: its 640 x 8 pixels fill the top 38 rows of the
// 1280 x 960 view, each a block of 2 x 4.8.
TEST_F(ViewDirectiveTest, TheStatusRowStaysWholeAboveTheZoomedDrawingArea) {
    run(kStroke + "{png screen.png}{zoom 2}{view 2.png}{zoom 4}{view 4.png}{zoom 8}{grid on}{view 8.png}");
    const Grey screen = greyOf(readFile("screen.png"));
    for (const char* file : {"2.png", "4.png", "8.png"}) {
        const Grey view = greyOf(readFile(file));
        int lit = 0;
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 640; ++column) {
                const bool want = screen.lit(column, row);
                const int y = static_cast<int>((row + 0.5) * 38 / 8);
                ASSERT_EQ(view.lit(column * 2 + 1, y), want) << file << ": status row pixel " << column << "," << row;
                lit += want;
            }
        EXPECT_GT(lit, 300) << file;
    }
}

// At 8x around the pen at (360, 111) each screen pixel is a block of 16 x 38.4: the view shows
// the 80 x 24 pixels from (320, 99), the stroke's corner among them.
TEST_F(ViewDirectiveTest, EachPixelOfTheZoomedPartIsABlockOfItsColour) {
    run(kStroke + "{png screen.png}{zoom 8}{view 8.png}");
    const Grey screen = greyOf(readFile("screen.png"));
    const Grey view = greyOf(readFile("8.png"));
    const double rowHeight = (960 - 38) / 24.0;
    int lit = 0;
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 80; ++column) {
            const int x = 320 + column, y = 99 + row;
            const bool want = screen.lit(x, y);
            ASSERT_EQ(view.lit(column * 16 + 8, 38 + static_cast<int>((row + 0.5) * rowHeight)), want)
                << "pixel " << x << "," << y;
            lit += want;
        }
    EXPECT_GT(lit, 20);
}

TEST_F(ViewDirectiveTest, TheViewScrollsAfterThePen) {
    // At 8x around (320, 99) the view shows columns 280 to 359; 50 steps right take the pen to
    // 370, and the view to columns 301 to 380, the stroke from 321 on along row 99.
    run("d{zoom 8}" + times(50, "{Right}") + "{view walked.png}");
    const Grey view = greyOf(readFile("walked.png"));
    // Row 99 is the 13th of the rows 87 to 110 shown.
    const int row99 = 38 + static_cast<int>((12 + 0.5) * (960 - 38) / 24.0);
    EXPECT_FALSE(view.lit((320 - 301) * 16 + 8, row99)) << "column 320, where the pen stood";
    EXPECT_TRUE(view.lit((321 - 301) * 16 + 8, row99)) << "column 321, the stroke's first pixel";
    EXPECT_TRUE(view.lit((369 - 301) * 16 + 8, row99)) << "column 369";
}

TEST_F(ViewDirectiveTest, TheGridLiesOverTheViewAloneNeverInThePictureOrItsFile) {
    run(kStroke + "{zoom 8}{view plain.png}{grid on}{view grid.png}{pik grid.pik}shouse{Enter}");
    const std::vector<std::uint8_t> withGrid = readFile("HOUSE.PIK");
    const std::vector<std::uint8_t> videoWithGrid = readFile("grid.pik");
    run(kStroke + "{pik plain.pik}shouse{Enter}");
    EXPECT_EQ(withGrid, readFile("HOUSE.PIK"));
    EXPECT_EQ(videoWithGrid, readFile("plain.pik"));

    const Grey plain = greyOf(readFile("plain.png"));
    const Grey grid = greyOf(readFile("grid.png"));
    int lines = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x) {
            if (plain.at(x, y) == grid.at(x, y)) continue;
            ASSERT_GE(y, 38) << "the grid over the status row at " << x;
            // Over black or white: mid grey, or half way to it.
            const int level = grid.at(x, y);
            if (plain.at(x, y) == 0 || plain.at(x, y) == 255) {
                ASSERT_TRUE(level == 0x80 || level == 0x40 || level == 0xBF) << x << "," << y << ": " << level;
            }
            ++lines;
        }
    // 79 columns and 23 rows of lines.
    EXPECT_GT(lines, 79 * 900 + 23 * 1200);
}

TEST_F(ViewDirectiveTest, TheTitleSaysTheZoom) {
    const HeadlessResult result = run(kStroke + "{zoom 4}{title zoomed.txt}{zoom 1}{title whole.txt}{zoom 2}");
    const std::vector<std::uint8_t> zoomed = readFile("zoomed.txt");
    const std::vector<std::uint8_t> whole = readFile("whole.txt");
    EXPECT_EQ(std::string(zoomed.begin(), zoomed.end()), "* \xE2\x80\x94 VELDRIS \xE2\x80\x94 4\xC3\x97\n");
    EXPECT_EQ(std::string(whole.begin(), whole.end()), "* \xE2\x80\x94 VELDRIS\n");
    EXPECT_EQ(result.windowTitle, "* \xE2\x80\x94 VELDRIS \xE2\x80\x94 2\xC3\x97");
}

}  // namespace
}  // namespace veldris::host
