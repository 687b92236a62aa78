// Import through the whole program: a part-image file chosen, a rectangle picked, and the file's
// runs drawn into it at its size.
#include "files/ImportCommand.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/PartImageFormat.h"
#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

using formats::PartImage;
using Paint = std::function<void(platform::ScreenDevice&)>;

const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

class ImportCommandTest : public ProgramTest {
protected:
    // Keys that load a picture painted by `paint`; the pen stays at (320, 99) in Move mode.
    std::string loaded(const Paint& paint) {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        paint(screen);
        writeFile("FIXTURE.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
        return "l{Enter}";
    }
    void partFile(const std::vector<std::uint8_t>& bytes) { writeFile("PART.CGA", bytes); }
    // The screen of `picture` with the pen moved by `moves`, as the import must leave it.
    platform::VideoImage shown(const Paint& picture, const std::string& moves) {
        return run(loaded(picture) + moves).screen.dumpVideoMemory();
    }
};

struct ImportCase {
    const char* name;
    Paint background;
    PartImage file;
    const char* picks;  // the keys after the file is chosen: both corners
    const char* moves;  // the pen moves alone that bring the pen where the picks leave it
    Paint expected;     // the background with the imported pixels
};

void PrintTo(const ImportCase& c, std::ostream* out) { *out << c.name; }

class ImportCasesTest : public ImportCommandTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportCasesTest, DrawsTheFileIntoTheRectangle) {
    const ImportCase& c = GetParam();
    partFile(formats::encodePartImage(c.file));
    const auto imported = run(loaded(c.background) + "i{Enter}" + c.picks).screen.dumpVideoMemory();
    EXPECT_EQ(imported, shown(c.expected, c.moves));
}

const Paint kNothing = [](platform::ScreenDevice&) {};
const Paint kAllLit = [](platform::ScreenDevice& s) { s.fillBox(0, 8, 639, 199, 1); };

INSTANTIATE_TEST_SUITE_P(
    Sizes, ImportCasesTest,
    ::testing::Values(
        // The rectangle (320, 99)-(332, 104) is 13 x 6, the file's own size.
        ImportCase{"SameSize",
                   kNothing,
                   {13, 6, {{0, 0, 13}, {2, 3, 5}, {12, 5, 13}}},
                   " 62 ",
                   "62",
                   [](platform::ScreenDevice& s) {
                       s.drawLine(320, 99, 332, 99, 1);
                       s.drawLine(322, 102, 324, 102, 1);
                       s.setPixel(332, 104, 1);
                   }},
        ImportCase{"CornersReversed",
                   kNothing,
                   {13, 6, {{0, 0, 13}, {2, 3, 5}}},
                   "62 48 ",
                   "",
                   [](platform::ScreenDevice& s) {
                       s.drawLine(320, 99, 332, 99, 1);
                       s.drawLine(322, 102, 324, 102, 1);
                   }},
        // (320, 99)-(345, 110) is 26 x 12: every run a band two rows high and twice as long.
        ImportCase{"DoubleSize",
                   kNothing,
                   {13, 6, {{0, 0, 3}, {5, 2, 6}, {12, 5, 13}}},
                   " 66{Right}22{Down} ",
                   "66{Right}22{Down}",
                   [](platform::ScreenDevice& s) {
                       s.fillBox(320, 99, 325, 100, 1);
                       s.fillBox(330, 103, 331, 104, 1);
                       s.fillBox(344, 109, 345, 110, 1);
                   }},
        // Twelve stored rows into six: rows 0 and 1 meet on the first row (0.5 rounds to 0),
        // row 3 lands on 1.5 -> 2, and row 11 on 5.5 -> 6, just below the rectangle.
        ImportCase{"HalfHeight",
                   kNothing,
                   {13, 12, {{0, 0, 2}, {0, 1, 4}, {3, 3, 5}, {6, 11, 7}}},
                   " 62 ",
                   "62",
                   [](platform::ScreenDevice& s) {
                       s.drawLine(320, 99, 323, 99, 1);
                       s.drawLine(323, 101, 324, 101, 1);
                   }},
        ImportCase{"HeaderOnlyClearsTheRectangle",
                   kAllLit,
                   {13, 6, {}},
                   " 62 ",
                   "62",
                   [](platform::ScreenDevice& s) {
                       s.fillBox(0, 8, 639, 199, 1);
                       s.fillBox(320, 99, 332, 104, 0);
                   }},
        // Runs reaching out on every side draw only inside; the picture around stays lit.
        ImportCase{"NothingOutsideTheRectangle",
                   kAllLit,
                   {13, 6, {{-100, 0, 1000}, {5, -1, 8}, {5, 6, 8}, {-50, 2, -10}, {20, 3, 30}, {0, 4, 32767}}},
                   " 62 ",
                   "62",
                   [](platform::ScreenDevice& s) {
                       s.fillBox(0, 8, 639, 199, 1);
                       s.fillBox(320, 100, 332, 102, 0);
                       s.drawLine(320, 104, 332, 104, 0);
                   }},
        ImportCase{"ShrunkAcross",
                   kNothing,
                   {26, 6, {{0, 0, 26}, {4, 2, 8}}},
                   " 62 ",
                   "62",
                   [](platform::ScreenDevice& s) {
                       // 26 columns into 13: x 0 .. 12; x 2 .. 3.
                       s.drawLine(320, 99, 332, 99, 1);
                       s.drawLine(322, 101, 323, 101, 1);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportCommandTest, AFileWithoutAPictureLeavesThePictureAsItWas) {
    const Paint background = [](platform::ScreenDevice& s) { s.fillBox(300, 90, 350, 110, 1); };
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 5, 0},
          std::vector<std::uint8_t>{13, 0, 0xFF, 0xFF, 0, 0}, std::vector<std::uint8_t>{13, 0, 6, 0},
          std::vector<std::uint8_t>{13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}}) {
        partFile(bytes);
        EXPECT_EQ(run(loaded(background) + "i{Enter} 62 ").screen.dumpVideoMemory(), shown(background, "62"))
            << bytes.size() << " bytes";
    }
}

TEST_F(ImportCommandTest, AFileLongerThanAnyPartImageIsRefusedUnreadAndThePictureStays) {
    const Paint background = [](platform::ScreenDevice& s) { s.fillBox(300, 90, 350, 110, 1); };
    // The whole screen's runs, and a record more: no part image holds that many.
    formats::PartImage most{640, 200, {}};
    for (int row = 0; row < 200; ++row)
        for (int x = 0; x < 640; x += 2) most.runs.push_back({x, row, x + 1});
    std::vector<std::uint8_t> bytes = formats::encodePartImage(most);
    ASSERT_EQ(bytes.size(), formats::kLargestPartImageFile);
    partFile(bytes);
    EXPECT_EQ(rowText(run(loaded(background) + "i{Enter} 62 ").screen, 1), kStatusLine) << "the largest is read";
    bytes.resize(bytes.size() + 6, 0);
    partFile(bytes);
    const auto refused = run(loaded(background) + "i{Enter} 62 ");
    EXPECT_EQ(rowText(refused.screen, 1),
              "The file is too long for a part image.  Strike any key to return to program.");
    const auto after = run(loaded(background) + "i{Enter} 62  ");
    EXPECT_EQ(after.screen.dumpVideoMemory(), shown(background, "62")) << "the rectangle is left as it was";
}

TEST_F(ImportCommandTest, NothingChosenOrEscapeAtACornerLeavesThePicture) {
    const Paint background = [](platform::ScreenDevice& s) { s.fillBox(300, 90, 350, 110, 1); };
    // No part-image file at all: the chooser's message, answered with a key.
    EXPECT_EQ(run(loaded(background) + "ix").screen.dumpVideoMemory(), shown(background, ""));
    partFile(formats::encodePartImage({13, 6, {{0, 0, 13}}}));
    for (const char* keys : {"i{Esc}", "i{Enter}{Esc}", "i{Enter} 6{Esc}"}) {
        const auto result = run(loaded(background) + keys);
        const std::string moves = std::string(keys) == "i{Enter} 6{Esc}" ? "6" : "";
        EXPECT_EQ(result.screen.dumpVideoMemory(), shown(background, moves)) << keys;
        EXPECT_EQ(rowText(result.screen, 1), kStatusLine) << keys;
    }
}

TEST_F(ImportCommandTest, ThePromptsAndTheModeAfterwards) {
    partFile(formats::encodePartImage({13, 6, {}}));
    EXPECT_EQ(rowText(run("di{Enter}").screen, 1), "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("di{Enter} ").screen, 1), "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
    EXPECT_EQ(rowText(run("di{Enter} 62 ").screen, 1), kStatusLine) << "Move, and the label says so";
}

TEST(ImportCall, TheCommandEndsWithTheChooserNameAndBothFlagsCleared) {
    TempFolder folder;
    {
        std::FILE* f = std::fopen("PART.CGA", "wb");
        const auto bytes = formats::encodePartImage({13, 6, {{0, 0, 13}}});
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    struct Case {
        std::vector<std::string> keys;
    };
    for (const Case& c : {Case{{"\r", " ", "6", "2", " "}}, Case{{"\x1b"}}, Case{{"\r", "\x1b"}}}) {
        TestMachine machine;
        machine.type(c.keys);
        files::importCommand(machine.state());
        EXPECT_EQ(machine.state().chooserFileName, "") << c.keys.size();
        EXPECT_EQ(machine.state().errorFlag, 0) << c.keys.size();
        EXPECT_EQ(machine.state().graph.graphAbort, 0) << c.keys.size();
        EXPECT_FALSE(machine.state().pictureHeld) << c.keys.size();
        EXPECT_TRUE(machine.state().pen.markerShown) << c.keys.size();
    }
}

}  // namespace
}  // namespace veldris::testing
