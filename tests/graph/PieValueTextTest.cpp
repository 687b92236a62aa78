// The pie legend's fixed form of values and totals.
#include <gtest/gtest.h>

#include <limits>

#include "graph/PieValueText.h"

namespace veldris::graph {
namespace {

TEST(PieValueText, RoundsToTwoDecimalsRightAlignedInNine) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "     0.00"}, Case{1, "     1.00"}, Case{-1, "    -1.00"}, Case{12.5, "    12.50"},
          Case{0.5, "     0.50"}, Case{-0.025, "    -0.03"}, Case{0.125, "     0.13"}, Case{2.675f, "     2.68"},
          Case{0.004, "     0.00"}, Case{-0.004, "     0.00"}, Case{0.005, "     0.01"}, Case{999999.9f, "999999.90"},
          Case{99999.99f, " 99999.99"}, Case{-99999.99f, "-99999.99"}, Case{123.456f, "   123.46"},
          Case{1e-30, "     0.00"}, Case{99.995, "   100.00"}})
        EXPECT_EQ(pieValueText(c.value), c.text) << c.value;
}

TEST(PieValueText, AValueTooWideIsWrittenWholeAfterAPercentSign) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{1000000, "%1000000.00"}, Case{999999.996, "%1000000.00"}, Case{-100000, "%-100000.00"},
          Case{12345678, "%12345680.00"}, Case{-99999.996, "%-100000.00"}, Case{1e10, "%10000000000.00"}})
        EXPECT_EQ(pieValueText(c.value), c.text) << c.value;
}

TEST(PieValueText, TheLargestSinglePrecisionNumberKeepsItsPlaceInTheRow) {
    const std::string text = pieValueText(-static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(text, "%-340282300000000000000000000000000000000.00");
    // From column 14 it ends well inside the 80 columns of its row.
    EXPECT_LE(13 + text.size(), 80u);
}

}  // namespace
}  // namespace veldris::graph
