#include "platform/NumericValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veldris::platform {
namespace {

TEST(NumericValue, ReadsTheNumberAtTheStartOfTheText) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"", 0},         {"abc", 0},       {"12abc", 12},    {"42", 42},       {" 42 ", 42},
        {"1 2", 12},     {"- 4", -4},      {"-3", -3},       {"+7", 7},        {"2.5", 2.5},
        {".5", 0.5},     {"-.25", -0.25},  {"1E3", 1000},    {"1.5e2", 150},   {"2D2", 200},
        {"3E-1", 0.3},   {"1 E 2", 100},   {"1E", 1},        {"1E+", 1},       {"12.3.4", 12.3},
        {"1,000", 1},    {"$5", 0},        {"--5", 0},       {"5-3", 5},       {"7 , 8", 7},
        {".", 0},        {"-", 0},         {"\t9", 9},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(numericValue(text), value) << '"' << text << '"';
}

TEST(RoundToInteger, GoesToTheNearestAndHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<double, int>> cases = {
        {2.5, 2},       {3.5, 4},       {-2.5, -2},     {-3.5, -4},     {0.4, 0},
        {0.6, 1},       {-0.6, -1},     {0.5, 0},       {1.5, 2},       {32767, 32767},
        {32767.4, 32767}, {-32768, -32768}, {32767.5, -32768}, {40000, -32768}, {-40000, -32768},
        {1e10, -32768},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInteger(value), rounded) << value;
    EXPECT_EQ(roundToInteger(std::numeric_limits<double>::quiet_NaN()), -32768);
    EXPECT_EQ(roundToInteger(std::numeric_limits<double>::infinity()), -32768);
}

TEST(NumberPrintForm, WritesABlankOrMinusTheDigitsAndOneBlank) {
    const std::vector<std::pair<double, std::string>> cases = {
        {1, " 1 "},          {-3, "-3 "},              {2.5, " 2.5 "},          {0, " 0 "},
        {0.5, " .5 "},       {-0.25, "-.25 "},         {100, " 100 "},          {1234567, " 1234567 "},
        {123.456, " 123.456 "}, {1.0 / 3, " .3333333 "}, {2.0 / 3, " .6666667 "}, {0.01, " .01 "},
        {double(0.1f), " .1 "}, {12345678, " 1.234568E+07 "}, {1e7, " 1E+07 "}, {0.001, " 1E-03 "},
        {-32768, "-32768 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numberPrintForm(value), text) << value;
}

}  // namespace
}  // namespace veldris::platform
