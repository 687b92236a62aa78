// The printer's bytes as paper: each print job's layout puts a single column at the dot
// positions its density and spacing give; spacing, returns, form feeds and new sheets; the
// commands stepped over; and the streams refused with the offset of the bad command.
#include "print/PrinterPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace veldris::print {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Every sheet of a short stream.
std::vector<PrintedPage> printStreamPages(const Bytes& stream, Paper paper) {
    formats::PrinterBytes source(stream);
    std::vector<PrintedPage> pages;
    const long long count = printStreamSheets(source, paper, {}, [&](long long number, const PrintedPage& sheet) {
        EXPECT_EQ(number, static_cast<long long>(pages.size()) + 1) << "sheets come in order";
        pages.push_back(sheet);
    });
    EXPECT_EQ(count, static_cast<long long>(pages.size()));
    return pages;
}

// One print job layout as the jobs send it.
struct Layout {
    const char* name;
    Bytes start;
    Bytes header;           // ESC * m lo hi
    int marginColumns;      // zero columns after the header
    int pins;               // 8 or 24
    int stepColumns;        // columns sent for one pixel step (the same column repeated)
    int steps;              // pixel steps in a line
    double columnsPerInch;  // of the mode
    double lineInches;      // the paper's move per line
};

const Layout kLayouts[] = {
    {"NinePinPortrait", bytes({0x1B, 0x32, 0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x01, 0x20, 0x03}), 160, 8, 1, 640,
     120, 8 / 72.0},
    {"NinePinOversize", bytes({0x1B, 0x41, 0x04}), bytes({0x1B, 0x2A, 0x03, 0x80, 0x07}), 0, 8, 3, 640, 240, 4 / 72.0},
    {"NinePinLandscape", bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x01, 0x60, 0x03}), 96, 8, 4, 192, 120,
     8 / 72.0},
    {"TwentyFourPinPortrait", bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x21, 0x20, 0x03}), 160, 24, 1, 640, 120,
     8 / 60.0},
    {"TwentyFourPinOversize", bytes({0x1B, 0x33, 0x12}), bytes({0x1B, 0x2A, 0x27, 0x50, 0x05}), 80, 24, 2, 640, 180,
     18 / 180.0},
    {"TwentyFourPinLandscape", bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x21, 0x60, 0x03}), 96, 24, 4, 192, 120,
     8 / 60.0},
};

constexpr int kLines = 3;
constexpr int kMarkedLine = 1;
constexpr int kMarkedStep = 5;
// Pins from the top: a pattern that reads differently backwards, then the lowest and the
// highest-and-lowest of the other bytes.
const std::uint8_t kPattern[3] = {0xB1, 0x01, 0x81};

Bytes jobWithOneColumn(const Layout& layout) {
    Bytes stream = layout.start;
    const int bytesPerColumn = layout.pins / 8;
    for (int line = 0; line < kLines; ++line) {
        append(stream, layout.header);
        stream.insert(stream.end(), static_cast<std::size_t>(layout.marginColumns * bytesPerColumn), 0);
        for (int step = 0; step < layout.steps; ++step)
            for (int repeat = 0; repeat < layout.stepColumns; ++repeat)
                for (int b = 0; b < bytesPerColumn; ++b)
                    stream.push_back(line == kMarkedLine && step == kMarkedStep ? kPattern[b] : 0);
        append(stream, bytes({0x0D, 0x0A}));
    }
    append(stream, bytes({0x1B, 0x32}));
    return stream;
}

std::set<std::pair<int, int>> inkedDots(const PrintedPage& page) {
    std::set<std::pair<int, int>> dots;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y)) dots.insert({x, y});
    return dots;
}

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class JobLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(JobLayout, OneColumnLandsAtItsDotPositions) {
    const Layout& layout = GetParam();
    const auto pages = printStreamPages(jobWithOneColumn(layout), Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    // A pin's dot is as high as the gap between pins: 1/72 inch on 9 pins, 1/180 on 24; as wide,
    // or as wide as the step to the next column where that is wider (24 pins at 120 dpi).
    const double pinInches = layout.pins == 8 ? 1 / 72.0 : 1 / 180.0;
    const int dotSize = static_cast<int>(pinInches * kPageDotsPerInch + 0.5);
    auto columnX = [&](int column) {
        return static_cast<int>(column / layout.columnsPerInch * kPageDotsPerInch + 1e-9);
    };
    std::set<std::pair<int, int>> expected;
    for (int repeat = 0; repeat < layout.stepColumns; ++repeat) {
        const int column = layout.marginColumns + kMarkedStep * layout.stepColumns + repeat;
        const int x = columnX(column);
        const int width = std::max(dotSize, columnX(column + 1) - x);
        for (int pin = 0; pin < layout.pins; ++pin) {
            if (!((kPattern[pin / 8] >> (7 - pin % 8)) & 1)) continue;
            const int y = static_cast<int>((kMarkedLine * layout.lineInches + pin * pinInches) * kPageDotsPerInch +
                                           1e-9);
            for (int dy = 0; dy < dotSize; ++dy)
                for (int dx = 0; dx < width; ++dx) expected.insert({x + dx, y + dy});
        }
    }
    EXPECT_EQ(inkedDots(pages[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(Jobs, JobLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct SolidCase {
    const char* name;
    int mode;
    int pins;
};

class SolidBlack : public ::testing::TestWithParam<SolidCase> {};

// Every pin of every column of a band: the needles' dots touch, so the paper under the band is
// all ink, whichever is further apart, the pins or the columns.
TEST_P(SolidBlack, PrintsSolid) {
    const SolidCase& c = GetParam();
    constexpr int kColumns = 60;
    Bytes stream = bytes({0x1B, 0x2A, c.mode, kColumns, 0x00});
    stream.insert(stream.end(), static_cast<std::size_t>(kColumns * c.pins / 8), 0xFF);
    const auto pages = printStreamPages(stream, Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    int right = 0, bottom = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1000; ++x)
            if (pages[0].at(x, y)) right = std::max(right, x), bottom = std::max(bottom, y);
    ASSERT_GT(right, 0);
    long inked = 0;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x) inked += pages[0].at(x, y);
    EXPECT_EQ(inked, static_cast<long>(right + 1) * (bottom + 1))
        << "of the band's " << right + 1 << " x " << bottom + 1;
}

INSTANTIATE_TEST_SUITE_P(Modes, SolidBlack,
                         ::testing::Values(SolidCase{"TwentyFourPinsAt120", 33, 24},
                                           SolidCase{"TwentyFourPinsAt60", 32, 24},
                                           SolidCase{"TwentyFourPinsAt90", 38, 24},
                                           SolidCase{"TwentyFourPinsAt180", 39, 24}, SolidCase{"NinePinsAt60", 0, 8},
                                           SolidCase{"NinePinsAt120", 1, 8}, SolidCase{"NinePinsAt80", 4, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// A single dot of the top pin: a one-column 9-pin (mode 1) or 24-pin (mode 33) image.
Bytes topDot(bool twentyFour) {
    return twentyFour ? bytes({0x1B, 0x2A, 0x21, 0x01, 0x00, 0x80, 0x00, 0x00})
                      : bytes({0x1B, 0x2A, 0x01, 0x01, 0x00, 0x80});
}

// Where the first inked dot of a page is: (x, y), or (-1, -1).
std::pair<int, int> firstDot(const PrintedPage& page) {
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y)) return {x, y};
    return {-1, -1};
}

struct SpacingCase {
    const char* name;
    Bytes spacing;
    bool twentyFour;
    int lineDots;  // the line spacing in page dots
};

class LineSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LineSpacing, TwoLineFeedsMoveTwoSpacings) {
    const SpacingCase& c = GetParam();
    Bytes stream = c.spacing;
    append(stream, bytes({0x0A, 0x0A}));
    append(stream, topDot(c.twentyFour));
    const auto pages = printStreamPages(stream, Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(firstDot(pages[0]), std::make_pair(0, 2 * c.lineDots));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineSpacing,
    ::testing::Values(SpacingCase{"NoneSetIsASixthOfAnInch", {}, false, 60},
                      SpacingCase{"EscTwoIsASixth", bytes({0x1B, 0x41, 0x05, 0x1B, 0x32}), true, 60},
                      SpacingCase{"EscAOnNinePinsIn72nds", bytes({0x1B, 0x41, 0x09}), false, 45},
                      SpacingCase{"EscAOnTwentyFourPinsIn60ths", bytes({0x1B, 0x41, 0x09}), true, 54},
                      SpacingCase{"EscThreeOnTwentyFourPinsIn180ths", bytes({0x1B, 0x33, 0x1E}), true, 60},
                      SpacingCase{"EscThreeOnNinePinsIn216ths", bytes({0x1B, 0x33, 0x1E}), false, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrinterPage, CarriageReturnBringsTheHeadBackAndImagesFollowOneAnother) {
    Bytes stream = topDot(false);
    append(stream, topDot(false));
    append(stream, bytes({0x0D}));
    append(stream, bytes({0x1B, 0x2A, 0x01, 0x01, 0x00, 0x01}));  // the bottom pin, at the left edge again
    const auto pages = printStreamPages(stream, Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    // 120 dpi: the second column 3 page dots to the right; the bottom pin 7/72 inch down.
    EXPECT_EQ(pages[0].at(0, 0), 1);
    EXPECT_EQ(pages[0].at(3, 0), 1);
    EXPECT_EQ(pages[0].at(0, 35), 1);
    EXPECT_EQ(pages[0].at(8, 0), 0);
}

TEST(PrinterPage, FormFeedStartsANewSheet) {
    Bytes stream = topDot(true);
    append(stream, bytes({0x0A, 0x0C}));
    append(stream, bytes({0x0A}));
    append(stream, topDot(true));
    append(stream, bytes({0x0C}));
    const auto pages = printStreamPages(stream, Paper::A4);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].width, 2976);
    EXPECT_EQ(pages[0].height, 4209);
    EXPECT_EQ(firstDot(pages[0]), std::make_pair(0, 0));
    EXPECT_EQ(firstDot(pages[1]), std::make_pair(0, 60));
}

TEST(PrinterPage, PaperRunsOnOntoTheNextSheet) {
    // 66 lines of a sixth of an inch fill an 11-inch sheet; the 67th line is on the next one.
    Bytes stream(66, 0x0A);
    append(stream, topDot(false));
    const auto pages = printStreamPages(stream, Paper::Letter);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(firstDot(pages[0]), std::make_pair(-1, -1));
    EXPECT_EQ(firstDot(pages[1]), std::make_pair(0, 0));
}

TEST(PrinterPage, WhatPrintsNothingGivesNoPagesAndAFormFeedABlankOne) {
    EXPECT_TRUE(printStreamPages({}, Paper::Letter).empty());
    EXPECT_TRUE(printStreamPages(bytes({0x1B, 0x32, 0x0D}), Paper::Letter).empty());
    const auto blank = printStreamPages(bytes({0x0C}), Paper::Letter);
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(firstDot(blank[0]), std::make_pair(-1, -1));
}

TEST(PrinterPage, KnownCommandsThatShowNothingAreSteppedOver) {
    Bytes plain = bytes({0x0A});
    append(plain, topDot(false));
    Bytes decorated = bytes({0x1B, 0x40, 0x00, 0x07, 0x1B, 0x45, 0x1B, 0x21, 0x01, 0x1B, 0x43, 0x00, 0x0B, 0x1B,
                             0x28, 0x55, 0x01, 0x00, 0x0A, 0x1B, 0x44, 0x08, 0x10, 0x00, 0x1B, 0x78, 0x01, 0x0A});
    append(decorated, topDot(false));
    const auto expected = printStreamPages(plain, Paper::Letter);
    const auto pages = printStreamPages(decorated, Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].ink, expected[0].ink);
}

struct BadStream {
    const char* name;
    Bytes stream;
    std::size_t offset;
    const char* says;
};

class RefusedStream : public ::testing::TestWithParam<BadStream> {};

TEST_P(RefusedStream, NamesTheOffsetOfTheBadCommand) {
    const BadStream& c = GetParam();
    try {
        printStreamPages(c.stream, Paper::Letter);
        FAIL() << "the stream was taken";
    } catch (const formats::PrinterStreamError& failure) {
        EXPECT_EQ(failure.offset(), c.offset);
        EXPECT_NE(std::string(failure.what()).find(c.says), std::string::npos) << failure.what();
        EXPECT_NE(std::string(failure.what()).find("at byte " + std::to_string(c.offset)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, RefusedStream,
    ::testing::Values(BadStream{"UnknownEscape", bytes({0x1B, 0x41, 0x08, 0x0D, 0x0A, 0x1B, 0x7E, 0x01}), 5,
                                "unknown printer command ESC 7E"},
                      BadStream{"UnknownBitImageMode", bytes({0x0A, 0x1B, 0x2A, 0x09, 0x01, 0x00, 0xFF}), 1,
                                "unknown bit-image mode 9"},
                      BadStream{"ImageCutShort", bytes({0x1B, 0x41, 0x08, 0x1B, 0x2A, 0x21, 0x02, 0x00, 1, 2, 3, 4, 5}),
                                3, "cut short"},
                      BadStream{"ImageHeaderCutShort", bytes({0x1B, 0x2A, 0x01, 0x20}), 0, "cut short"},
                      BadStream{"EscapeAtTheEnd", bytes({0x0D, 0x0A, 0x1B}), 2, "cut short"},
                      BadStream{"SpacingWithoutItsNumber", bytes({0x0A, 0x1B, 0x33}), 1, "cut short"},
                      BadStream{"UnknownControlCode", bytes({0x0A, 0x0A, 0x01}), 2, "unknown control code 01"},
                      BadStream{"TabListWithoutItsEnd", bytes({0x1B, 0x44, 0x08, 0x10}), 0, "cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

// A long stream: sheet after sheet, each a band of dots at its top and a form feed.
Bytes sheetsOfBands(int sheets, int columns) {
    Bytes stream;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        append(stream, bytes({0x1B, 0x2A, 0x21, columns & 0xFF, columns >> 8}));
        for (int column = 0; column < columns; ++column)
            append(stream, bytes({(sheet * 7 + column) & 0xFF, 0x81, 0x18}));
        append(stream, bytes({0x0D, 0x0C}));
    }
    return stream;
}

// The bytes handed to the decoder, a few at a time, counted.
class CountedSource : public formats::PrinterByteSource {
public:
    explicit CountedSource(const Bytes& bytes) : bytes_(bytes) {}
    std::size_t read(std::uint8_t* into, std::size_t most) override {
        const std::size_t count = std::min({most, bytes_.size() - handedOut_, std::size_t{4096}});
        std::copy_n(bytes_.data() + handedOut_, count, into);
        handedOut_ += count;
        return count;
    }
    std::size_t handedOut() const { return handedOut_; }

private:
    const Bytes& bytes_;
    std::size_t handedOut_ = 0;
};

// Each sheet is handed on while the stream is read, not at its end: the decoder is at most a
// piece of the stream ahead of the sheet it hands on.
TEST(PrinterPage, EachSheetIsHandedOnAsSoonAsThePaperHasLeftIt) {
    constexpr int kSheets = 40;
    constexpr int kColumns = 20000;  // 60,000 bytes, most of them past the right edge
    const Bytes stream = sheetsOfBands(kSheets, kColumns);
    const std::size_t perSheet = stream.size() / kSheets;
    CountedSource source(stream);
    long long handed = 0;
    const long long count = printStreamSheets(
        source, Paper::Letter, {}, [&](long long number, const PrintedPage& sheet) {
            EXPECT_EQ(number, ++handed);
            EXPECT_EQ(sheet.at(0, 16), 1) << "the band of sheet " << number;
            // The next sheet's band tells the decoder that the paper has left this one.
            EXPECT_LT(source.handedOut(), static_cast<std::size_t>(number + 1) * perSheet + 600 * 1024) << number;
        });
    EXPECT_EQ(count, kSheets);
    EXPECT_EQ(handed, kSheets);
}

// Sheets outside the range are counted but never drawn, however many there are.
TEST(PrinterPage, OnlyTheSheetsAskedForAreDrawnAndAllAreCounted) {
    Bytes stream = sheetsOfBands(3, 10);
    stream.insert(stream.end(), 100000, 0x0C);
    append(stream, sheetsOfBands(1, 10));
    formats::PrinterBytes source(stream);
    std::vector<long long> drawn;
    const long long count = printStreamSheets(source, Paper::Letter, {3, 5},
                                              [&](long long number, const PrintedPage& sheet) {
                                                  drawn.push_back(number);
                                                  EXPECT_EQ(sheet.at(0, 16), number == 3 ? 1 : 0) << number;
                                              });
    EXPECT_EQ(count, 100004);
    EXPECT_EQ(drawn, (std::vector<long long>{3, 4, 5}));
}

// Until the next bit image tells which printer the stream is for, its spacing is read both
// ways: here the 9-pin image that comes after makes ESC A 9 mean 9/72 inch.
TEST(PrinterPage, SpacingBeforeAnImageIsReadAsThatImagesPrinter) {
    Bytes stream = bytes({0x1B, 0x41, 0x09, 0x0A});
    append(stream, topDot(false));
    append(stream, bytes({0x1B, 0x41, 0x09, 0x0A}));
    append(stream, topDot(true));
    const auto pages = printStreamPages(stream, Paper::Letter);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(firstDot(pages[0]), std::make_pair(0, 45));
    EXPECT_EQ(pages[0].at(3, 45 + 54), 1) << "then 9/60 inch for the 24-pin image, a column on";
}

}  // namespace
}  // namespace veldris::print
