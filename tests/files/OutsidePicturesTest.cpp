// Files from outside: a PNG or part image named at the start, and files dropped on the window
// (the key script's {drop FILE}), which wait for the main loop and are loaded after a question.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/PartImageFormat.h"
#include "formats/PictureFormat.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PngCodec.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

const std::string kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";
const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

// A picture with fine patterns in the drawing area: a checkerboard and lines one pixel wide.
host::TwoColourImage finePicture() {
    host::TwoColourImage picture(host::kPictureWidth, host::kPictureHeight);
    for (int y = 20; y < 120; ++y)
        for (int x = 40; x < 300; ++x) picture.at(x, y) = (x + y) % 2;
    for (int x = 320; x < 600; x += 2) picture.at(x, 150) = 1;
    return picture;
}

std::vector<std::uint8_t> pictureFile(const host::TwoColourImage& picture) {
    return formats::encodePictureFile(host::videoFromPicture(picture));
}

// The PNG at the screen's own 640 x 200, grey, square pixels: read back pixel for pixel.
std::vector<std::uint8_t> screenPng(const host::TwoColourImage& picture) {
    host::GreyImage grey{picture.width, picture.height, {}};
    for (const std::uint8_t lit : picture.lit) grey.grey.push_back(lit ? 255 : 0);
    return host::encodeGreyPng(grey);
}

const std::vector<std::uint8_t> kBlank = pictureFile(host::TwoColourImage(host::kPictureWidth, host::kPictureHeight));

class OutsidePicturesTest : public ProgramTest {
protected:
    void SetUp() override {
        writeFile("photo.png", screenPng(finePicture()));
        writeFile("broken.png", std::string("not a png at all"));
    }
};

TEST_F(OutsidePicturesTest, ADroppedPngIsAskedAboutThenLoaded) {
    const auto asked = run("{drop photo.png}");
    EXPECT_EQ(rowText(asked.screen, 1), "Load photo.png onto Screen Page 1 ?  [ Y / N ]");
    EXPECT_EQ(drawnPicture("{drop photo.png}y"), pictureFile(finePicture()));
    const auto loaded = run("{drop photo.png}y");
    EXPECT_EQ(rowText(loaded.screen, 1), kStatusLine) << "back at the main loop";
}

TEST_F(OutsidePicturesTest, AnyOtherAnswerLeavesThePageAsItWas) {
    for (const std::string answer : {"n", "{Esc}", " "}) {
        EXPECT_EQ(drawnPicture("{drop photo.png}" + answer), kBlank) << answer;
    }
    EXPECT_EQ(drawnPicture("{drop photo.png}{F3}"), pictureFile(finePicture())) << "F3 is yes";
}

TEST_F(OutsidePicturesTest, AFileThatIsNoPictureIsRefusedAndThePageStays) {
    writeFile("SHORT.PIK", std::string(100, 'x'));
    writeFile("notes.txt", std::string("text"));
    for (const std::string file : {"broken.png", "SHORT.PIK", "notes.txt", "missing.png"}) {
        const auto refused = run("d666{drop " + file + "}y");
        EXPECT_EQ(rowText(refused.screen, 1), kNotAPicture) << file;
        EXPECT_EQ(drawnPicture("d666{drop " + file + "}yx"), drawnPicture("d666")) << file;
    }
}

TEST_F(OutsidePicturesTest, ADropWaitsForTheMainLoopAndNeverBecomesKeys) {
    // Dropped while the file chooser waits: the chooser goes on, Escape leaves it, and only then
    // is the drop asked about.
    const auto inChooser = run("l{drop photo.png}");
    EXPECT_NE(rowText(inChooser.screen, 1).find("Load"), 0u) << "no question inside the chooser";
    const auto after = run("l{drop photo.png}{Esc}");
    EXPECT_EQ(rowText(after.screen, 1), "Load photo.png onto Screen Page 1 ?  [ Y / N ]");
    EXPECT_EQ(drawnPicture("l{drop photo.png}{Esc}y"), pictureFile(finePicture()));
    // Dropped while a box asks for its corners: the box is drawn with the keys as typed.
    EXPECT_EQ(drawnPicture("b{drop broken.png} 666 n{Esc}"), drawnPicture("b 666 n"));
}

TEST_F(OutsidePicturesTest, AFileDroppedWhileOneWaitsIsLeftAlone) {
    EXPECT_EQ(drawnPicture("l{drop photo.png}{drop broken.png}{Esc}y"), pictureFile(finePicture()));
    const auto once = run("l{drop photo.png}{drop broken.png}{Esc}y");
    EXPECT_EQ(rowText(once.screen, 1), kStatusLine) << "one question only";
}

TEST_F(OutsidePicturesTest, TheDropLoadsTheCurrentPageOnlyAndCtrlZTakesItBack) {
    EXPECT_EQ(rowText(run("v2{drop photo.png}").screen, 1), "Load photo.png onto Screen Page 2 ?  [ Y / N ]");
    EXPECT_EQ(drawnPicture("v2{drop photo.png}yv1"), kBlank) << "page 1 is as it was";
    EXPECT_EQ(drawnPicture("v2{drop photo.png}yv3v2"), pictureFile(finePicture())) << "page 2 keeps it";
    EXPECT_EQ(drawnPicture("d666{drop photo.png}y{Ctrl+Z}"), drawnPicture("d666"));
}

TEST_F(OutsidePicturesTest, PictureFilesAndPartImagesOfAnyNameAndFolderDropToo) {
    std::filesystem::create_directory(folder() / "Pictures from the old machine");
    const std::string longName = (folder() / "Pictures from the old machine" / "A house by the river.PIK").string();
    writeFile("Pictures from the old machine/A house by the river.PIK", pictureFile(finePicture()));
    EXPECT_EQ(drawnPicture("{drop " + longName + "}y"), pictureFile(finePicture()));
    const auto asked = run("{drop " + longName + "}");
    EXPECT_EQ(rowText(asked.screen, 1), "Load A house by the river.PIK onto Screen Page 1 ?  [ Y / N ]");

    // A 10 x 4 part image: centred in the drawing area below the status row, at its own pixels.
    formats::PartImage part{10, 4, {{0, 0, 10}, {2, 3, 5}, {8, 3, 20}}};
    writeFile("PART.CGA", formats::encodePartImage(part));
    host::TwoColourImage expected(host::kPictureWidth, host::kPictureHeight);
    const int left = 315, top = 8 + 94;
    for (int x = 0; x < 10; ++x) expected.at(left + x, top) = 1;
    for (int x : {2, 3, 4, 8, 9}) expected.at(left + x, top + 3) = 1;
    EXPECT_EQ(drawnPicture("{drop PART.CGA}y"), pictureFile(expected));
}

TEST_F(OutsidePicturesTest, ALongNameIsShortenedInTheQuestion) {
    const std::string name = "a picture with a name far longer than the status row can show.png";
    writeFile(name, screenPng(finePicture()));
    const auto asked = run("{drop " + name + "}");
    EXPECT_EQ(rowText(asked.screen, 1),
              "Load a picture with a name f...row can show.png onto Screen Page 1 ?  [ Y / N ]");
    EXPECT_LE(rowText(asked.screen, 1).size(), 79u);
}

TEST_F(OutsidePicturesTest, APngNamedAtTheStartOpensOnPageOne) {
    host::HeadlessOptions options = optionsFor("sdrawn{Enter}");
    options.startPicture = "photo.png";
    const auto opened = host::runHeadless(options);
    EXPECT_EQ(opened.exitStatus, 0);
    EXPECT_EQ(readFile("DRAWN.PIK"), pictureFile(finePicture()));

    // Made two-colour as convert makes it: a threshold above every grey lights nothing.
    options.outsideChoice = {.threshold = 255, .dither = false};
    host::runHeadless(options);
    EXPECT_EQ(readFile("DRAWN.PIK"), kBlank);

    options = optionsFor("");
    options.startPicture = "broken.png";
    EXPECT_EQ(rowText(host::runHeadless(options).screen, 1), kNotAPicture);
}

}  // namespace
}  // namespace veldris::testing
