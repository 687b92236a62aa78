// The slide file's fields, both ways, as pure functions.
#include <gtest/gtest.h>

#include "formats/SlideFormat.h"

namespace veldris::testing {
namespace {

// Encodes slide lists to bytes and decodes file texts back, with no file on disk. The first field
// of a file is the delay, and the fields after it fill the names in order, up to forty. The tests
// cover the exact output, the round trip, lenient reading of other layouts and the texts that give
// no list; this helper turns their literals into the bytes the decoder takes.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SlideFile, WritesTheDelayAndTheCountedNamesOneQuotedFieldALine) {
    formats::SlideList list;
    list.names[0] = "PIC1.PIK";
    // names[1] stays empty but lies within the count of 3, so it is written as an empty pair of
    // quotes and the later names keep their positions. The blank before X survives because the
    // field is quoted.
    list.names[2] = " X";
    list.names[3] = " beyond the count";
    list.count = 3;
    const auto bytes = formats::encodeSlideFile("    5", list);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"    5\"\r\n\"PIC1.PIK\"\r\n\"\"\r\n\" X\"\r\n");
}

TEST(SlideFile, ReadsBackWhatItWrites) {
    formats::SlideList list;
    // Every third name, from index 0, is empty, so the round trip also shows that empty names keep
    // their slots among filled ones.
    for (int i = 0; i < 40; ++i) list.names[static_cast<std::size_t>(i)] = i % 3 ? "F" + std::to_string(i) : "";
    list.count = 40;
    const auto file = formats::decodeSlideFile(formats::encodeSlideFile("    K", list));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->delay, "    K");
    EXPECT_EQ(file->list.count, 40);
    EXPECT_EQ(file->list.names, list.names);
}

TEST(SlideFile, ReadsWhatItCanOfOtherFiles) {
    struct Case {
        const char* name;
        std::string text;
        std::string delay;
        std::vector<std::string> names;
    };
    // Unquoted fields lose their leading blanks but keep trailing ones, so " B " gives "B ". A
    // blank line between fields is an empty name, while blank lines at the end add nothing. The
    // last text needs its length of 12 because it contains a zero byte.
    const Case cases[] = {
        {"only the delay", "\"    3\"\r\n", "    3", {}},
        {"no line end at the end", "\"k\"\r\n\"A\"", "k", {"A"}},
        {"line feeds alone", "\"k\"\n\"A\"\n\"B\"\n", "k", {"A", "B"}},
        {"without quotes", "  5\r\nA.PIK\r\n B \r\n", "5", {"A.PIK", "B "}},
        {"two fields on a line", "\"k\",\"A\"\r\n\"B\"\r\n", "k", {"A", "B"}},
        {"text after the closing quote", "\"k\"x\r\n\"A\"junk\r\n", "k", {"A"}},
        {"a quote left open", "\"k\r\n\"A\r\n", "k", {"A"}},
        {"blank lines inside", "\"k\"\r\n\r\n\"A\"\r\n\r\n\r\n", "k", {"", "A"}},
        {"Ctrl-Z ends the text", "\"k\"\r\n\"A\"\r\n\x1a\"B\"\r\n", "k", {"A"}},
        {"binary bytes", std::string("\"k\"\r\n\"\x01\xfe\0\"\r\n", 12), "k", {std::string("\x01\xfe\0", 3)}},
    };
    for (const Case& c : cases) {
        const auto file = formats::decodeSlideFile(bytesOf(c.text));
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(file->delay, c.delay) << c.name;
        // Must stop the test on a mismatch, as the loop below indexes the names by the expected
        // count.
        ASSERT_EQ(file->list.count, static_cast<int>(c.names.size())) << c.name;
        for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(file->list.names[i], c.names[i]) << c.name;
    }
}

TEST(SlideFile, NamesAfterTheFortiethAreDropped) {
    std::string text = "\"1\"\r\n";
    for (int i = 1; i <= 50; ++i) text += "\"N" + std::to_string(i) + "\"\r\n";
    const auto file = formats::decodeSlideFile(bytesOf(text));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->list.count, 40);
    // The count alone would not show which names were kept: N40 in the last slot means the first
    // forty stay and N41 to N50 are lost.
    EXPECT_EQ(file->list.names[39], "N40");
}

TEST(SlideFile, AFileWithoutAFieldHoldsNoList) {
    for (const char* text : {"", "\r\n", "   \r\n\r\n", "\x1a\"k\"\r\n"})
        EXPECT_FALSE(formats::decodeSlideFile(bytesOf(text))) << "'" << text << "'";
}

}  // namespace
}  // namespace veldris::testing
