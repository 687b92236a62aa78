// The README's tour of a first drawing, typed as it is written there: the keys at the end of
// each step, one step after another from a fresh start, and what each step must leave. The
// places below follow from those keys (the pen starts at (320, 99)); a tour whose keys change
// changes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// The keys of each step of the README's "A first drawing", in order.
std::vector<std::string> tourSteps() {
    std::ifstream readme(std::string(VELDRIS_SOURCE_DIR) + "/README.md");
    std::vector<std::string> steps;
    bool inTour = false;
    const std::regex keys(R"(^\s+Keys: `([^`]+)`\s*$)");
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0) inTour = line == "## A first drawing";
        std::smatch found;
        if (inTour && std::regex_match(line, found, keys)) steps.push_back(found[1]);
    }
    return steps;
}

constexpr int kStrokeRow = 99, kStrokeLeft = 321, kStrokeRight = 392;
constexpr int kBoxLeft = 244, kBoxTop = 59, kBoxRight = 328, kBoxBottom = 79;
constexpr int kCircleX = 508, kCircleY = 79, kRadius = 40;
constexpr int kTextX = 406, kTextY = 177;
const std::string kText = "Hello";

// A stroke: every pixel from its start to its end lit, the rows above and below dark.
void expectStroke(const platform::ScreenDevice& screen) {
    const int length = kStrokeRight - kStrokeLeft + 1;
    EXPECT_EQ(litPixels(screen, kStrokeLeft, kStrokeRow, kStrokeRight - 3, kStrokeRow), length - 3) << "the stroke";
    EXPECT_EQ(litPixels(screen, kStrokeLeft, kStrokeRow - 3, kStrokeRight - 3, kStrokeRow - 1), 0);
    EXPECT_EQ(litPixels(screen, kStrokeLeft, kStrokeRow + 1, kStrokeRight - 3, kStrokeRow + 3), 0);
}

// A filled box: solid inside its corners, dark around them.
void expectFilledBox(const platform::ScreenDevice& screen) {
    const int area = (kBoxRight - kBoxLeft + 1) * (kBoxBottom - kBoxTop + 1);
    EXPECT_EQ(litPixels(screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom), area) << "the filled box";
    EXPECT_EQ(litPixels(screen, kBoxLeft - 3, kBoxTop - 3, kBoxRight + 3, kBoxTop - 1), 0);
    EXPECT_EQ(litPixels(screen, kBoxLeft - 3, kBoxBottom + 1, kBoxRight + 3, kBoxBottom + 3), 0);
}

// A circle: lit where it crosses its row and column through the centre, dark just outside.
void expectCircle(const platform::ScreenDevice& screen) {
    EXPECT_EQ(screen.getPixel(kCircleX - kRadius, kCircleY), 1) << "the circle's left end";
    EXPECT_EQ(screen.getPixel(kCircleX + kRadius, kCircleY), 1) << "the circle's right end";
    EXPECT_GT(litPixels(screen, kCircleX, 8, kCircleX, kCircleY - 1), 0) << "the circle's top";
    EXPECT_GT(litPixels(screen, kCircleX, kCircleY + 1, kCircleX, 199), 0) << "the circle's bottom";
    EXPECT_EQ(litPixels(screen, kCircleX + kRadius + 1, kCircleY - 2, kCircleX + kRadius + 6, kCircleY + 2), 0);
    EXPECT_EQ(litPixels(screen, kCircleX - kRadius - 6, kCircleY - 2, kCircleX - kRadius - 1, kCircleY + 2), 0);
}

// The inside of the circle, away from the pen marker at its centre: how much of it is lit.
int litInsideCircle(const platform::ScreenDevice& screen) {
    return litPixels(screen, kCircleX - 30, kCircleY - 6, kCircleX - 6, kCircleY + 6) +
           litPixels(screen, kCircleX + 6, kCircleY - 6, kCircleX + 30, kCircleY + 6);
}
constexpr int kInsideArea = 2 * 25 * 13;

// The text as the screen's own font draws it, at the pen.
void expectText(const platform::ScreenDevice& screen) {
    platform::ScreenDevice font;
    font.setScreenMode(2);
    font.locate(1, 1);
    font.printText(kText, false);
    int differing = 0, lit = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 * static_cast<int>(kText.size()); ++x) {
            differing += screen.getPixel(kTextX + x, kTextY + y) != font.getPixel(x, y) ? 1 : 0;
            lit += font.getPixel(x, y) > 0 ? 1 : 0;
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(differing, 0) << "the text \"" << kText << "\" at (" << kTextX << ", " << kTextY << ")";
}

// Every step keeps what the steps before it left.
void expectStep(std::size_t step, const platform::ScreenDevice& screen) {
    if (step == 1) {
        EXPECT_EQ(rowText(screen, 1).rfind("    [Esc]: Menu System", 0), 0u) << rowText(screen, 1);
        EXPECT_LT(litPixels(screen, 0, 8, 639, 199), 25) << "an empty picture but for the pen marker";
    }
    if (step >= 2) expectStroke(screen);
    if (step >= 3) {
        expectFilledBox(screen);
        expectCircle(screen);
    }
    if (step == 3) {
        EXPECT_EQ(litInsideCircle(screen), 0) << "an open circle";
    }
    if (step >= 4) {
        const int inside = litInsideCircle(screen);
        EXPECT_GT(inside, kInsideArea / 10) << "the circle is filled with the tile";
        EXPECT_LT(inside, kInsideArea) << "with a tile, not solid";
    }
    if (step >= 5) expectText(screen);
}

class ReadmeTour : public ProgramTest {};

TEST_F(ReadmeTour, EveryStepLeavesWhatTheReadmeSays) {
    const std::vector<std::string> steps = tourSteps();
    ASSERT_EQ(steps.size(), 6u) << "the README's tour has six steps, each with its keys";
    std::string script;
    for (std::size_t step = 1; step <= steps.size(); ++step) {
        SCOPED_TRACE("after step " + std::to_string(step) + " of the README's tour");
        // A fresh start every time, title screen and all.
        for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(entry);
        script += steps[step - 1];
        const host::HeadlessResult result = run(script, {});
        ASSERT_EQ(result.exitStatus, 0) << result.errorMessage;
        expectStep(step, result.screen);
    }
    // The saved picture holds the whole drawing.
    const std::vector<std::uint8_t> saved = readFile("FIRST.PIK");
    const auto image = formats::decodePictureFile(saved);
    ASSERT_TRUE(image) << "FIRST.PIK is a picture file of " << saved.size() << " bytes";
    platform::ScreenDevice picture;
    picture.setScreenMode(2);
    picture.loadVideoMemory(*image);
    SCOPED_TRACE("the saved FIRST.PIK");
    expectStep(5, picture);
}

// What the README tells a newcomer the program does as the old one did.
TEST_F(ReadmeTour, TheGraphMakerTakesThePictureAndCtrlZBringsItBack) {
    const auto drawing = drawnPicture("d666666");
    EXPECT_EQ(drawnPicture("d666666g1k{Enter}{Esc}"), drawnPicture("")) << "the form left an empty screen";
    EXPECT_EQ(drawnPicture("d666666g1k{Enter}{Esc}{Ctrl+Z}"), drawing);
}

TEST_F(ReadmeTour, SavingWritesOverAFileOfTheSameNameWithoutAsking) {
    run("d666666sfirst{Enter}");
    const auto first = readFile("FIRST.PIK");
    const host::HeadlessResult result = run("d888sfirst{Enter}");
    EXPECT_EQ(rowText(result.screen, 1).rfind("    [Esc]: Menu System", 0), 0u) << "no question waits";
    const auto second = readFile("FIRST.PIK");
    EXPECT_EQ(second.size(), first.size());
    EXPECT_NE(second, first) << "the second drawing replaced the first";
}

}  // namespace
}  // namespace veldris::testing
