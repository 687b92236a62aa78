// The ".2AX" and ".3AX" files: the lines written, the data read back, and the files refused.
#include <gtest/gtest.h>

#include "formats/GraphDataFormat.h"

namespace veldris::graph {
namespace {

// Both values are exact in binary, so the tests can compare floats with ==. One is negative, which
// puts the lower end of the range below zero. The range itself is not set here, as the decoder
// works it out.
formats::GraphData salesData() {
    formats::GraphData data;
    data.title = "Sales";
    data.itemCount = 2;
    data.itemLabel[0] = "North";
    data.itemValue[0] = 12.5f;
    data.itemLabel[1] = "South";
    data.itemValue[1] = -3.0f;
    return data;
}

// A 2 by 3 table whose cells rise in halves from 0.5 to 3 in the order in which the file lists
// them. Every cell is different, so swapped axes or a wrong order would show, and halves are exact
// in binary.
formats::GraphData tableData() {
    formats::GraphData data;
    data.title = "Table";
    data.xCount = 2;
    data.yCount = 3;
    data.xLabel[0] = "1990";
    data.xLabel[1] = "1991";
    data.yLabel[0] = "A";
    data.yLabel[1] = "B";
    data.yLabel[2] = "C";
    float value = 1;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y) data.gridValue[x][y] = value++ / 2;
    return data;
}

// Text is quoted and numbers are not; a whole number is written without a decimal point, as -3 for
// -3.0f.
TEST(GraphDataFormatTest, OneAxisDataAreATitleLineAndOneLinePerItem) {
    EXPECT_EQ(formats::encodeOneAxisFile(salesData()),
              (std::vector<std::string>{"\"Sales\"", "\"North\",12.5", "\"South\",-3"}));
}

TEST(GraphDataFormatTest, TwoAxisDataListTheValuesOfTheFirstXAxisLabelFirst) {
    // One title line, one line with both counts, 2 + 3 labels and 2 * 3 values make 13 lines. The
    // values run through all y for the first x before the second x begins. A fraction below one
    // has no leading zero, as in ".5".
    const auto lines = formats::encodeTwoAxisFile(tableData());
    EXPECT_EQ(lines, (std::vector<std::string>{"\"Table\"", "2,3", "\"1990\"", "\"1991\"", "\"A\"", "\"B\"", "\"C\"",
                                               ".5", "1", "1.5", "2", "2.5", "3"}));
    EXPECT_EQ(lines.size(), 13u);
}

TEST(GraphDataFormatTest, WrittenDataReadBackTheSame) {
    const auto one = formats::decodeOneAxisFile(formats::encodeOneAxisFile(salesData()));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->title, "Sales");
    EXPECT_EQ(one->itemCount, 2);
    EXPECT_EQ(one->itemLabel[1], "South");
    EXPECT_EQ(one->itemValue[0], 12.5f);
    // The range is not stored in the file: decoding derives it from the values -3 and 12.5.
    EXPECT_EQ(one->rangeMin, -3.0f);
    EXPECT_EQ(one->rangeMax, 12.5f);

    const formats::GraphData table = tableData();
    const auto two = formats::decodeTwoAxisFile(formats::encodeTwoAxisFile(table));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->title, table.title);
    EXPECT_EQ(two->xCount, 2);
    EXPECT_EQ(two->yCount, 3);
    EXPECT_EQ(two->xLabel, table.xLabel);
    EXPECT_EQ(two->yLabel, table.yLabel);
    // The whole arrays are compared, so cells beyond the counts must also keep their initial
    // values.
    EXPECT_EQ(two->gridValue, table.gridValue);
}

// The range starts from zero and is widened by the values. So 3 and 4 give 0 to 4, -1 and -6 give
// -6 to 0, and a file without items gives 0 to 0.
TEST(GraphDataFormatTest, TheOneAxisRangeAlwaysIncludesZero) {
    struct Case {
        std::vector<std::string> lines;
        float rangeMin, rangeMax;
    };
    for (const Case& c :
         {Case{{"\"t\"", "\"a\",5", "\"b\",-2", "\"c\",7"}, -2, 7}, Case{{"\"t\"", "\"a\",3", "\"b\",4"}, 0, 4},
          Case{{"\"t\"", "\"a\",-1", "\"b\",-6"}, -6, 0}, Case{{"\"t\""}, 0, 0}}) {
        const auto data = formats::decodeOneAxisFile(c.lines);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->rangeMin, c.rangeMin);
        EXPECT_EQ(data->rangeMax, c.rangeMax);
    }
}

// Empty data is a successful result with counts of zero, which callers have to tell apart from a
// refused file.
TEST(GraphDataFormatTest, ATitleLineAloneOrZeroCountsAreDataWithNothingInThem) {
    const auto one = formats::decodeOneAxisFile({"\"Only a title\""});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->itemCount, 0);
    EXPECT_EQ(one->title, "Only a title");
    const auto two = formats::decodeTwoAxisFile({"\"T\"", "0,0"});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->xCount, 0);
    EXPECT_EQ(two->yCount, 0);
}

TEST(GraphDataFormatTest, WhatATextEditorLeavesIsReadLeniently) {
    // Blank lines are skipped even before the title, quotes may be missing, and spaces around a
    // field or before its comma are dropped.
    const auto one = formats::decodeOneAxisFile({"", "  Sales  ", "", " North , 12.5 ", "\"South\" ,-3", "   "});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->title, "Sales");
    EXPECT_EQ(one->itemCount, 2);
    EXPECT_EQ(one->itemLabel[0], "North");
    EXPECT_EQ(one->itemValue[1], -3.0f);
    // Titles and labels stay as the file has them, whatever their length.
    const std::string longLabel(30, 'L');
    const auto longOne = formats::decodeOneAxisFile({"\"" + std::string(70, 'T') + "\"", "\"" + longLabel + "\",1"});
    ASSERT_TRUE(longOne);
    EXPECT_EQ(longOne->title.size(), 70u);
    EXPECT_EQ(longOne->itemLabel[0], longLabel);
}

// The loop adds the values 0 to 19, so the line pushed afterwards is the twenty-first item and the
// whole file is refused, not cut to twenty. The labels are all alike, which is allowed.
TEST(GraphDataFormatTest, TwentyItemsLoadButNotTwentyOne) {
    std::vector<std::string> lines{"\"t\""};
    for (int i = 0; i < 20; ++i) lines.push_back("\"i\"," + std::to_string(i));
    EXPECT_TRUE(formats::decodeOneAxisFile(lines));
    lines.push_back("\"i\",20");
    EXPECT_FALSE(formats::decodeOneAxisFile(lines));
}

TEST(GraphDataFormatTest, BrokenOneAxisFilesAreRefused) {
    // Input without a single non-blank line is refused because there is no title; a title alone
    // would be accepted. One bad line rejects the whole file, even when good items come before it.
    // 1E+39 is a well-formed number but lies above the largest float, about 3.4E+38.
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {},
             {"", "  "},
             {"\"t\"", "\"a\""},             // a label without its value
             {"\"t\"", "\"a\",1", "\"b\""},  // the file ends after a label
             {"\"t\"", "\"a\",abc"},         // a value that is no number
             {"\"t\"", "\"a\","},            // a missing value
             {"\"t\"", "\"a\",1,2"},         // a field too many
             {"\"t\",1"},                    // a title line with a value
             {"\"t", "\"a\",1"},             // a quote left open
             {"\"t\"", "\"a\",1E+39"},       // too large for single precision
             {"\"t\"", "\"a\x01\",1"},       // binary bytes
         })
        EXPECT_FALSE(formats::decodeOneAxisFile(lines)) << ::testing::PrintToString(lines);
}

TEST(GraphDataFormatTest, BrokenTwoAxisFilesAreRefused) {
    std::vector<std::string> good = formats::encodeTwoAxisFile(tableData());
    ASSERT_TRUE(formats::decodeTwoAxisFile(good));
    // Cut anywhere before the last value.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::vector<std::string> cut(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_FALSE(formats::decodeTwoAxisFile(cut)) << "cut to " << length << " lines";
    }
    // Works on a fresh copy of the good lines, so each case has exactly one fault.
    auto changed = [&](std::size_t line, const std::string& text) {
        auto lines = good;
        lines[line] = text;
        return lines;
    };
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             changed(1, "2"),
             changed(1, "2,3,4"),
             changed(1, "21,1"),
             changed(1, "-1,3"),
             changed(1, "2.5,3"),
             changed(1, "a,b"),
             changed(1, "\"2\",3"),
             changed(7, "x"),
             changed(7, ""),
             changed(8, "1,2"),
             changed(2, "\"a\",\"b\""),
             changed(12, "1E+40"),
         })
        EXPECT_FALSE(formats::decodeTwoAxisFile(lines)) << ::testing::PrintToString(lines);
}

TEST(GraphDataFormatTest, LinesAfterTheLastTwoAxisValueAreNotRead) {
    const std::vector<std::string> good = formats::encodeTwoAxisFile(tableData());
    // The counts tell the decoder where the data end, so even an open quote or binary bytes do no
    // harm after that point. A one-axis file has no count and is read to its end, where the same
    // lines would be refused.
    for (const std::vector<std::string>& after : std::vector<std::vector<std::string>>{
             {"7"}, {"\"a note\"", "1,2,3"}, {"\"open quote", "\x01\x02"}, {"", "8", ""}}) {
        auto lines = good;
        lines.insert(lines.end(), after.begin(), after.end());
        const auto data = formats::decodeTwoAxisFile(lines);
        ASSERT_TRUE(data) << ::testing::PrintToString(after);
        // Encoding again compares all the data at once, and shows that nothing from the extra
        // lines got in.
        EXPECT_EQ(formats::encodeTwoAxisFile(*data), good) << "the data of the lines before them";
    }
}

TEST(GraphDataFormatTest, CountsUpToTwentyLoad) {
    std::vector<std::string> lines{"\"t\"", "20,1"};
    for (int x = 0; x < 20; ++x) lines.push_back("\"x\"");
    lines.push_back("\"y\"");
    // With one y label there is one value for each x, so the last line, 19, belongs in
    // gridValue[19][0].
    for (int x = 0; x < 20; ++x) lines.push_back(std::to_string(x));
    const auto data = formats::decodeTwoAxisFile(lines);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->xCount, 20);
    EXPECT_EQ(data->gridValue[19][0], 19.0f);
}

}  // namespace
}  // namespace veldris::graph
