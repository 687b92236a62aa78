// The part-image format in both directions, and the runs a rectangle of the picture gives.
#include "formats/PartImageFormat.h"

#include <gtest/gtest.h>

#include "platform/ScreenDevice.h"
#include "tests/files/PartImagePrint.h"

namespace veldris::files {
namespace {

// Paints shapes on a screen device and compares the runs that scanPartImage finds with expected
// ones, then checks the byte form of such images through encodePartImage and decodePartImage. The
// scans go through scanned, which gives each case a fresh device, so no case sees another's
// pixels. An image is a width, a height and a list of runs: start column, row and the column just
// past the last lit pixel, counted from the rectangle's top left corner. The byte tests need no
// screen.
struct Rect {
    int x1, y1, x2, y2;
};

// The strip of a screen that the export scans for `rect`: the rectangle's rows from its left
// edge to the screen's right edge.
template <class Paint>
formats::PartImage scanned(Rect rect, Paint paint) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    paint(screen);
    // The block reaches to column 639 while the width passed on is the rectangle's own, so a run
    // that starts inside the rectangle can end beyond it: for columns 290 to 310 the width is 21,
    // yet a line from 300 to 639 gives the run 10 to 350.
    return formats::scanPartImage(screen.getBlock(rect.x1, rect.y1, 639, rect.y2), rect.x2 - rect.x1 + 1);
}

TEST(PartImageFormat, TheRunsOfARectangle) {
    struct Case {
        const char* name;
        Rect rect;
        void (*paint)(platform::ScreenDevice&);
        formats::PartImage expected;
    };
    const Case cases[] = {
        {"nothing lit", {100, 50, 120, 60}, [](platform::ScreenDevice&) {}, {21, 11, {}}},
        {"a filled box",
         {100, 50, 109, 52},
         [](platform::ScreenDevice& s) { s.fillBox(100, 50, 109, 52, 1); },
         {10, 3, {{0, 0, 10}, {0, 1, 10}, {0, 2, 10}}}},
        {"one pixel, lit on to its right",
         {200, 50, 200, 50},
         [](platform::ScreenDevice& s) { s.drawLine(200, 50, 210, 50, 1); },
         {1, 1, {{0, 0, 11}}}},
        {"a row lit to the screen edge",
         {290, 60, 310, 60},
         [](platform::ScreenDevice& s) { s.drawLine(300, 60, 639, 60, 1); },
         {21, 1, {{10, 0, 350}}}},
        {"two runs one pixel apart",
         {0, 20, 9, 20},
         [](platform::ScreenDevice& s) {
             // Columns 1 to 3 give the run {1, 0, 4} and columns 5 to 6 give {5, 0, 7}; the one
             // dark pixel at column 4 is enough to split them.
             s.drawLine(1, 20, 3, 20, 1);
             s.drawLine(5, 20, 6, 20, 1);
         },
         {10, 1, {{1, 0, 4}, {5, 0, 7}}}},
        {"a run from the left of the rectangle",
         {100, 30, 104, 31},
         [](platform::ScreenDevice& s) { s.drawLine(95, 31, 102, 31, 1); },
         {5, 2, {{0, 1, 3}}}},
        {"a run starting on the right edge",
         {100, 30, 104, 30},
         [](platform::ScreenDevice& s) { s.drawLine(104, 30, 120, 30, 1); },
         {5, 1, {{4, 0, 21}}}},
        {"the whole screen width",
         {0, 10, 639, 10},
         [](platform::ScreenDevice& s) { s.drawLine(0, 10, 639, 10, 1); },
         {640, 1, {{0, 0, 640}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(scanned(c.rect, c.paint), c.expected) << c.name;
}

TEST(PartImageFormat, RecordsAreThreeLittleEndianSignedWords) {
    const formats::PartImage image{300, 2, {{0, 0, 300}, {-2, 1, 258}}};
    // Six header bytes (300, 2 and a zero word) come before six bytes a run. 300 is 0x012C, stored
    // as 2C 01, and the start -2 is stored as FE FF, so a reader that took the words as unsigned
    // would get 65534.
    const std::vector<std::uint8_t> expected{0x2C, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                             0x00, 0x2C, 0x01, 0xFE, 0xFF, 0x01, 0x00, 0x02, 0x01};
    EXPECT_EQ(formats::encodePartImage(image), expected);
    EXPECT_EQ(formats::decodePartImage(expected), image);
    EXPECT_EQ(formats::encodePartImage({21, 11, {}}), (std::vector<std::uint8_t>{21, 0, 11, 0, 0, 0}))
        << "header alone";
}

TEST(PartImageFormat, FilesThatHoldNoPictureDecodeToNothing) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Width and height are signed words too: FF FF is -1 and 00 80 is -32768. The case of width 0
    // carries a complete record, so the refusal comes from the size and not from a lack of runs.
    for (const Case& c :
         {Case{"empty", {}}, Case{"shorter than its header", {5, 0, 5, 0, 0}},
          Case{"width 0", {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1, 0}}, Case{"height 0", {5, 0, 0, 0, 0, 0}},
          Case{"negative width", {0xFF, 0xFF, 5, 0, 0, 0}}, Case{"negative height", {5, 0, 0x00, 0x80, 0, 0}}})
        EXPECT_FALSE(formats::decodePartImage(c.bytes).has_value()) << c.name;
}

TEST(PartImageFormat, APartialLastRecordIsIgnored) {
    // The header's third word is 9 9 here and has no effect on the result. One whole record
    // follows, then three bytes that are too few for another.
    const std::vector<std::uint8_t> bytes{4, 0, 2, 0, 9, 9, 1, 0, 1, 0, 3, 0, 7, 7, 7};
    const auto image = formats::decodePartImage(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(*image, (formats::PartImage{4, 2, {{1, 1, 3}}}));
}

}  // namespace
}  // namespace veldris::files
