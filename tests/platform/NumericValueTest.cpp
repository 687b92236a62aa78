// Reading numbers from typed text, rounding to integers, and the text forms of numbers.
#include "platform/NumericValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace veldris::platform {
namespace {

// Any bit pattern as a float, infinities and NaNs among them, from a simple sequence.
float anyFloat(unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    std::uint32_t bits = seed;
    seed = seed * 1103515245u + 12345u;
    bits = (bits << 16) ^ seed;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(NumericValue, ReadsTheNumberAtTheStartOfTheText) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"", 0},      {"abc", 0},    {"12abc", 12},  {"42", 42},   {" 42 ", 42},    {"1 2", 12},      {"- 4", -4},
        {"-3", -3},   {"+7", 7},     {"2.5", 2.5},   {".5", 0.5},  {"-.25", -0.25}, {"1E3", 1000},    {"1.5e2", 150},
        {"2D2", 200}, {"3E-1", 0.3}, {"1 E 2", 100}, {"1E", 1},    {"1E+", 1},      {"12.3.4", 12.3}, {"1,000", 1},
        {"$5", 0},    {"--5", 0},    {"5-3", 5},     {"7 , 8", 7}, {".", 0},        {"-", 0},         {"\t9", 9},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(numericValue(text), value) << '"' << text << '"';
}

TEST(RoundToInteger, GoesToTheNearestAndHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<double, int>> cases = {
        {2.5, 2},          {3.5, 4},        {-2.5, -2},       {-3.5, -4},     {0.4, 0},         {0.6, 1},
        {-0.6, -1},        {0.5, 0},        {1.5, 2},         {32767, 32767}, {32767.4, 32767}, {-32768, -32768},
        {32767.5, -32768}, {40000, -32768}, {-40000, -32768}, {1e10, -32768},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInteger(value), rounded) << value;
    EXPECT_EQ(roundToInteger(std::numeric_limits<double>::quiet_NaN()), -32768);
    EXPECT_EQ(roundToInteger(std::numeric_limits<double>::infinity()), -32768);
}

TEST(NumberPrintForm, WritesABlankOrMinusTheDigitsAndOneBlank) {
    const std::vector<std::pair<double, std::string>> cases = {
        {1, " 1 "},
        {-3, "-3 "},
        {2.5, " 2.5 "},
        {0, " 0 "},
        {0.5, " .5 "},
        {-0.25, "-.25 "},
        {100, " 100 "},
        {1234567, " 1234567 "},
        {123.456, " 123.456 "},
        {1.0 / 3, " .3333333 "},
        {2.0 / 3, " .6666667 "},
        {0.01, " .01 "},
        {double(0.1f), " .1 "},
        {12345678, " 1.234568E+07 "},
        {1e7, " 1E+07 "},
        {0.001, " .001 "},
        {-32768, "-32768 "},
        {-0.5, "-.5 "},
        {1.234e-5, " 1.234E-05 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numberPrintForm(value), text) << value;
}

TEST(NumberPrintForm, IsTheNumberTextAndOneBlank) {
    for (const float value : {0.0f, 3.0f, -7.25f, 0.001f, 1e-9f, 5e20f, -1234567.0f, 0.3333333f})
        EXPECT_EQ(numberPrintForm(value), numberText(value) + " ") << value;
}

struct TextCase {
    float value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.value << " -> \"" << c.text << '"'; }

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesTheSignPositionAndSevenSignificantDigits) {
    const TextCase c = GetParam();
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTextTest,
    ::testing::Values(
        // zero, with either sign
        TextCase{0.0f, " 0"}, TextCase{-0.0f, " 0"},
        // fixed notation, whole numbers: zeros added after the digits
        TextCase{100.0f, " 100"}, TextCase{1.0f, " 1"}, TextCase{-3.0f, "-3"}, TextCase{1500000.0f, " 1500000"},
        TextCase{1234567.0f, " 1234567"}, TextCase{9999999.0f, " 9999999"}, TextCase{-32768.0f, "-32768"},
        // fixed notation with a point and no zero before it
        TextCase{-12.5f, "-12.5"}, TextCase{0.5f, " .5"}, TextCase{-0.5f, "-.5"}, TextCase{-0.025f, "-.025"},
        TextCase{123.456f, " 123.456"}, TextCase{0.1f, " .1"}, TextCase{0.001f, " .001"},
        TextCase{1.234e-4f, " .0001234"}, TextCase{1e-7f, " .0000001"}, TextCase{-2e-7f, "-.0000002"},
        // rounded to seven significant digits, an eighth digit of 5 or more rounding up
        TextCase{1.0f / 3, " .3333333"}, TextCase{2.0f / 3, " .6666667"}, TextCase{1234567.5f, " 1234568"},
        TextCase{1234568.5f, " 1234569"}, TextCase{1234.5674f, " 1234.567"}, TextCase{1234.5676f, " 1234.568"},
        TextCase{0x1.fffffep0f, " 2"}, TextCase{-0x1.fffffep0f, "-2"}, TextCase{0x1.fffffep-1f, " .9999999"},
        // exponent notation: too many places, or the last digit beyond 10^7 or below 10^-7
        TextCase{1e7f, " 1E+07"}, TextCase{12345678.0f, " 1.234568E+07"}, TextCase{-1e8f, "-1E+08"},
        TextCase{1.234e-5f, " 1.234E-05"}, TextCase{1e-8f, " 1E-08"}, TextCase{1.5e-7f, " 1.5E-07"},
        TextCase{-1e-10f, "-1E-10"}, TextCase{0.12345678f, " .1234568"}, TextCase{1.2345678e-3f, " 1.234568E-03"},
        TextCase{5e20f, " 5E+20"}, TextCase{kLargest, " 3.402823E+38"}, TextCase{-kLargest, "-3.402823E+38"},
        TextCase{std::numeric_limits<float>::min(), " 1.175494E-38"},
        TextCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        // not finite: a readable number all the same
        TextCase{kInfinity, " 3.402823E+38"}, TextCase{-kInfinity, "-3.402823E+38"},
        TextCase{std::numeric_limits<float>::quiet_NaN(), " 0"}));

// What the text form wrote reads back as the same number rounded to seven digits, so writing
// it again gives the same text; no text is longer than 13 characters.
TEST(NumberText, ReadsBackToItselfAndFitsThirteenCharacters) {
    unsigned seed = 7;
    for (int n = 0; n < 20000; ++n) {
        const float value = anyFloat(seed);
        if (!std::isfinite(value)) continue;
        const std::string text = numberText(value);
        ASSERT_LE(text.size(), 13u) << text;
        ASSERT_TRUE(text[0] == ' ' || text[0] == '-') << text;
        const auto back = static_cast<float>(numericValue(text));
        ASSERT_EQ(numberText(back), text) << value;
        // Seven digits are within half a unit of the seventh digit (5e-7 of the value at most),
        // and reading back rounds once more to single precision (2^-24 of it).
        const double error = std::fabs(static_cast<double>(back) - static_cast<double>(value));
        ASSERT_LE(error, std::fabs(static_cast<double>(value)) * (5e-7 + 0x1p-24)) << value << " " << text;
    }
}

// A number text too long for its place keeps its exponent and loses digits instead.
TEST(NumberTextWithin, WritesFewerDigitsUntilTheTextFits) {
    struct Case {
        float value;
        std::size_t width;
        const char* text;
    };
    for (const Case& c :
         {Case{12345678, 13, " 1.234568E+07"}, Case{12345678, 10, " 1.235E+07"}, Case{12345678, 9, " 1.23E+07"},
          Case{-12345678, 9, "-1.23E+07"}, Case{-12345678, 8, "-1.2E+07"}, Case{12.5f, 5, " 12.5"},
          Case{12.25f, 5, " 12.3"}, Case{6.362330e-6f, 8, " 6.4E-06"}, Case{9999999.5f, 9, " 1E+07"},
          Case{-0.0001234f, 8, "-.000123"}, Case{-123456.7f, 8, "-123457"}, Case{1234567, 8, " 1234567"},
          Case{0.3333333f, 6, " .3333"}, Case{1.4e-45f, 9, " 1.4E-45"}, Case{-1.4e-45f, 8, "-1.4E-45"},
          Case{kLargest, 9, " 3.4E+38"}, Case{-kInfinity, 9, "-3.4E+38"}, Case{0, 8, " 0"}})
        EXPECT_EQ(numberTextWithin(c.value, c.width), c.text) << c.value << " in " << c.width;
    // In eight or more characters every value fits with two digits at least, so it reads back
    // within half a unit of its second digit.
    unsigned seed = 11;
    for (int n = 0; n < 5000; ++n) {
        const float value = anyFloat(seed);
        if (!std::isfinite(value)) continue;
        for (const std::size_t width : {8u, 9u, 10u}) {
            const std::string text = numberTextWithin(value, width);
            ASSERT_LE(text.size(), width) << value;
            const double back = numericValue(text);
            ASSERT_LE(std::fabs(back - value), std::fabs(static_cast<double>(value)) * 0.0500001)
                << value << " " << text;
        }
    }
}

}  // namespace
}  // namespace veldris::platform
