// The four bar charts on small data sets, read back at the pixels their layout fixes: frames,
// zero lines, bar corners, fills, legend cells and label positions; and their edge cases.
#include <gtest/gtest.h>

#include <limits>

#include "graph/BarCharts.h"
#include "graph/ChartFrame.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

class BarChartsTest : public ChartTest {
protected:
    // Nothing of a chart outside its layout: the status row is blank, the viewport and the
    // world window are gone (a pixel set afterwards lands on the screen pixel).
    void expectChartEnded() {
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
        const int before = pixel(screen(), 0, 0);
        screen().setPixel(0, 0, 1 - before);
        EXPECT_EQ(pixel(screen(), 0, 0), 1 - before) << "no viewport or world window is left";
        screen().setPixel(0, 0, before);
    }
};

// --- two-axis vertical bars: viewport (80, 32)-(636, 159), x in pixels, y from rangeMin up.

TEST_F(BarChartsTest, TwoAxisVerticalBarsOfOneValue) {
    state().graphBorder = 1;
    twoAxis({"North"}, {"Sales"}, {{10}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(graph().rangeMin, 0);
    EXPECT_EQ(graph().rangeMax, 10);
    // The frame one pixel outside the viewport.
    EXPECT_EQ(pixel(screen(), 79, 100), 1);
    EXPECT_EQ(pixel(screen(), 637, 100), 1);
    EXPECT_EQ(pixel(screen(), 300, 31), 1);
    EXPECT_EQ(pixel(screen(), 300, 160), 1);
    // The bar: gap 116 / 2 = 58, width 440, from the zero line (row 159) to 10 (row 32), solid tile 1.
    EXPECT_EQ(pixelRow(screen(), 100, 136, 140), "..###");
    EXPECT_EQ(pixelRow(screen(), 100, 576, 580), "###..");
    EXPECT_EQ(pixel(screen(), 138, 32), 1);
    EXPECT_EQ(pixel(screen(), 578, 159), 1);
    EXPECT_EQ(litPixels(screen(), 138, 32, 578, 159), 441 * 128) << "the whole bar is filled";
    // Grid rows at 2, 4, 6, 8 (rows 134, 108, 83, 57): a dot in 8, counted from x = 636, the
    // second end given, where a level line starts.
    for (const int row : {134, 108, 83, 57}) {
        EXPECT_EQ(pixelRow(screen(), row, 80, 96), "....#.......#....") << row;
        EXPECT_EQ(pixelRow(screen(), row, 584, 600), "....#.......#....") << row;
        EXPECT_EQ(pixel(screen(), 636, row), 1) << row;
    }
    EXPECT_EQ(litPixels(screen(), 80, 135, 137, 158), 0);
    expectChartEnded();
}

TEST_F(BarChartsTest, TwoAxisVerticalBarsLabels) {
    state().graphBorder = 0;
    twoAxis({"North"}, {"Sales"}, {{10}});
    graph::twoAxisVerticalBars(state());
    // Value labels right-aligned to pixel column 79, at rows 156 - 25.4 d rounded.
    EXPECT_EQ(textAt(screen(), 64, 156, 2), " 0");
    EXPECT_EQ(textAt(screen(), 64, 131, 2), " 2");
    EXPECT_EQ(textAt(screen(), 64, 105, 2), " 4");
    EXPECT_EQ(textAt(screen(), 64, 80, 2), " 6");
    EXPECT_EQ(textAt(screen(), 64, 54, 2), " 8");
    EXPECT_EQ(textAt(screen(), 56, 29, 3), " 10");
    // The X label centred in its slot of 556: (556 - 40) / 2 + 80.
    EXPECT_EQ(textAt(screen(), 338, 161, 5), "North");
    // The one legend cell at x = 280: its text and its tiled sample box.
    EXPECT_EQ(textAt(screen(), 280, 178, 5), "Sales");
    EXPECT_EQ(pixelRow(screen(), 186, 279, 281), ".##");
    EXPECT_EQ(pixelRow(screen(), 198, 354, 356), "##.");
    EXPECT_EQ(litPixels(screen(), 280, 186, 355, 198), 76 * 13);
}

TEST_F(BarChartsTest, TwoAxisVerticalBarsOfANegativeValueHangBelowTheZeroLine) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{-4}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(graph().rangeMin, -4);
    EXPECT_EQ(graph().rangeMax, 1) << "the maximum starts at 1";
    // y from -4 (row 159) to 1 (row 32): 25.4 rows a unit, the zero line at row 57.
    EXPECT_EQ(pixelColumn(screen(), 300, 55, 59), "..###");
    EXPECT_EQ(pixel(screen(), 300, 159), 1);
    EXPECT_EQ(litPixels(screen(), 138, 57, 578, 159), 441 * 103);
    EXPECT_EQ(textAt(screen(), 64, 156, 2), "-4");
    EXPECT_EQ(textAt(screen(), 64, 54, 2), " 0");
    EXPECT_EQ(textAt(screen(), 64, 29, 2), " 1");
}

TEST_F(BarChartsTest, TwoAxisVerticalBarsOfZerosAreFlatLinesOnTheBottomEdge) {
    state().graphBorder = 0;
    twoAxis({"A", "B"}, {"C"}, {{0}, {0}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(graph().rangeMax, 1);
    // Gap 116 / 3, width 220: the first bar from 118.67 to 338.67, the second from 377.33 on.
    EXPECT_EQ(pixelRow(screen(), 159, 117, 121), "..###");
    EXPECT_EQ(pixelRow(screen(), 159, 337, 341), "####.") << "340 is a dot of the zero line";
    EXPECT_EQ(litPixels(screen(), 80, 135, 636, 158), 0) << "nothing above the zero line";
    const char* labels[] = {" 0", " .2", " .4", " .6", " .8", " 1"};
    const int rows[] = {156, 131, 105, 80, 54, 29};
    for (int d = 0; d <= 5; ++d) {
        const std::string text = labels[d];
        const int n = static_cast<int>(text.size());
        EXPECT_EQ(textAt(screen(), 80 - 8 * n, rows[d], n), text) << d;
    }
}

TEST_F(BarChartsTest, ABarOfExactlyOneFiftiethOfTheSpanIsOutlinedOnly) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B", "C"}, {{50, 1}});
    graph::twoAxisVerticalBars(state());
    // The second bar from 358 to 578, from row 156 (value 1) to 159: an empty outline.
    EXPECT_EQ(pixelRow(screen(), 156, 358, 578), std::string(221, '#'));
    EXPECT_EQ(pixelRow(screen(), 157, 358, 362), "#....");
    EXPECT_EQ(pixelColumn(screen(), 578, 155, 159), ".####");
    EXPECT_EQ(litPixels(screen(), 359, 157, 577, 158), 0);
    // Its legend cell has its tile all the same (tile 2: every other row).
    EXPECT_EQ(pixelColumn(screen(), 360, 187, 192), ".#.#.#");
}

// --- two-axis horizontal bars: viewport (100, 32)-(590, 152), x from rangeMin to rangeMax,
// y from 56 (top) to 277 (bottom).

TEST_F(BarChartsTest, TwoAxisHorizontalBarsOfOneValue) {
    state().graphBorder = 0;
    twoAxis({"North"}, {"Northwestern"}, {{10}});
    graph::twoAxisHorizontalBars(state());
    // Gap 41 / 2 = 20.5, thickness 180: from y 76.5 to 256.5, rows 43 to 141; x 0 ... 10.
    EXPECT_EQ(pixelColumn(screen(), 300, 41, 45), "..###");
    EXPECT_EQ(pixelColumn(screen(), 300, 139, 143), "###..");
    EXPECT_EQ(pixel(screen(), 100, 43), 1);
    EXPECT_EQ(pixel(screen(), 590, 141), 1);
    EXPECT_EQ(litPixels(screen(), 100, 43, 590, 141), 491 * 99);
    // Upright grid lines at 2, 4, 6, 8: a dot in 8 down from the top row.
    for (const int column : {198, 296, 394, 492})
        EXPECT_EQ(pixelColumn(screen(), column, 32, 42), "#.......#..") << column;
    // Value labels centred under the grid lines, the X label ending at column 95.
    EXPECT_EQ(textAt(screen(), 92, 155, 2), " 0");
    EXPECT_EQ(textAt(screen(), 190, 155, 2), " 2");
    EXPECT_EQ(textAt(screen(), 578, 155, 3), " 10");
    EXPECT_EQ(textAt(screen(), 56, 88, 5), "North");
    // The legend shows the label's last 10 characters; its box is tiled with border 1.
    EXPECT_EQ(textAt(screen(), 280, 169, 10), "rthwestern");
    EXPECT_EQ(litPixels(screen(), 280, 179, 355, 195), 76 * 17);
    expectChartEnded();
}

TEST_F(BarChartsTest, TwoAxisHorizontalBarsOfNegativeValuesEndAtTheRightEdge) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{-10}});
    graph::twoAxisHorizontalBars(state());
    EXPECT_EQ(graph().rangeMin, -10);
    EXPECT_EQ(graph().rangeMax, 0);
    // The zero line is the right edge: the bar runs from the left edge to it.
    EXPECT_EQ(pixelRow(screen(), 100, 99, 101), ".##");
    EXPECT_EQ(pixelRow(screen(), 100, 589, 591), "##.");
    EXPECT_EQ(pixelColumn(screen(), 590, 32, 42), "#.......#..") << "the zero grid line";
    EXPECT_EQ(textAt(screen(), 88, 155, 3), "-10");
    EXPECT_EQ(textAt(screen(), 582, 155, 2), " 0");
}

// --- one-axis vertical bars: viewport (100, 32)-(625, 132), x in pixels, y up to rangeMax + 0.0001.

TEST_F(BarChartsTest, OneAxisVerticalBarsOfOneItem) {
    state().graphBorder = 1;
    oneAxis({{"AB", 10}});
    graph::oneAxisVerticalBars(state());
    EXPECT_EQ(pixel(screen(), 99, 80), 1);
    EXPECT_EQ(pixel(screen(), 626, 80), 1);
    // Step 520: the bar from 105 to 620, rows 32 to 132, filled with tile 20 (every other row).
    EXPECT_EQ(pixelRow(screen(), 33, 103, 107), "..#..");
    EXPECT_EQ(pixelRow(screen(), 33, 618, 622), "..#..");
    EXPECT_EQ(pixelRow(screen(), 32, 105, 620), std::string(516, '#'));
    EXPECT_EQ(pixelColumn(screen(), 300, 32, 38), "#.#.#.#");
    // Grid rows at 2 (row 112): a dot in 16, the fourth counted from x = 625, the second end
    // given: at 622 - 16 k, so none left of the bar, which covers 105 ... 620.
    EXPECT_EQ(pixelRow(screen(), 112, 100, 104), ".....");
    EXPECT_EQ(pixelRow(screen(), 112, 621, 625), ".#...");
    expectChartEnded();
}

TEST_F(BarChartsTest, OneAxisVerticalBarsLabels) {
    state().graphBorder = 0;
    oneAxis({{"AB", 10}});
    graph::oneAxisVerticalBars(state());
    // Right-aligned to pixel column 90, at rows 128 - 19.5 d rounded (halves to even).
    EXPECT_EQ(textAt(screen(), 75, 108, 2), " 2");
    EXPECT_EQ(textAt(screen(), 75, 89, 2), " 4");
    EXPECT_EQ(textAt(screen(), 75, 70, 2), " 6");
    EXPECT_EQ(textAt(screen(), 75, 50, 2), " 8");
    EXPECT_EQ(textAt(screen(), 67, 30, 3), " 10");
    EXPECT_EQ(textAt(screen(), 75, 128, 2), " 0");
    // The item label downwards at 105 + 0.3 x 520 = 261.
    EXPECT_EQ(textAt(screen(), 261, 134, 1), "A");
    EXPECT_EQ(textAt(screen(), 261, 142, 1), "B");
}

TEST_F(BarChartsTest, OneAxisVerticalBarsOfTwentyItemsStepTwentySixPixels) {
    state().graphBorder = 0;
    std::vector<std::pair<std::string, float>> items;
    for (int i = 0; i < 20; ++i) items.emplace_back("I" + std::to_string(i), 5);
    oneAxis(items);
    graph::oneAxisVerticalBars(state());
    // Bars 21 wide with a gap of 5 on their left: 105-126, 131-152, ...
    EXPECT_EQ(pixelRow(screen(), 32, 104, 132), ".######################....##");
    EXPECT_EQ(pixelRow(screen(), 32, 598, 621), ".######################.");
    // The column labels (105 + 7.8 = 113 rounded) do not overlap: each is 16 wide, 26 apart.
    EXPECT_EQ(textAt(screen(), 113, 134, 1), "I");
    EXPECT_EQ(textAt(screen(), 113 + 26, 134, 1), "I");
    EXPECT_EQ(textAt(screen(), 113 + 19 * 26, 142, 1), "1");
    EXPECT_EQ(textAt(screen(), 113 + 19 * 26, 150, 1), "9");
}

// --- one-axis horizontal bars: viewport (100, 34)-(600, 184), y from 0 to itemCount downwards.

TEST_F(BarChartsTest, OneAxisHorizontalBarsOfTwoItems) {
    state().graphBorder = 0;
    oneAxis({{"North", 10}, {"South", -5}});
    graph::oneAxisHorizontalBars(state());
    // x from -5 (100) to 10 (600): the zero line at 266.67. Slots 75 rows high, bars 60.
    EXPECT_EQ(pixelRow(screen(), 50, 265, 269), "..##.");
    EXPECT_EQ(pixel(screen(), 600, 34), 1);
    EXPECT_EQ(pixelColumn(screen(), 400, 93, 95), ".#.");
    EXPECT_EQ(pixel(screen(), 100, 109), 1);
    EXPECT_EQ(pixel(screen(), 267, 169), 1);
    EXPECT_EQ(pixelColumn(screen(), 150, 168, 170), "##.");
    // The grey tile: alternate pixels, lit where x + y is even.
    EXPECT_EQ(pixelRow(screen(), 64, 400, 403), "#.#.");
    EXPECT_EQ(pixelRow(screen(), 65, 400, 403), ".#.#");
    EXPECT_EQ(pixelRow(screen(), 140, 150, 153), "#.#.");
    // Grid lines upright at -2 (200), 1 (300), 4 (400), 7 (500): from y = -0.1, a dot in 16.
    EXPECT_EQ(pixelColumn(screen(), 500, 96, 108), "..........#..") << "between the bars";
    // Item labels ending at pixel column 97, a blank row on top.
    EXPECT_EQ(textAt(screen(), 58, 34, 5), "North");
    EXPECT_EQ(textAt(screen(), 58, 109, 5), "South");
    // Value labels centred at 99 + 100 d, the lowest ending at pixel column 107.
    EXPECT_EQ(textAt(screen(), 191, 187, 2), "-2");
    EXPECT_EQ(textAt(screen(), 291, 187, 2), " 1");
    EXPECT_EQ(textAt(screen(), 587, 187, 3), " 10");
    EXPECT_EQ(textAt(screen(), 92, 187, 2), "-5");
    expectChartEnded();
}

TEST_F(BarChartsTest, OneAxisHorizontalBarsOfTwentyItemsOverlapTheirLabelsByXor) {
    state().graphBorder = 0;
    std::vector<std::pair<std::string, float>> items;
    for (int i = 0; i < 20; ++i) items.emplace_back(std::string(1, static_cast<char>('A' + i)), 1);
    oneAxis(items);
    graph::oneAxisHorizontalBars(state());
    // Slots of 7.5 rows: the first label's text on rows 34-41, the second's (put at 40.5, so 40,
    // a blank row on top) on rows 41-48: row 41 holds both, combined by Xor.
    const auto& font = platform::font8x8();
    for (int row = 0; row < 7; ++row) {
        std::string marks;
        for (int b = 0; b < 8; ++b) marks += (font['A'][static_cast<std::size_t>(row)] & (0x80 >> b)) ? '#' : '.';
        EXPECT_EQ(pixelRow(screen(), 34 + row, 90, 97), marks) << row;
    }
    std::string shared;
    for (int b = 0; b < 8; ++b) shared += ((font['A'][7] ^ font['B'][0]) & (0x80 >> b)) ? '#' : '.';
    EXPECT_EQ(pixelRow(screen(), 41, 90, 97), shared);
    expectChartEnded();
}

// --- what all four share.

using Chart = void (*)(core::ProgramState&);
struct NamedChart {
    const char* name;
    Chart draw;
    bool twoAxis;
};
const NamedChart kBarCharts[] = {{"twoAxisVerticalBars", graph::twoAxisVerticalBars, true},
                                 {"twoAxisHorizontalBars", graph::twoAxisHorizontalBars, true},
                                 {"oneAxisVerticalBars", graph::oneAxisVerticalBars, false},
                                 {"oneAxisHorizontalBars", graph::oneAxisHorizontalBars, false}};

TEST_F(BarChartsTest, TheTwoAxisChartsRefuseMoreThanEightLabels) {
    for (const auto& chart : kBarCharts) {
        if (!chart.twoAxis) continue;
        screen().clearScreen();
        screen().fillBox(300, 100, 310, 110, 1);
        const auto before = screen().dumpVideoMemory();
        twoAxis({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"a", "b", "c"},
                std::vector<std::vector<float>>(9, std::vector<float>{1, 2, 3}));
        machine().type({"k"});
        chart.draw(state());
        EXPECT_EQ(machine().host().keysLeft(), 0u) << chart.name << ": the message waits for a key";
        EXPECT_EQ(screen().dumpVideoMemory(), before) << chart.name;
    }
}

TEST_F(BarChartsTest, NoDataDrawsTheTitleFrameAndGridForZeroToOne) {
    for (const auto& chart : kBarCharts) {
        screen().clearScreen();
        state().graphBorder = 1;
        graph() = formats::GraphData{};
        graph().title = "Empty";
        chart.draw(state());
        EXPECT_EQ(cellsText(screen(), 3, 37, 45), "\xBA Empty \xBA") << chart.name;
        EXPECT_GT(litPixels(screen(), 0, 32, 639, 199), 0) << chart.name;
        EXPECT_EQ(litPixels(screen(), 0, 0, 639, 7), 0) << chart.name;
    }
}

TEST_F(BarChartsTest, NoDataLabelsReadZeroToOne) {
    state().graphBorder = 0;
    graph::twoAxisHorizontalBars(state());
    EXPECT_EQ(textAt(screen(), 92, 155, 2), " 0");
    EXPECT_EQ(textAt(screen(), 382, 155, 3), " .6");
    EXPECT_EQ(textAt(screen(), 582, 155, 2), " 1");
    screen().clearScreen();
    graph::oneAxisHorizontalBars(state());
    EXPECT_EQ(textAt(screen(), 187, 187, 3), " .2");
    EXPECT_EQ(textAt(screen(), 591, 187, 2), " 1");
    EXPECT_EQ(textAt(screen(), 92, 187, 2), " 0");
}

TEST_F(BarChartsTest, OneAxisValuesAllZeroDrawOnTheScaleZeroToOne) {
    state().graphBorder = 0;
    oneAxis({{"A", 0}, {"B", 0}});
    graph::oneAxisVerticalBars(state());
    EXPECT_EQ(textAt(screen(), 75, 30, 2), " 1");
    EXPECT_EQ(textAt(screen(), 75, 128, 2), " 0");
    // Each bar a line along the zero line, the bottom row.
    EXPECT_EQ(pixelRow(screen(), 132, 104, 106), ".##");
    EXPECT_EQ(litPixels(screen(), 101, 113, 624, 131), 0);
}

// A label cut to its field's width would read as another number (" 1.234568E" for 1.234568E+07):
// it is written with as many significant digits as the field holds instead.
TEST_F(BarChartsTest, ValueLabelsWiderThanTheirFieldAreWrittenWithFewerDigits) {
    state().graphBorder = 0;
    twoAxis({"A"}, {"B"}, {{12345670}});
    graph::twoAxisVerticalBars(state());
    EXPECT_EQ(textAt(screen(), 0, 29, 10), " 1.235E+07") << "a field of 10 from pixel 0";
    oneAxis({{"A", -12345670}});
    screen().clearScreen();
    graph::oneAxisVerticalBars(state());
    EXPECT_EQ(textAt(screen(), 19, 128, 9), "-1.23E+07") << "a field of 9 from pixel 19, ending at column 90";
    EXPECT_EQ(litPixels(screen(), 0, 128, 18, 135), 0) << "nothing left of the field";
    oneAxis({{"A", -12345670}});
    screen().clearScreen();
    graph::oneAxisHorizontalBars(state());
    EXPECT_EQ(textAt(screen(), 36, 187, 9), "-1.23E+07") << "the lowest label, ending at column 107";
    EXPECT_EQ(litPixels(screen(), 0, 187, 35, 194), 0) << "nothing left of the field";
}

TEST_F(BarChartsTest, ALongTitleKeepsItsBoxWholeUnderTheLabelsScratchCells) {
    state().graphBorder = 0;
    for (const auto& chart : kBarCharts) {
        screen().clearScreen();
        twoAxis({"North", "South"}, {"Sales", "Costs"}, {{4, 2}, {3, -1}}, std::string(60, 'T'));
        oneAxis({{"North", 4}, {"South", -1}}, std::string(60, 'T'));
        chart.draw(state());
        // The box spans columns 10-73: its corners and lines in the scratch columns stay.
        EXPECT_EQ(screen().charAt(2, 10), 201) << chart.name;
        EXPECT_EQ(cellsText(screen(), 2, 11, 12), "\xCD\xCD") << chart.name;
        EXPECT_EQ(screen().charAt(2, 73), 187) << chart.name;
        EXPECT_EQ(cellsText(screen(), 3, 10, 13), "\xBA TT") << chart.name;
        EXPECT_EQ(litPixels(screen(), 0, 8, 71, 15), 0) << chart.name << ": the scratch cells are blank";
    }
}

TEST_F(BarChartsTest, AnEmptyLabelPlacesNothing) {
    state().graphBorder = 0;
    auto drawn = [&](const std::string& label) {
        screen().clearScreen();
        twoAxis({label, "X"}, {label}, {{3}, {4}});
        graph::twoAxisVerticalBars(state());
        return screen().dumpVideoMemory();
    };
    EXPECT_EQ(drawn(""), drawn(" "));
}

TEST_F(BarChartsTest, DataAtTheLimitsOfSinglePrecisionDrawSoundCharts) {
    constexpr float kMost = std::numeric_limits<float>::max();
    constexpr float kLeast = std::numeric_limits<float>::denorm_min();
    const std::vector<std::vector<float>> sets{{kMost, -kMost}, {kMost, kMost},    {-kMost, 1},
                                               {kLeast, 0},     {-kLeast, kLeast}, {1e-30f, 1e30f}};
    for (const auto& chart : kBarCharts) {
        for (const auto& values : sets) {
            screen().clearScreen();
            state().graphBorder = 1;
            twoAxis({"A", "B"}, {"C"}, {{values[0]}, {values[1]}});
            oneAxis({{"A", values[0]}, {"B", values[1]}});
            EXPECT_NO_THROW(chart.draw(state())) << chart.name << " " << values[0] << " " << values[1];
            expectChartEnded();
            EXPECT_GT(litPixels(screen(), 80, 32, 636, 184), 500) << chart.name << " " << values[0];
        }
    }
}

TEST_F(BarChartsTest, BarsAtBothEndsOfSinglePrecisionFillTheirHalves) {
    constexpr float kMost = std::numeric_limits<float>::max();
    state().graphBorder = 0;
    oneAxis({{"A", kMost}, {"B", -kMost}});
    graph::oneAxisHorizontalBars(state());
    // The zero line in the middle (350): the first bar to the right edge, the second to the left.
    EXPECT_EQ(pixelRow(screen(), 50, 348, 352), "..#.#");
    EXPECT_EQ(pixel(screen(), 600, 50), 1);
    EXPECT_EQ(pixel(screen(), 100, 130), 1);
    EXPECT_EQ(pixelRow(screen(), 130, 200, 203), "#.#.");
    EXPECT_EQ(textAt(screen(), 28, 187, 10), "  -3.4E+38") << "the lowest label, ending at column 107";
}

}  // namespace
}  // namespace veldris::testing
