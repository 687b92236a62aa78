// The slide file's fields and the frame names, as pure functions.
#include <gtest/gtest.h>

#include "formats/SlideFormat.h"
#include "slides/SlideList.h"

namespace veldris::testing {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SlideFile, WritesTheDelayAndTheCountedNamesOneQuotedFieldALine) {
    formats::SlideList list;
    list.names[0] = "PIC1.PIK";
    list.names[2] = " X";
    list.names[3] = " beyond the count";
    list.count = 3;
    const auto bytes = formats::encodeSlideFile("    5", list);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"    5\"\r\n\"PIC1.PIK\"\r\n\"\"\r\n\" X\"\r\n");
}

TEST(SlideFile, ReadsBackWhatItWrites) {
    formats::SlideList list;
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
    EXPECT_EQ(file->list.names[39], "N40");
}

TEST(SlideFile, AFileWithoutAFieldHoldsNoList) {
    for (const char* text : {"", "\r\n", "   \r\n\r\n", "\x1a\"k\"\r\n"})
        EXPECT_FALSE(formats::decodeSlideFile(bytesOf(text))) << "'" << text << "'";
}

TEST(SlideList, CountsUpToTheLastNameThatDoesNotBeginWithABlank) {
    const struct {
        std::vector<std::pair<int, const char*>> names;  // frame, name
        int count;
    } cases[] = {
        {{}, 0},
        {{{1, "A"}}, 1},
        {{{1, "A"}, {21, "B"}}, 21},
        {{{1, "A"}, {2, " B"}}, 1},
        {{{2, " B"}}, 0},
        {{{40, "Z"}}, 40},
        {{{3, "C"}, {39, " D"}}, 3},
    };
    for (const auto& c : cases) {
        formats::SlideList list;
        for (const auto& [frame, name] : c.names) list.names[static_cast<std::size_t>(frame - 1)] = name;
        EXPECT_EQ(slides::countSlides(list), c.count);
    }
}

TEST(SlideList, ANameStandsForAPictureFileOfThisFolderOrForNone) {
    const struct {
        const char* name;
        std::optional<std::string> file;
    } cases[] = {
        {"pic1", "PIC1.PIK"},     {"PIC1.PIK", "PIC1.PIK"}, {"  pic1.pik  ", "PIC1.PIK"}, {"a.cga", "A.CGA"},
        {"", ""},                 {"    ", ""},              {"../PIC1", std::nullopt},    {"..\\PIC1", std::nullopt},
        {"/tmp/A", std::nullopt}, {"SUB/A.PIK", std::nullopt}, {"..", std::nullopt},        {"NINECHARS", std::nullopt},
        {"A.B.C", std::nullopt},  {"A B", std::nullopt},      {"A*.PIK", std::nullopt},    {"A.PIKS", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(slides::slideFileName(c.name), c.file) << c.name;
}

TEST(SlideTiming, KeysWhenKOrDStandAnywhereElseTheNumber) {
    const struct {
        const char* delay;
        bool byKeys, helpLine;
        double pause;
    } cases[] = {
        {"", false, false, 0},        {"    ", false, false, 0},     {"    2", false, false, 2},
        {"    .5", false, false, 0.5}, {"    -1", false, false, -1},  {"    K", true, false, 0},
        {"    5K", true, false, 5},   {"    D", true, true, 0},      {"    KD", true, true, 0},
        {"k", true, false, 0},        {"  d", true, true, 0},        {"soon", false, false, 0},
    };
    for (const auto& c : cases) {
        const auto timing = slides::slideTiming(c.delay);
        EXPECT_EQ(timing.byKeys, c.byKeys) << c.delay;
        EXPECT_EQ(timing.helpLine, c.helpLine) << c.delay;
        EXPECT_DOUBLE_EQ(timing.pauseSeconds, c.pause) << c.delay;
    }
}

}  // namespace
}  // namespace veldris::testing
