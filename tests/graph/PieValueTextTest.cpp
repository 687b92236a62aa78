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

// A value typed as a decimal is stored as the single-precision number nearest to it; the legend
// rounds the decimal that was typed (the shortest one that gives the same number back), halves
// away from zero, not the binary value, which may lie just below or above the half.
TEST(PieValueText, RoundsTheDecimalTheUserTyped) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{65536.125f, " 65536.13"}, Case{-65536.125f, "-65536.13"}, Case{0.005f, "     0.01"},
                          Case{-0.005f, "    -0.01"}, Case{1.005f, "     1.01"}, Case{1.015f, "     1.02"},
                          Case{2.675f, "     2.68"}, Case{0.125f, "     0.13"}, Case{8.345f, "     8.35"},
                          Case{0.0049999f, "     0.00"}, Case{12345678, "%12345678.00"}, Case{0.1f, "     0.10"}})
        EXPECT_EQ(pieValueText(c.value), c.text) << c.value;
}

TEST(PieValueText, AValueTooWideIsWrittenWholeAfterAPercentSign) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{1000000, "%1000000.00"}, Case{999999.996, "%1000000.00"}, Case{-100000, "%-100000.00"},
          Case{12345679, "%12345679.00"}, Case{-99999.996, "%-100000.00"}, Case{1e10, "%10000000000.00"}})
        EXPECT_EQ(pieValueText(c.value), c.text) << c.value;
}

TEST(PieValueText, TheLargestSinglePrecisionNumberKeepsItsPlaceInTheRow) {
    const std::string text = pieValueText(-static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(text, "%-340282350000000000000000000000000000000.00");
    // From column 14 it ends well inside the 80 columns of its row.
    EXPECT_LE(13 + text.size(), 80u);
}

}  // namespace
}  // namespace veldris::graph
