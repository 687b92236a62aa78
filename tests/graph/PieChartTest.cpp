// The rules of the pie chart drawn from one-axis data: halves pushed apart, items of zero and
// small items, the total and values too wide for their field. Whole pies are in the scenario
// pictures (tests/scenarios/chart_pie_*).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "formats/PictureFormat.h"
#include "graph/PieChart.h"
#include "tests/graph/GraphTestSupport.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

class PieChartTest : public ::testing::Test {
protected:
    core::ProgramState& state() { return machine_.state(); }
    const platform::ScreenDevice& screen() { return machine_.screen(); }

    const platform::ScreenDevice& draw(std::initializer_list<float> values, const std::string& title = "") {
        auto& graph = state().graph;
        graph.title = title;
        graph.itemCount = 0;
        for (float v : values) {
            graph.itemLabel[graph.itemCount] = "Item " + std::to_string(graph.itemCount + 1);
            graph.itemValue[graph.itemCount++] = v;
        }
        graph::pieChart(state());
        return screen();
    }
    // Whether (x, y) shows tile `tile` of the pattern table: bit 7 - x mod 8 of byte y mod 8.
    bool tileBit(int tile, int x, int y) {
        const std::string& t = state().patternTable[tile];
        return (static_cast<unsigned char>(t[static_cast<std::size_t>(y) % t.size()]) >> (7 - x % 8)) & 1;
    }
    // Every pixel of row y from x1 to x2 is tile `tile`'s.
    void expectTileRow(int tile, int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x)
            ASSERT_EQ(screen().getPixel(x, y), tileBit(tile, x, y) ? 1 : 0)
                << "tile " << tile << " at " << x << "," << y;
    }
    void expectDarkRow(int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x) ASSERT_EQ(screen().getPixel(x, y), 0) << x << "," << y;
    }

private:
    TempFolder folder_;
    TestMachine machine_;
};

TEST_F(PieChartTest, TheTilesDifferFromEachOther) {
    // The tests below tell the wedges apart by their tiles.
    EXPECT_NE(state().patternTable[1], state().patternTable[2]);
    EXPECT_NE(state().patternTable[1], std::string(8, '\0'));
    EXPECT_NE(state().patternTable[2], std::string(8, '\0'));
}

TEST_F(PieChartTest, OneAndMinusOneAreTwoHalvesPushedApartTotallingZero) {
    draw({1, -1});
    // The upper half's centre moves up to (450, 115), the lower one's down to (450, 125).
    EXPECT_EQ(screen().getPixel(450, 47), 1);
    EXPECT_EQ(screen().getPixel(450, 46), 0);
    EXPECT_EQ(screen().getPixel(450, 193), 1);
    EXPECT_EQ(screen().getPixel(450, 194), 0);
    for (int x = 310; x <= 590; ++x) {
        ASSERT_EQ(screen().getPixel(x, 115), 1) << x;
        ASSERT_EQ(screen().getPixel(x, 125), 1) << x;
    }
    for (int y = 116; y <= 124; ++y) expectDarkRow(310, 590, y);  // the gap between the halves
    expectTileRow(1, 360, 540, 90);
    expectTileRow(2, 360, 540, 150);
    EXPECT_EQ(rowText(screen(), 14).substr(0, 22), " Item 1           1.00");
    EXPECT_EQ(rowText(screen(), 15).substr(0, 22), " Item 2          -1.00");
    EXPECT_EQ(rowText(screen(), 17).substr(0, 22), "      TOTAL:      0.00");
}

TEST_F(PieChartTest, AnItemOfZeroDrawsNoWedgeAndAnEmptySampleBox) {
    // 1, 0, 1 gives the pie of 1, 1, with the second half in item 3's tile.
    draw({1, 1});
    state().patternTable[2] = state().patternTable[3];
    graph::pieChart(state());
    const auto halves = screen().getBlock(290, 8, 639, 199);
    draw({1, 0, 1});
    EXPECT_EQ(screen().getBlock(290, 8, 639, 199), halves);
    EXPECT_EQ(rowText(screen(), 14).substr(0, 22), " Item 2           0.00");
    EXPECT_EQ(litPixels(screen(), 201, 8 * 14 - 8, 229, 8 * 14 - 3), 0);
    EXPECT_EQ(rowText(screen(), 17).substr(0, 22), "      TOTAL:      2.00");
}

TEST_F(PieChartTest, ASmallItemIsOutlinedOnlyAndSoIsItsSampleBox) {
    draw({100, 1});  // 1 of 101 is less than 1/60
    EXPECT_EQ(litPixels(screen(), 201, 8 * 15 - 8, 229, 8 * 15 - 3), 0);
    EXPECT_GT(litPixels(screen(), 201, 8 * 14 - 8, 229, 8 * 14 - 3), 0);
    // Its wedge, the last 3.6 degrees before three o'clock, is an outline with nothing inside:
    // rows 121 and 122 run inside it from x 550 to 580, where tile 2 would light every other
    // pixel of row 122.
    int tileLit = 0;
    for (int x = 550; x <= 580; ++x) tileLit += tileBit(2, x, 122);
    ASSERT_GT(tileLit, 0);
    EXPECT_EQ(litPixels(screen(), 550, 121, 580, 122), 0);
    EXPECT_EQ(litPixels(screen(), 550, 120, 580, 120), 31);  // its upper radius line
    EXPECT_EQ(rowText(screen(), 15).substr(0, 22), " Item 2           1.00");
}

TEST_F(PieChartTest, AValueTooWideForItsFieldIsWrittenWholeAfterAPercentSign) {
    draw({1234567, -0.004f});
    EXPECT_EQ(rowText(screen(), 14).substr(13, 11), "%1234567.00");
    EXPECT_EQ(rowText(screen(), 15).substr(0, 22), " Item 2           0.00");
}

TEST_F(PieChartTest, TheLegendAndTheTotalRoundTheTypedDecimalsHalvesAwayFromZero) {
    draw({65536.125f, 0.005f});
    EXPECT_EQ(rowText(screen(), 14).substr(0, 22), " Item 1       65536.13");
    EXPECT_EQ(rowText(screen(), 15).substr(0, 22), " Item 2           0.01");
    EXPECT_EQ(rowText(screen(), 17).substr(0, 22), "      TOTAL:  65536.13") << "the sum 65536.13 in single precision";
}

TEST_F(PieChartTest, TheTitleBoxIsDrawnLast) {
    draw({1}, "Sales");
    EXPECT_EQ(rowText(screen(), 3), std::string(36, ' ') + "\xba Sales \xba");
}

TEST_F(PieChartTest, NoItemsShowTheTitleAndAZeroTotal) {
    draw({}, "Empty");
    EXPECT_EQ(litPixels(screen(), 290, 40, 639, 199), 0);
    EXPECT_EQ(rowText(screen(), 16), "      TOTAL:      0.00");
    EXPECT_EQ(rowText(screen(), 3), std::string(36, ' ') + "\xba Empty \xba");
}

TEST_F(PieChartTest, TheLimitsOfSinglePrecisionDrawTheSamePie) {
    const float big = std::numeric_limits<float>::max();
    // 2^21 and 2^20: the 0.00001 added to their sum is lost, as it is with the largest values.
    draw({2097152, 1048576, -1048576});
    // The right of the pie, beyond the legend's widest values (they end at pixel 455).
    const auto plain = screen().getBlock(456, 8, 639, 199);
    draw({big, big / 2, -big / 2});
    EXPECT_EQ(screen().getBlock(456, 8, 639, 199), plain);
    const std::string largest = "%340282350000000000000000000000000000000.00";
    const std::string half = "%-170141170000000000000000000000000000000.00";
    // The legend's sample boxes at columns 26-29 are drawn over such long values.
    EXPECT_EQ(rowText(screen(), 13).substr(13, 12), largest.substr(0, 12));
    EXPECT_EQ(rowText(screen(), 15).substr(13, 12), half.substr(0, 12));
    EXPECT_EQ(rowText(screen(), 17).substr(13, largest.size()), largest);  // the total
}

class PieChartMenuTest : public GraphTest {};

TEST_F(PieChartMenuTest, PFromTheChartMenuDrawsThePieThatStaysAsThePicture) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    const auto drawn = run("g1d{Enter}p");
    EXPECT_EQ(rowText(drawn.screen, 1).substr(11), " Hor. bar   Pie chart  Line plot  Save data  Edit data    eXit");
    EXPECT_EQ(drawn.screen.getPixel(445, 52), 1);
    EXPECT_EQ(rowText(drawn.screen, 14).substr(0, 22), " North           12.50");
    EXPECT_EQ(rowText(drawn.screen, 3), std::string(36, ' ') + "\xba Sales \xba");
    // Out of the graph maker: the pie is the picture, saved like any other.
    const auto left = run("g1d{Enter}pxx");
    EXPECT_EQ(rowText(left.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
    EXPECT_EQ(left.screen.getPixel(445, 52), 1);
    auto shown = drawn.screen.dumpVideoMemory();
    for (int y = 0; y < 8; ++y)  // the saved picture has a blank status row
        std::fill_n(shown.begin() + (y % 2 ? 8192 : 0) + (y / 2) * 80, 80, std::uint8_t{0});
    EXPECT_EQ(drawnPicture("g1d{Enter}pxx"), formats::encodePictureFile(shown));
}

}  // namespace
}  // namespace veldris::testing
