// Where the charts put their labels, one row a label: the chart, its data, and the text that
// must stand at a pixel. The layouts of whole charts are scenario pictures (tests/scenarios/
// chart_*); these rows state the rules of the labels: the range they show, the fields they end
// in, and how a label too wide for its field is written with fewer digits.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "graph/BarCharts.h"
#include "graph/LinePlots.h"
#include "tests/graph/ChartTestSupport.h"

namespace veldris::testing {
namespace {

using Chart = void (*)(core::ProgramState&);
using Items = std::vector<std::pair<std::string, float>>;

struct Table {
    std::vector<std::string> xLabels;
    std::vector<std::string> yLabels;
    std::vector<std::vector<float>> rows;
};

struct LabelCase {
    const char* what;
    Chart draw;
    Table table;  // the two-axis data
    Items items;  // the one-axis data
    int x;        // the label's first glyph, at any pixel
    int y;
    std::string text;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.what << " \"" << c.text << "\""; }

class ChartLabels : public ChartTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ChartLabels, StandWhereTheirRuleSays) {
    const LabelCase& c = GetParam();
    state().graphBorder = 0;
    twoAxis(c.table.xLabels, c.table.yLabels, c.table.rows);
    oneAxis(c.items);
    c.draw(state());
    EXPECT_EQ(textAt(screen(), c.x, c.y, static_cast<int>(c.text.size())), c.text);
}

constexpr float kMost = std::numeric_limits<float>::max();

const Table kNegativeFour{{"A"}, {"B"}, {{-4}}};
const Table kZeros{{"A", "B"}, {"C"}, {{0}, {0}}};
const Table kMinusTen{{"A"}, {"B"}, {{-10}}};
const Table kZero{{"A"}, {"B"}, {{0}}};
const Table kWide{{"A"}, {"B"}, {{12345670}}};
const Items kTwoZeros{{"A", 0}, {"B", 0}};
const Items kWideNegative{{"A", -12345670}, {"B", 1}};
const Items kRoundedDown{{"A", 2.7f}, {"B", -2.3f}};

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartLabels,
    ::testing::Values(
        // Value labels of vertical bars end at pixel column 79, from the range's low end up.
        LabelCase{"a negative bar's low end", graph::twoAxisVerticalBars, kNegativeFour, {}, 64, 156, "-4"},
        LabelCase{"a negative bar's zero", graph::twoAxisVerticalBars, kNegativeFour, {}, 64, 54, " 0"},
        LabelCase{"a negative bar's maximum starts at 1", graph::twoAxisVerticalBars, kNegativeFour, {}, 64, 29, " 1"},
        LabelCase{"zeros: 0", graph::twoAxisVerticalBars, kZeros, {}, 64, 156, " 0"},
        LabelCase{"zeros: .2", graph::twoAxisVerticalBars, kZeros, {}, 56, 131, " .2"},
        LabelCase{"zeros: .4", graph::twoAxisVerticalBars, kZeros, {}, 56, 105, " .4"},
        LabelCase{"zeros: .6", graph::twoAxisVerticalBars, kZeros, {}, 56, 80, " .6"},
        LabelCase{"zeros: .8", graph::twoAxisVerticalBars, kZeros, {}, 56, 54, " .8"},
        LabelCase{"zeros: 1", graph::twoAxisVerticalBars, kZeros, {}, 64, 29, " 1"},
        // Horizontal bars centre their value labels under the grid lines.
        LabelCase{"negative horizontal bars' low end", graph::twoAxisHorizontalBars, kMinusTen, {}, 88, 155, "-10"},
        LabelCase{"negative horizontal bars end at zero", graph::twoAxisHorizontalBars, kMinusTen, {}, 582, 155, " 0"},
        LabelCase{"no two-axis data: 0", graph::twoAxisHorizontalBars, {}, {}, 92, 155, " 0"},
        LabelCase{"no two-axis data: .6", graph::twoAxisHorizontalBars, {}, {}, 382, 155, " .6"},
        LabelCase{"no two-axis data: 1", graph::twoAxisHorizontalBars, {}, {}, 582, 155, " 1"},
        LabelCase{"no one-axis data: .2", graph::oneAxisHorizontalBars, {}, {}, 187, 187, " .2"},
        LabelCase{"no one-axis data: 1", graph::oneAxisHorizontalBars, {}, {}, 591, 187, " 1"},
        LabelCase{"no one-axis data: 0", graph::oneAxisHorizontalBars, {}, {}, 92, 187, " 0"},
        // One-axis vertical bars end their value labels at pixel column 90.
        LabelCase{"one-axis zeros: 1", graph::oneAxisVerticalBars, {}, kTwoZeros, 75, 30, " 1"},
        LabelCase{"one-axis zeros: 0", graph::oneAxisVerticalBars, {}, kTwoZeros, 75, 128, " 0"},
        // A label wider than its field keeps its exponent and loses digits, ending at the field's
        // end: cut, " 1.234568E" would read as another number. The rows begin a cell or two left
        // of the field, where nothing stands.
        LabelCase{"a wide two-axis label", graph::twoAxisVerticalBars, kWide, {}, 0, 29, " 1.235E+07"},
        LabelCase{"a wide one-axis label", graph::oneAxisVerticalBars, {}, kWideNegative, 11, 128, " -1.23E+07"},
        LabelCase{"a wide lowest label", graph::oneAxisHorizontalBars, {}, kWideNegative, 28, 187, " -1.23E+07"},
        LabelCase{"the lowest of single precision",
                  graph::oneAxisHorizontalBars,
                  {},
                  {{"A", kMost}, {"B", -kMost}},
                  28,
                  187,
                  "  -3.4E+38"},
        LabelCase{"a wide two-axis line-plot label", graph::twoAxisLinePlot, kWide, {}, 0, 31, " 1.235E+07"},
        LabelCase{"a wide one-axis line-plot label", graph::oneAxisLinePlot, {}, kWideNegative, 12, 127, " -1.23E+07"},
        // Line plots: two-axis value labels end at pixel column 79, one-axis ones at 91.
        LabelCase{"no two-axis data: line plot 1", graph::twoAxisLinePlot, {}, {}, 64, 31, " 1"},
        LabelCase{"no two-axis data: line plot .4", graph::twoAxisLinePlot, {}, {}, 56, 100, " .4"},
        LabelCase{"no two-axis data: line plot 0", graph::twoAxisLinePlot, {}, {}, 64, 146, " 0"},
        LabelCase{"two-axis zero: line plot 1", graph::twoAxisLinePlot, kZero, {}, 64, 31, " 1"},
        LabelCase{"no one-axis data: line plot 1", graph::oneAxisLinePlot, {}, {}, 76, 31, " 1"},
        LabelCase{"no one-axis data: line plot 0", graph::oneAxisLinePlot, {}, {}, 76, 127, " 0"},
        LabelCase{"one-axis zeros: line plot 1", graph::oneAxisLinePlot, {}, kTwoZeros, 76, 31, " 1"},
        LabelCase{"the range's low end", graph::oneAxisLinePlot, {}, kRoundedDown, 60, 127, "-2.3"},
        LabelCase{"a fifth up", graph::oneAxisLinePlot, {}, kRoundedDown, 60, 108, "-1.3"},
        LabelCase{"three fifths up", graph::oneAxisLinePlot, {}, kRoundedDown, 68, 69, " .7"},
        LabelCase{"the range's high end", graph::oneAxisLinePlot, {}, kRoundedDown, 60, 31, " 2.7"},
        // Item labels are written downwards under their points.
        LabelCase{"the first item", graph::oneAxisLinePlot, {}, kRoundedDown, 120, 134, "A"},
        LabelCase{"the second item", graph::oneAxisLinePlot, {}, kRoundedDown, 382, 134, "B"}),
    [](const auto& info) {
        // "a negative bar's low end" "-4" becomes ANegativeBarsLowEnd_4.
        std::string name;
        bool upper = true;
        for (const char c : std::string(info.param.what) + " " + info.param.text) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                upper = false;
            } else if (c == ' ') {
                upper = true;
            }
        }
        return name + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace veldris::testing
