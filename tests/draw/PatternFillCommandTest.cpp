// The tile bar, the choice of a tile and the fill of the area around the pen point.
#include "draw/PatternFillCommand.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/DefaultTiles.h"
#include "platform/Keyboard.h"
#include "tests/draw/DrawingArea.h"

namespace veldris::testing {
namespace {

using platform::extendedKey;
namespace scan = platform::scan;
const std::string kLeft = extendedKey(scan::Left);
const std::string kRight = extendedKey(scan::Right);

int tileBit(const std::string& tile, int x, int y) {
    return (static_cast<unsigned char>(tile[static_cast<std::size_t>(y % 8)]) >> (7 - x % 8)) & 1;
}

// The arrow glyph (character 24) as the font draws it.
platform::BlockImage arrowGlyph() {
    platform::ScreenDevice scratch;
    scratch.setScreenMode(2);
    scratch.locate(1, 1);
    scratch.printText("\x18");
    return scratch.getBlock(0, 0, 7, 7);
}

// The slot (0-20) whose cell under the status row shows the arrow, -1 when none does.
int arrowSlot(const platform::ScreenDevice& screen) {
    int found = -1;
    for (int slot = 0; slot <= 20; ++slot)
        if (screen.getBlock(30 * slot + 8, 8, 30 * slot + 15, 15) == arrowGlyph()) found = found == -1 ? slot : -2;
    return found;
}

// A pixel of a picture of the drawing area, in screen coordinates.
int pixelOf(const platform::BlockImage& picture, int x, int y) {
    return (picture.row(y - 8)[x / 8] >> (7 - x % 8)) & 1;
}

class TileBarTest : public ProgramTest {};

TEST_F(TileBarTest, ShowsTheTwentyTilesEachInItsBox) {
    const auto result = run("z");
    const auto& tiles = core::defaultPatternTable();
    for (int b = 1; b <= 20; ++b) {
        const int left = 30 * b;
        for (int x = left; x <= left + 28; ++x) {
            EXPECT_EQ(result.screen.getPixel(x, 0), 1);
            EXPECT_EQ(result.screen.getPixel(x, 7), 1);
        }
        for (int y = 1; y <= 6; ++y) {
            EXPECT_EQ(result.screen.getPixel(left, y), 1);
            EXPECT_EQ(result.screen.getPixel(left + 28, y), 1);
            for (int x = left + 1; x <= left + 27; ++x)
                ASSERT_EQ(result.screen.getPixel(x, y), tileBit(tiles[static_cast<std::size_t>(b)], x, y))
                    << "tile " << b << " at " << x << "," << y << ", laid on the screen's own grid";
        }
        EXPECT_EQ(result.screen.getPixel(left + 29, 3), 0) << "a dark gap between the boxes";
    }
    EXPECT_EQ(rowText(result.screen, 1).substr(0, 3), "Esc");
    EXPECT_EQ(arrowSlot(result.screen), 0);
}

TEST_F(TileBarTest, EmptyTilesShowOnlyTheirOutlines) {
    writeFile("VELDRIS.PAT", std::string("9 PIN  0"));
    const auto result = run("z");
    EXPECT_EQ(litPixels(result.screen, 31, 1, 57, 6), 0);
    EXPECT_EQ(litPixels(result.screen, 30, 0, 58, 7), 2 * 29 + 2 * 6);
}

TEST_F(TileBarTest, TheArrowWrapsAtBothEnds) {
    struct Case {
        const char* keys;
        int slot;
    };
    for (const Case& c :
         {Case{"z{Left}", 20}, Case{"z4", 20}, Case{"z{Right}", 1}, Case{"z6", 1}, Case{"z{Left}{Right}", 0},
          Case{"z{Left}6", 0}, Case{"z666{Left}", 2}, Case{"z{Left}{Left}", 19}, Case{"zx{Up}e", 0}}) {
        const auto result = run(c.keys);
        EXPECT_EQ(arrowSlot(result.screen), c.slot) << c.keys;
    }
    std::string twentyOne = "z";
    for (int i = 0; i < 21; ++i) twentyOne += "6";
    EXPECT_EQ(arrowSlot(run(twentyOne).screen), 0) << "21 steps right go round once";
}

TEST_F(TileBarTest, LeavingChangesNothing) {
    const auto drawn = run("d666m4");
    // Escape anywhere, Enter on "Esc", and E on "Esc" (passed over) before either.
    for (const char* keys : {"z{Esc}", "z666{Esc}", "z{Enter}", "ze{Enter}", "zE{Esc}", "z6{Left}{Enter}"}) {
        const auto result = run(std::string("d666m4") + keys);
        EXPECT_EQ(result.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory()) << keys;
    }
    EXPECT_EQ(rowText(run("d666m4ze").screen, 1).substr(0, 3), "Esc") << "E on \"Esc\" leaves the bar shown";
    EXPECT_EQ(rowText(run("/PT").screen, 1).substr(0, 3), "Esc") << "the Pen menu's Tile Area";
}

class TileFillTest : public MachineTest {
protected:
    void draw(const std::function<void()>& picture) {
        core::toggleMarker(state);
        picture();
        core::toggleMarker(state);
    }
    void fill(int tile) {
        std::vector<std::string> keys;
        for (int i = 0; i < tile; ++i) keys.push_back("6");
        keys.push_back("\r");
        run(draw::tileAreaCommand, keys);
        EXPECT_EQ(litPixels(screen, 0, 0, 639, 7), 0) << "the status row is cleared";
        EXPECT_TRUE(state.pen.markerShown);
        EXPECT_FALSE(state.pictureHeld);
    }
};

TEST_F(TileFillTest, FillsTheAreaInsideAFrameWithTheTileOnTheScreensGrid) {
    const auto& tiles = core::defaultPatternTable();
    for (int tile : {1, 3, 6, 12, 19}) {
        draw([&] {
            screen.clearScreen();
            screen.drawBox(100, 50, 180, 90, 1);
            screen.setPixel(300, 70, 1);
        });
        placePen(state, 120, 60);
        fill(tile);
        const auto picture = pictureOf(state);
        for (int y = 51; y <= 89; ++y)
            for (int x = 101; x <= 179; ++x)
                ASSERT_EQ(pixelOf(picture, x, y), tileBit(tiles[static_cast<std::size_t>(tile)], x, y))
                    << "tile " << tile << " at " << x << "," << y;
        EXPECT_EQ(litPixels(screen, 100, 50, 180, 50), 81) << "the frame is kept";
        EXPECT_EQ(litPixels(screen, 181, 8, 639, 199), 1) << "nothing outside the frame changes";
        EXPECT_EQ(litPixels(screen, 0, 8, 99, 199), 0);
    }
}

TEST_F(TileFillTest, AWhiteAreaIsFilledUpToTheDarkAroundIt) {
    draw([&] { screen.fillBox(100, 50, 180, 90, 1); });
    placePen(state, 120, 60);
    fill(3);
    const auto picture = pictureOf(state);
    for (int y = 50; y <= 90; ++y)
        for (int x = 100; x <= 180; ++x) ASSERT_EQ(pixelOf(picture, x, y), (x + y) % 2 == 0 ? 1 : 0) << x << "," << y;
    EXPECT_EQ(litPixels(screen, 0, 8, 99, 199), 0);
}

TEST_F(TileFillTest, TheEmptyTileTurnsAWhiteAreaBlackAndLeavesABlackAreaBlack) {
    state.patternTable[4] = std::string(8, '\0');
    draw([&] {
        screen.fillBox(100, 50, 180, 90, 1);
        screen.drawBox(300, 50, 380, 90, 1);
    });
    placePen(state, 120, 60);
    fill(4);
    const auto cleared = pictureOf(state);
    for (int y = 50; y <= 90; ++y)
        for (int x = 100; x <= 180; ++x) ASSERT_EQ(pixelOf(cleared, x, y), 0) << x << "," << y;
    const auto framed = pictureOf(state);
    placePen(state, 320, 60);
    fill(4);
    EXPECT_EQ(pictureOf(state), framed);
    EXPECT_EQ(litInPicture(state, 300, 50, 380, 90), 2 * 81 + 2 * 39);
}

TEST_F(TileFillTest, EndsAtOnceWhereThereIsNothingToFill) {
    struct Case {
        const char* name;
        std::function<void()> picture;
        int penX, penY;
    };
    const Case cases[] = {
        // The row is dark up to the right edge: the border is the area's own colour.
        {"dark to the edge", [] {}, 200, 100},
        {"white to the edge", [&] { screen.fillBox(0, 8, 639, 199, 1); }, 200, 100},
        // The pen point on a line, the area right of it dark: the line is the border.
        {"on a line",
         [&] {
             screen.drawLine(202, 8, 202, 199, 1);
             screen.drawLine(250, 8, 250, 199, 1);
         },
         200, 100},
        // A dark pocket one pixel wide in white: the pixel right of it is white, so the pocket's
        // own colour is the border.
        {"one-pixel pocket",
         [&] {
             screen.fillBox(150, 60, 260, 140, 1);
             screen.drawLine(202, 70, 202, 130, 0);
         },
         200, 98},
        {"one pixel alone",
         [&] {
             screen.fillBox(150, 60, 260, 140, 1);
             screen.setPixel(202, 102, 0);
         },
         200, 100},
    };
    for (const Case& c : cases) {
        draw([&] {
            screen.clearScreen();
            c.picture();
        });
        placePen(state, c.penX, c.penY);
        const auto before = pictureOf(state);
        for (int tile : {1, 3, 20}) {
            fill(tile);
            EXPECT_EQ(pictureOf(state), before) << c.name << ", tile " << tile;
        }
    }
}

TEST_F(TileFillTest, TilesWithEmptyRowsEndAndOnlyTheAreaChanges) {
    // Tile 6 has six dark rows: the fill paints dark pixels over dark ones and must still end.
    draw([&] {
        screen.drawBox(10, 20, 600, 190, 1);
        screen.drawLine(300, 20, 300, 190, 1);
    });
    placePen(state, 40, 40);
    fill(6);
    EXPECT_EQ(screen.getPixel(100, 24), 1) << "row 24 of the tile is lit";
    EXPECT_EQ(screen.getPixel(100, 25), 0);
    EXPECT_EQ(litPixels(screen, 301, 21, 599, 189), 0) << "the other half is not reached";
}

TEST_F(TileFillTest, TheFillStaysInTheDrawingArea) {
    // Two dark areas parted by a line from the top of the drawing area to the bottom: above them
    // the status row holds the tile bar, whose "Esc" slot is dark below its letters.
    draw([&] { screen.drawLine(12, 8, 12, 199, 1); });
    placePen(state, 3, 100);
    fill(3);
    EXPECT_EQ(screen.getPixel(4, 100), 1);
    EXPECT_EQ(litPixels(screen, 13, 8, 639, 199), 0) << "the right area is not reached";
    // And a white one: the frames of the boxes are bright.
    draw([&] {
        screen.clearScreen();
        screen.fillBox(0, 8, 639, 199, 1);
        screen.drawLine(45, 8, 45, 199, 0);
    });
    placePen(state, 33, 100);
    fill(1);
    EXPECT_EQ(screen.getPixel(0, 8), 1) << "tile 1 lights the first pixel of its row 0";
    EXPECT_EQ(screen.getPixel(1, 8), 0);
    EXPECT_EQ(litPixels(screen, 46, 8, 639, 199), 594 * 192) << "the area right of the dark line is not reached";
}

TEST_F(TileFillTest, TheFillKeepsThePenWhereItIsAndItsMode) {
    draw([&] { screen.drawBox(100, 50, 180, 90, 1); });
    placePen(state, 120, 60);
    state.pen.mode = core::PenMode::Draw;
    fill(3);
    EXPECT_EQ(state.pen.mode, core::PenMode::Draw) << "the fill keeps the pen's mode";
    EXPECT_EQ(state.pen.x, 120);
}

}  // namespace
}  // namespace veldris::testing
