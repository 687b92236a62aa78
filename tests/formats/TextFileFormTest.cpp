// The field form of the text files: what is written reads back, and what a text editor may
// leave is read leniently or refused.
#include <gtest/gtest.h>

#include "formats/TextFileForm.h"

namespace veldris::graph {
namespace {

// Checks how single values become fields, how fields join into a line, and how a line is split and
// its fields turned back into numbers. Writing goes through numberField, integerField and
// textField into fieldLine; reading goes through readFields, then numberOf or integerOf. A field
// carries its text and whether it was quoted, and that flag decides whether it may count as a
// number. Refusals come back as empty optionals.
TEST(TextFileFormTest, NumbersAreWrittenWithoutTheirSignPosition) {
    struct Case {
        float value;
        const char* text;
    };
    // At most seven significant digits are written and a zero before the point is dropped.
    // 12345678 has eight digits, so it is rounded to 1.234568 and takes an exponent of at least
    // two digits.
    for (const Case& c : {Case{12.5f, "12.5"}, Case{-3.0f, "-3"}, Case{0.5f, ".5"}, Case{-0.5f, "-.5"}, Case{0.0f, "0"},
                          Case{12345678.0f, "1.234568E+07"}, Case{1.234e-5f, "1.234E-05"}})
        EXPECT_EQ(formats::numberField(c.value), c.text) << c.value;
}

TEST(TextFileFormTest, FieldsAreJoinedByOneCommaWithoutBlanks) {
    EXPECT_EQ(formats::fieldLine({formats::textField("North"), formats::numberField(12.5f)}), "\"North\",12.5");
    EXPECT_EQ(formats::fieldLine({formats::integerField(2), formats::integerField(-3)}), "2,-3");
    EXPECT_EQ(formats::fieldLine({formats::textField("")}), "\"\"");
}

TEST(TextFileFormTest, AQuoteOrAControlCharacterInATextIsReplacedSoItReadsBack) {
    EXPECT_EQ(formats::textField("say \"hi\""), "\"say 'hi'\"");
    // Each control character becomes one blank, so the text keeps its length: the final \x01 is
    // the blank before the closing quote.
    EXPECT_EQ(formats::textField("a\rb\nc\x01"), "\"a b c \"");
    const auto fields = formats::readFields(formats::textField("say \"hi\", there"));
    ASSERT_TRUE(fields);
    // The comma stands inside the quotes and must not split the text into two fields.
    ASSERT_EQ(fields->size(), 1u);
    EXPECT_EQ((*fields)[0].text, "say 'hi', there");
}

TEST(TextFileFormTest, ValuesOfAtMostSevenDigitsReadBackUnchanged) {
    // The list reaches to the edges of the type: 3.4e38 is close to the largest float, and
    // -1.175494e-38 lies just below the smallest normal magnitude, so it is stored as a subnormal.
    for (const float value : {0.5f, -0.5f, 12.5f, -3.0f, 1234567.0f, -9999999.0f, 0.0001234f, 1.234e-5f, 3.141593f,
                              1e7f, 1e-20f, 3.4e38f, -1.175494e-38f, 0.1f, 100.0f, 0.0f}) {
        // The flag is false because numberOf refuses a quoted field, whatever its text.
        const auto read = formats::numberOf(formats::Field{formats::numberField(value), false});
        ASSERT_TRUE(read) << value;
        EXPECT_EQ(*read, value) << formats::numberField(value);
    }
}

TEST(TextFileFormTest, LongerValuesReadBackRoundedToSevenDigits) {
    const auto read = formats::numberOf(formats::Field{formats::numberField(3.14159265f), false});
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, 3.141593f);
    EXPECT_EQ(formats::numberField(123456789.0f), "1.234568E+08");
}

TEST(TextFileFormTest, LinesAreSplitIntoFieldsLeniently) {
    struct Case {
        const char* line;
        std::vector<std::string> texts;
        std::vector<bool> quoted;
    };
    for (const Case& c : {
             // Blanks and tabs around a field are dropped, those inside quotes stay. A comma at
             // the end opens one more, empty field, and an empty line is one empty field rather
             // than none.
             Case{"\"North\",12.5", {"North", "12.5"}, {true, false}},
             Case{"  \"North\"  ,  12.5  ", {"North", "12.5"}, {true, false}},
             Case{"\t\"a,b\",-.5", {"a,b", "-.5"}, {true, false}},
             Case{"North,12.5", {"North", "12.5"}, {false, false}},
             Case{"  two words  , 3", {"two words", "3"}, {false, false}},
             Case{"\" outer blanks \"", {" outer blanks "}, {true}},
             Case{"x,", {"x", ""}, {false, false}},
             Case{"", {""}, {false}},
         }) {
        const auto fields = formats::readFields(c.line);
        ASSERT_TRUE(fields) << c.line;
        ASSERT_EQ(fields->size(), c.texts.size()) << c.line;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ((*fields)[i].text, c.texts[i]) << c.line;
            EXPECT_EQ((*fields)[i].quoted, c.quoted[i]) << c.line;
        }
    }
}

TEST(TextFileFormTest, LinesOutsideTheFieldFormAreRefused) {
    for (const char* line : {"\"open", "\"a\"b", "\"a\" \"b\"", "a\x01", "\"a\"\x7f"})
        EXPECT_FALSE(formats::readFields(line)) << line;
    // The length 3 is given because a view made from a plain C string would end at the zero byte
    // and see only a valid "1". The literal is in two pieces since \0 directly followed by 2 would
    // be read as the single octal escape \02.
    EXPECT_FALSE(
        formats::readFields(std::string_view("1\0"
                                             "2",
                                             3)));
}

TEST(TextFileFormTest, ANumberFieldIsANumberAndNothingElse) {
    struct Case {
        formats::Field field;
        std::optional<float> value;
    };
    // D works as an exponent letter like E, so "1d2" is 100. A lone point, an exponent without
    // digits and a quoted "12" are refused. 1E+39 exceeds a float but fits a double, while 1E+400
    // exceeds both; neither may come back as infinity.
    for (const Case& c :
         {Case{{"12", false}, 12.0f}, Case{{"+2.5", false}, 2.5f}, Case{{"5.", false}, 5.0f},
          Case{{"1E+3", false}, 1000.0f}, Case{{"1d2", false}, 100.0f}, Case{{"-1.5e-1", false}, -0.15f},
          Case{{"", false}, {}}, Case{{"abc", false}, {}}, Case{{"12abc", false}, {}}, Case{{"1 2", false}, {}},
          Case{{".", false}, {}}, Case{{"1E", false}, {}}, Case{{"12", true}, {}}, Case{{"1E+39", false}, {}},
          Case{{"-1E+39", false}, {}}, Case{{"1E+400", false}, {}}}) {
        EXPECT_EQ(formats::numberOf(c.field), c.value) << c.field.text << (c.field.quoted ? " quoted" : "");
    }
}

TEST(TextFileFormTest, ACountIsAWholeNumberOfSixteenBits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The range is -32768 to 32767, tested one step outside at both ends. 99999999999 does not fit
    // a 32-bit integer either, so it must be refused and not wrapped into range.
    for (const Case& c : {Case{"0", 0}, Case{"20", 20}, Case{"-3", -3}, Case{"32767", 32767}, Case{"32768", {}},
                          Case{"-32769", {}}, Case{"2.0", {}}, Case{"", {}}, Case{"x", {}}, Case{"99999999999", {}}})
        EXPECT_EQ(formats::integerOf(formats::Field{c.text, false}), c.value) << c.text;
    EXPECT_EQ(formats::integerOf(formats::Field{"2", true}), std::nullopt);
}

}  // namespace
}  // namespace veldris::graph
