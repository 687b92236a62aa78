// A slide list's frame names and its delay, as pure functions.
#include <gtest/gtest.h>

#include "slides/SlideList.h"

namespace veldris::testing {
namespace {

// The count is the highest frame whose name does not begin with a blank, so empty frames before it
// are included: names in frames 1 and 21 give 21. With "C" in frame 3 and " D" in frame 39 the
// search passes over 39 and ends at 3.
TEST(SlideList, CountsUpToTheLastNameThatDoesNotBeginWithABlank) {
    const struct {
        std::vector<std::pair<int, const char*>> names;  // frame, name
        int count;
    } cases[] = {
        {{}, 0},          {{{1, "A"}}, 1},   {{{1, "A"}, {21, "B"}}, 21}, {{{1, "A"}, {2, " B"}}, 1},
        {{{2, " B"}}, 0}, {{{40, "Z"}}, 40}, {{{3, "C"}, {39, " D"}}, 3},
    };
    for (const auto& c : cases) {
        formats::SlideList list;
        // Frames are numbered from 1 and the array from 0.
        for (const auto& [frame, name] : c.names) list.names[static_cast<std::size_t>(frame - 1)] = name;
        EXPECT_EQ(slides::countSlides(list), c.count);
    }
}

// There are three results: a capitalised file name with .PIK added when no extension was typed, an
// empty string for a blank name, and no value for a name that is refused.
TEST(SlideList, ANameStandsForAPictureFileOfThisFolderOrForNone) {
    const struct {
        const char* name;
        std::optional<std::string> file;
    } cases[] = {
        {"pic1", "PIC1.PIK"},
        {"PIC1.PIK", "PIC1.PIK"},
        {"  pic1.pik  ", "PIC1.PIK"},
        {"a.cga", "A.CGA"},
        {"", ""},
        {"    ", ""},
        {"../PIC1", std::nullopt},
        {"..\\PIC1", std::nullopt},
        {"/tmp/A", std::nullopt},
        {"SUB/A.PIK", std::nullopt},
        {"..", std::nullopt},
        {"NINECHARS", std::nullopt},
        {"A.B.C", std::nullopt},
        {"A B", std::nullopt},
        {"A*.PIK", std::nullopt},
        {"A.PIKS", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(slides::slideFileName(c.name), c.file) << c.name;
}

// K and D count in either case and at any position. The number is still read beside them, so "5K"
// gives keys and a pause of 5. Text without a number gives 0, and a negative number is passed on
// as it is.
TEST(SlideTiming, KeysWhenKOrDStandAnywhereElseTheNumber) {
    const struct {
        const char* delay;
        bool byKeys, helpLine;
        double pause;
    } cases[] = {
        {"", false, false, 0},         {"    ", false, false, 0},    {"    2", false, false, 2},
        {"    .5", false, false, 0.5}, {"    -1", false, false, -1}, {"    K", true, false, 0},
        {"    5K", true, false, 5},    {"    D", true, true, 0},     {"    KD", true, true, 0},
        {"k", true, false, 0},         {"  d", true, true, 0},       {"soon", false, false, 0},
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
