/*
 * Drives the whole program with scripted keystrokes and checks what saving and loading pictures
 * leaves on disk and on the screen. A test hands a key string to run, then compares the final
 * screen or the files in the fixture's folder with expected bytes, text or pixel counts. Pictures
 * to be loaded are mostly painted on a separate screen device and encoded to file form, so loading
 * can be tested without a save first. Files stay in the folder between the runs of one test, so a
 * later run sees what an earlier step wrote.
 */
#include <gtest/gtest.h>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

const std::string kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";

class PictureFilesTest : public ProgramTest {
protected:
    // A picture with a filled box whose corner says which one it is.
    std::vector<std::uint8_t> picture(int size) {
        // Both corners of the box are lit, so size 20 gives 21 * 21 = 441 pixels and size 10 gives
        // 121.
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.fillBox(100, 50, 100 + size, 50 + size, 1);
        return formats::encodePictureFile(screen.dumpVideoMemory());
    }
};

TEST_F(PictureFilesTest, ASavedPictureHasABlankStatusRowAndNoMarker) {
    const auto result = run("d666shouse{Enter}");
    const auto bytes = readFile("HOUSE.PIK");
    // A 7-byte header and two halves of 8192 bytes: 7 + 16384 = 16391.
    ASSERT_EQ(bytes.size(), 16391u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<std::uint8_t>{0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}));
    // Rows 0-7 are the first four rows of each half.
    for (int half : {0, 8192})
        for (int offset = 0; offset < 4 * 80; ++offset) ASSERT_EQ(bytes[7 + half + offset], 0);
    // The picture without the marker, byte for byte: the scenario save_picture.
    EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Draw");
}

TEST_F(PictureFilesTest, ASavedPictureLoadsBackTheSameDrawingArea) {
    // Saved, blanked, the pen jumped away, then the picture came back under the marker's new place.
    const auto reloaded = run("d666shouse{Enter}ny&l{Enter}");
    EXPECT_EQ(reloaded.screen.dumpVideoMemory(), run("d666&").screen.dumpVideoMemory());
}

TEST_F(PictureFilesTest, OnlyLettersAndDigitsMakeAName) {
    struct Case {
        const char* typed;
        const char* file;
    };
    // A refused name is asked for again with an empty field, so the second name in the same key
    // string is the one that gets saved.
    for (const Case& c : {Case{"a b{Enter}ok1{Enter}", "OK1.PIK"}, Case{"a.b{Enter}ok2{Enter}", "OK2.PIK"},
                          Case{"a-b{Enter}a_b{Enter}ok3{Enter}", "OK3.PIK"}, Case{"12345{Enter}", "12345.PIK"},
                          Case{"abcdefghijkl{Enter}", "ABCDEFGH.PIK"}, Case{"../x{Enter}ok4{Enter}", "OK4.PIK"}}) {
        run(std::string("s") + c.typed);
        EXPECT_TRUE(fileExists(c.file)) << c.typed;
    }
    const auto asked = run("sa b{Enter}");
    EXPECT_EQ(rowText(asked.screen, 1), "Screen Page  1  File Name:") << "asked again without a message";
    EXPECT_FALSE(fileExists("A.PIK"));
}

TEST_F(PictureFilesTest, NothingTypedSavesNothing) {
    // A lone space counts as nothing typed and ends the command, whereas "a b" is asked for again.
    for (const char* typed : {"{Enter}", " {Enter}"}) {
        const auto result = run(std::string("s") + typed);
        EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move");
    }
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        pictures += entry.path().extension() == ".PIK";
    EXPECT_EQ(pictures, 0);
}

TEST_F(PictureFilesTest, ThePromptNamesThePage) {
    const auto result = run("v2s");
    EXPECT_EQ(rowText(result.screen, 1), "Screen Page  2  File Name:");
}

TEST_F(PictureFilesTest, SavingOverAPictureReplacesItWhole) {
    // The old file is 3 bytes long, so appending to it would give 16394 instead of 16391.
    writeFile("HOUSE.PIK", std::string("old"));
    run("d6shouse{Enter}");
    EXPECT_EQ(readFile("HOUSE.PIK").size(), 16391u);
}

TEST_F(PictureFilesTest, AnyHeaderLoadsButOnlyTheRightLength) {
    auto bytes = picture(20);
    // Spoils the 7 header bytes and keeps the length, which must be enough for the picture to
    // load.
    std::fill(bytes.begin(), bytes.begin() + 7, 0x11);
    writeFile("ODD.PIK", bytes);
    const auto loaded = run("l{Enter}");
    EXPECT_EQ(litPixels(loaded.screen, 100, 50, 120, 70), 21 * 21);

    for (int delta : {-1, 1}) {
        auto wrong = picture(20);
        wrong.resize(wrong.size() + static_cast<std::size_t>(delta), 0);
        writeFile("ODD.PIK", wrong);
        const auto refused = run("d666l{Enter}");
        EXPECT_EQ(rowText(refused.screen, 1), kNotAPicture) << delta;
        // The extra x is the key struck to dismiss the message; after it the drawing, marker and
        // status row must match a run that loaded nothing.
        const auto restored = run("d666l{Enter}x");
        EXPECT_EQ(restored.screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory()) << delta;
    }
}

TEST_F(PictureFilesTest, ALoadedPictureKeepsThePenWhereItWas) {
    writeFile("BOX.PIK", picture(10));
    const auto result = run("6l{Enter}");
    EXPECT_EQ(litPixels(result.screen, 100, 50, 110, 60), 121);
    EXPECT_EQ(result.screen.getPixel(332, 99), 1) << "the marker's centre at the moved pen";
    // The box's 121 pixels and the marker's 9 are all that is lit below the status row; they don't
    // overlap, as the box ends at x = 110 and the pen is at 332.
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 121 + 9);
}

TEST_F(PictureFilesTest, ALongTypedNameStaysInTheStatusRow) {
    const std::string name(70, 'a');
    const auto typing = run("s" + name);
    // The prompt with its trailing space takes 27 of the 80 columns, so 53 of the 70 typed letters
    // show.
    EXPECT_EQ(rowText(typing.screen, 1), "Screen Page  1  File Name: " + name.substr(0, 80 - 27));
    EXPECT_EQ(litPixels(typing.screen, 0, 8, 639, 199), 0)
        << "nothing of the name below the status row (the save took the marker off)";
    run("s" + name + "{Enter}");
    EXPECT_EQ(readFile("AAAAAAAA.PIK"), drawnPicture("")) << "the name is not part of the saved picture";
}

}  // namespace
}  // namespace veldris::testing
