// The bytes of every print job, checked on small pictures of single pixels.
#include "print/PrintJobs.h"

#include <gtest/gtest.h>

#include "platform/ScreenDevice.h"

namespace veldris::print {
namespace {

using platform::BlockImage;

// Checks the byte stream of the six print jobs, two pin counts by three layouts, without menu or
// printer. A small picture is drawn on a screen and cut to its drawing area, and jobLine turns
// that into one printed line made of header, blank margin and columns. Most checks compare such a
// line with the line of an empty picture or look at the few bytes at a computed offset. The
// offsets follow one pattern: 5 header bytes, the margin, then the bytes per column times the
// column's number.
constexpr JobKind kNinePortrait{formats::Pins::Nine, Layout::Portrait};
constexpr JobKind kNineOversize{formats::Pins::Nine, Layout::Oversize};
constexpr JobKind kNineLandscape{formats::Pins::Nine, Layout::Landscape};
constexpr JobKind kTwentyFourPortrait{formats::Pins::TwentyFour, Layout::Portrait};
constexpr JobKind kTwentyFourOversize{formats::Pins::TwentyFour, Layout::Oversize};
constexpr JobKind kTwentyFourLandscape{formats::Pins::TwentyFour, Layout::Landscape};

// Keeps zero bytes, which fill most of a printed line.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// The drawing area of a screen on which `paint` drew.
template <class Paint>
BlockImage drawingArea(Paint paint) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    paint(screen);
    // Cuts off the top 8 rows, so screen row 8 is row 0 of a job. Row numbers in the cases below
    // are screen rows and need this 8 taken away.
    return screen.getBlock(0, 8, 639, 199);
}

// The blank picture whose lines serve as the background that single pixels are compared against.
BlockImage emptyArea() {
    return drawingArea([](platform::ScreenDevice&) {});
}

TEST(PrintJobs, AnEmptyPictureInNinePinPortraitIsTwentyFourBlankLinesInTheirFrame) {
    std::string expected = bytes({0x1B, 0x32, 0x1B, 0x41, 0x08});
    for (int line = 0; line < 24; ++line)
        expected += bytes({0x1B, 0x2A, 0x01, 0x20, 0x03}) + std::string(800, '\0') + "\r\n";
    expected += bytes({0x1B, 0x32});
    EXPECT_EQ(jobBytes(kNinePortrait, emptyArea()), expected);
}

TEST(PrintJobs, EachJobHasItsStartHeaderMarginAndLineLength) {
    struct Case {
        const char* name;
        JobKind kind;
        std::string start;
        std::string header;
        int margin;
        int lines;
        int columnBytes;
    };
    // The line counts follow from the picture of 640 by 192: 24 bands of 8 rows, 96 of 2 or 64 of
    // 3, and in landscape 80 strips of 8 columns. Column bytes count repeats too: 24-pin oversize
    // sends each of 640 columns twice with 3 bytes, which makes 3840.
    const Case cases[] = {
        {"9 portrait", kNinePortrait, bytes({0x1B, 0x32, 0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x01, 0x20, 0x03}), 160,
         24, 640},
        {"9 oversize", kNineOversize, bytes({0x1B, 0x41, 0x04}), bytes({0x1B, 0x2A, 0x03, 0x80, 0x07}), 0, 96, 1920},
        {"9 landscape", kNineLandscape, bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x01, 0x60, 0x03}), 96, 80, 768},
        {"24 portrait", kTwentyFourPortrait, bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x21, 0x20, 0x03}), 480, 24,
         1920},
        {"24 oversize", kTwentyFourOversize, bytes({0x1B, 0x33, 0x12}), bytes({0x1B, 0x2A, 0x27, 0x50, 0x05}), 240, 64,
         3840},
        {"24 landscape", kTwentyFourLandscape, bytes({0x1B, 0x41, 0x08}), bytes({0x1B, 0x2A, 0x21, 0x60, 0x03}), 288,
         80, 2304},
    };
    const BlockImage area = emptyArea();
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(jobStart(c.kind)), c.start) << c.name;
        EXPECT_EQ(lineCount(c.kind), c.lines) << c.name;
        // The first and the last line are enough to show that the frame of a line does not depend
        // on its number.
        for (int line : {0, c.lines - 1}) {
            const std::string bytesOfLine = jobLine(c.kind, area, line);
            EXPECT_EQ(bytesOfLine, c.header + std::string(static_cast<std::size_t>(c.margin + c.columnBytes), '\0'))
                << c.name << " line " << line;
        }
        // The header's column count covers the margin and the columns.
        const int columns = static_cast<unsigned char>(c.header[3]) + 256 * static_cast<unsigned char>(c.header[4]);
        const int bytesPerColumn = c.kind.pins == formats::Pins::Nine ? 1 : 3;
        // For 24-pin oversize the header says 0x50 + 5 * 256 = 1360 columns; times 3 that is 4080,
        // the 240 bytes of margin and 3840 of picture.
        EXPECT_EQ(columns * bytesPerColumn, c.margin + c.columnBytes) << c.name;
    }
}

TEST(PrintJobs, OnePixelLandsInItsLineAtItsColumnAndNowhereElse) {
    struct Case {
        const char* name;
        JobKind kind;
        int x, y;
        int line;
        int offset;  // in the line, header and margin included
        std::string sent;
    };
    const Case cases[] = {
        // Row 3 of band 2 (rows 24-31): pin bit 7 - 3.
        {"9 portrait", kNinePortrait, 100, 27, 2, 5 + 160 + 100, bytes({0x10})},
        // Second row of band 5 (rows 18, 19), struck three times.
        {"9 oversize", kNineOversize, 100, 19, 5, 5 + 300, bytes({0x30, 0x30, 0x30})},
        {"9 oversize top", kNineOversize, 100, 18, 5, 5 + 300, bytes({0xC0, 0xC0, 0xC0})},
        // Third pixel of columns 24-31; row 189 is the eleventh from the bottom.
        {"9 landscape", kNineLandscape, 26, 189, 3, 5 + 96 + 4 * 10, bytes({0x20, 0x20, 0x20, 0x20})},
        // Row 2 of band 1 (rows 16-23) fills pins 17-15.
        {"24 portrait", kTwentyFourPortrait, 100, 18, 1, 5 + 480 + 300, bytes({0x03, 0x80, 0x00})},
        // Last row of band 4 (rows 20-22), the column sent twice.
        {"24 oversize", kTwentyFourOversize, 100, 22, 4, 5 + 240 + 600, bytes({0x00, 0x0F, 0xC0, 0x00, 0x0F, 0xC0})},
        // Last pixel of columns 40-47 in the top row, which comes last in the line.
        {"24 landscape", kTwentyFourLandscape, 47, 8, 5, 5 + 288 + 12 * 191,
         bytes({0, 0, 7, 0, 0, 7, 0, 0, 7, 0, 0, 7})},
    };
    for (const Case& c : cases) {
        const BlockImage area = drawingArea([&](platform::ScreenDevice& s) { s.setPixel(c.x, c.y, 1); });
        // All lines of the job are compared, not just the one that is hit, so a pixel that also
        // leaked into a neighbouring band would be found.
        for (int line = 0; line < lineCount(c.kind); ++line) {
            std::string expected = jobLine(c.kind, emptyArea(), line);
            // The bytes replace as many zeros as they are long, so the line keeps its length and
            // the rest of it must still match.
            if (line == c.line) expected.replace(static_cast<std::size_t>(c.offset), c.sent.size(), c.sent);
            ASSERT_EQ(jobLine(c.kind, area, line), expected) << c.name << " line " << line;
        }
    }
}

TEST(PrintJobs, TwentyFourPinsGiveEachRowOfABandThreePins) {
    // Each row moves the three set bits down by three. Rows 2 and 5 straddle two bytes: 0xE00000
    // shifted by 6 is 0x038000, and by 15 it is 0x0001C0.
    const std::string expected[8] = {bytes({0xE0, 0, 0}), bytes({0x1C, 0, 0}), bytes({0x03, 0x80, 0}),
                                     bytes({0, 0x70, 0}), bytes({0, 0x0E, 0}), bytes({0, 0x01, 0xC0}),
                                     bytes({0, 0, 0x38}), bytes({0, 0, 0x07})};
    for (int i = 0; i < 8; ++i) {
        const BlockImage portrait = drawingArea([&](platform::ScreenDevice& s) { s.setPixel(0, 8 + i, 1); });
        EXPECT_EQ(jobLine(kTwentyFourPortrait, portrait, 0).substr(5 + 480, 3), expected[i]) << "row " << i;
        // Landscape reads the 8 pixels of a row instead; row 199 comes first.
        const BlockImage landscape = drawingArea([&](platform::ScreenDevice& s) { s.setPixel(i, 199, 1); });
        // In landscape a row of the picture becomes four equal columns of 3 bytes, hence the same
        // pattern four times in 12 bytes.
        EXPECT_EQ(jobLine(kTwentyFourLandscape, landscape, 0).substr(5 + 288, 12),
                  expected[i] + expected[i] + expected[i] + expected[i])
            << "pixel " << i;
    }
    // One column wide and three rows high, exactly one band of the oversize layout. At six pins a
    // row the upper 18 of 24 are set, and the column is sent twice.
    const BlockImage full = drawingArea([](platform::ScreenDevice& s) { s.fillBox(0, 8, 0, 10, 1); });
    EXPECT_EQ(jobLine(kTwentyFourOversize, full, 0).substr(5 + 240, 6), bytes({0xFF, 0xFF, 0xC0, 0xFF, 0xFF, 0xC0}))
        << "three rows fill eighteen pins";
}

TEST(PrintJobs, ThirteenIsSentAsTwelveInTheNinePinLayoutsThatUseAllEightPins) {
    // From the top: unset four times, set, set, unset, set.
    const BlockImage column = drawingArea([](platform::ScreenDevice& s) {
        // Counted from the top pin, rows 4, 5 and 7 are worth 8, 4 and 1, together 13. Nine-pin
        // oversize cannot reach this value, since its two rows fill only the upper four pins.
        for (int i : {4, 5, 7}) s.setPixel(200, 8 + i, 1);
    });
    EXPECT_EQ(jobLine(kNinePortrait, column, 0)[5 + 160 + 200], 12);
    // Row 4 gives 0x000E00, row 5 0x0001C0 and row 7 0x000007, together 0x000FC7. The offset is
    // 600 because column 200 starts after 200 groups of 3 bytes.
    EXPECT_EQ(jobLine(kTwentyFourPortrait, column, 0).substr(5 + 480 + 600, 3), bytes({0x00, 0x0F, 0xC7}))
        << "24 pins send their bytes unchanged";
    // The same pixels side by side in a row.
    const BlockImage row = drawingArea([](platform::ScreenDevice& s) {
        for (int i : {4, 5, 7}) s.setPixel(8 + i, 100, 1);
    });
    EXPECT_EQ(jobLine(kNineLandscape, row, 1).substr(5 + 96 + 4 * 99, 4), bytes({12, 12, 12, 12}));
    // Other values pass unchanged: 0x0E is not 13.
    const BlockImage other = drawingArea([](platform::ScreenDevice& s) {
        for (int i : {4, 5, 6}) s.setPixel(300, 16 + i, 1);
    });
    EXPECT_EQ(jobLine(kNinePortrait, other, 1)[5 + 160 + 300], 0x0E);
}

TEST(PrintJobs, TheProgressBandCoversWhatTheLineJustPrinted) {
    struct Case {
        JobKind kind;
        int line;
        ProgressBand band;
    };
    for (const Case& c : {Case{kNinePortrait, 2, {0, 24, ProgressImage::Band8}},
                          Case{kNineOversize, 95, {0, 198, ProgressImage::Band2}},
                          Case{kNineLandscape, 3, {24, 8, ProgressImage::Column}},
                          Case{kTwentyFourPortrait, 23, {0, 192, ProgressImage::Band8}},
                          Case{kTwentyFourOversize, 63, {0, 197, ProgressImage::Band3}},
                          Case{kTwentyFourLandscape, 79, {632, 8, ProgressImage::Column}}}) {
        const ProgressBand band = progressBand(c.kind, c.line);
        EXPECT_EQ(band.x, c.band.x) << c.line;
        EXPECT_EQ(band.y, c.band.y) << c.line;
        EXPECT_EQ(band.image, c.band.image) << c.line;
    }
    // A step is one column of the picture in portrait and one row in landscape, so 640 against
    // 192, however many bytes each sends.
    EXPECT_EQ(lineSteps(kNinePortrait), 640);
    EXPECT_EQ(lineSteps(kTwentyFourLandscape), 192);
}

TEST(PrintJobs, OnlyANineFirstInTheSettingsMeansNinePins) {
    EXPECT_EQ(printerPins("9 PIN  1"), formats::Pins::Nine);
    EXPECT_EQ(printerPins("24 PIN 0"), formats::Pins::TwentyFour);
    EXPECT_EQ(printerPins(std::string(8, '\0')), formats::Pins::TwentyFour) << "a new pattern file";
    EXPECT_EQ(printerPins(""), formats::Pins::TwentyFour);
    // A 9 further along does not count; only the first character is decisive.
    EXPECT_EQ(printerPins("x9"), formats::Pins::TwentyFour);
}

}  // namespace
}  // namespace veldris::print
