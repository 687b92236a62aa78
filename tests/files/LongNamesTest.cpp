// Pictures with names longer than 8.3: opened from the command line and the chooser, saved back
// under their aliases; and the reason a picture that does not load gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// Stands on the first text row until a key is struck; the tests that expect it also read the
// second row, where the particular reason is given.
const std::string kNotAPicture = "This is not a valid picture file.  Strike any key to return to program.";

class LongNamesTest : public ProgramTest {
protected:
    // A picture with a filled box whose size says which one it is.
    static std::vector<std::uint8_t> picture(int size) {
        // The corners are inclusive, so size 7 lights x 100 to 106 on row 50 alone: exactly seven
        // pixels.
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.fillBox(100, 50, 100 + size - 1, 50, 1);
        return formats::encodePictureFile(screen.dumpVideoMemory());
    }
    // Counts the lit pixels of row 50 from x 0 to 300, which gives back the size passed to
    // `picture`. Pictures used in one test need different sizes, and a size above 201 would run
    // past the counted stretch.
    static int shownPicture(const platform::ScreenDevice& screen) { return litPixels(screen, 0, 50, 300, 50); }

    // The start picture is given as a bare file name, so the process must stand in the test folder
    // before the program runs.
    host::HeadlessResult runOpening(const std::string& hostName, const std::string& script) {
        std::filesystem::current_path(folder());
        host::HeadlessOptions options = optionsFor(script);
        options.startPicture = hostName;
        return host::runHeadless(options);
    }

    // Leaves out the pattern file, which the program writes by itself into a new folder. A set is
    // compared because directory iteration has no fixed order.
    std::set<std::string> pictureFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            if (entry.path().filename() != "VELDRIS.PAT") names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(LongNamesTest, APictureOfALongNameOpensFromTheCommandLine) {
    writeFile("LONGNAMEXY.PIK", picture(7));
    const auto opened = runOpening("LONGNAMEXY.PIK", "");
    EXPECT_EQ(shownPicture(opened.screen), 7);
    // `rfind` with position 0 is a prefix test: the row begins as the status line does, so no
    // refusal is waiting there.
    EXPECT_EQ(rowText(opened.screen, 1).rfind("    [Esc]: Menu System", 0), 0u) << rowText(opened.screen, 1);
    EXPECT_EQ(opened.windowTitle, "LONGNA~1.PIK \u2014 VELDRIS");
}

TEST_F(LongNamesTest, SavingUnderTheAliasWritesBackToTheSameFile) {
    // The same picture and stroke under a short name, for comparison.
    writeFile("HOUSE.PIK", picture(7));
    runOpening("HOUSE.PIK", "d666sexpected{Enter}");
    const auto expected = readFile("EXPECTED.PIK");
    // Stops here if the reference save did not give a whole picture, since the later comparison
    // would otherwise prove nothing.
    ASSERT_EQ(expected.size(), 16391u);
    // Both short-named files must go before the second half, which checks the exact set of
    // pictures in the folder.
    std::filesystem::remove(folder() / "HOUSE.PIK");
    std::filesystem::remove(folder() / "EXPECTED.PIK");

    // Both names begin with the same six characters, so only the number tells their aliases apart.
    // The garden is written second and still takes ~1.
    writeFile("photo-of-house.pik", picture(7));
    writeFile("photo-of-garden.pik", picture(9));
    // photo-of-garden.pik comes first in name order: the house is PHOTO-~2.
    const auto saved = runOpening("photo-of-house.pik", "d666sphoto-~2{Enter}");
    EXPECT_EQ(saved.windowTitle, "PHOTO-~2.PIK \u2014 VELDRIS") << "saved, so no longer marked";
    EXPECT_EQ(readFile("photo-of-house.pik"), expected) << "the loaded picture and the stroke";
    EXPECT_EQ(pictureFiles(), (std::set<std::string>{"photo-of-garden.pik", "photo-of-house.pik"}))
        << "no file of the alias's name";
    // A save that resolved the alias to the wrong file would have overwritten this one.
    EXPECT_EQ(readFile("photo-of-garden.pik"), picture(9));
}

TEST_F(LongNamesTest, TheChooserOpensTheFileOfTheChosenAlias) {
    writeFile("photo-of-house.pik", picture(7));
    writeFile("photo-of-garden.pik", picture(9));
    writeFile("HOUSE.PIK", picture(3));
    // HOUSE.PIK, PHOTO-~1.PIK (the garden), PHOTO-~2.PIK (the house).
    EXPECT_EQ(shownPicture(run("l{Enter}").screen), 3);
    EXPECT_EQ(shownPicture(run("l{Right}{Enter}").screen), 9);
    const auto house = run("l{Right}{Right}{Enter}");
    EXPECT_EQ(shownPicture(house.screen), 7);
    EXPECT_EQ(house.windowTitle, "PHOTO-~2.PIK \u2014 VELDRIS");
    EXPECT_EQ(shownPicture(run("l{Tab}photo-~2.pik{Enter}").screen), 7) << "a typed alias opens it as well";
}

TEST_F(LongNamesTest, ASlideListNamesALongNamedPictureByItsAlias) {
    // With no other name sharing its beginning, the house is ~1 here, not ~2 as in the tests with
    // two photos.
    writeFile("photo-of-house.pik", picture(7));
    EXPECT_EQ(shownPicture(run("ykphoto-~1{Esc}dk{Enter}b{Esc}").screen), 7);
}

TEST_F(LongNamesTest, AFolderOfALongNameIsNotListedAndNothingIsOpened) {
    // The folder's name ends like a picture's, so a listing that went by the ending alone would
    // offer it.
    std::filesystem::create_directory(folder() / "photos-of-2024.pik");
    const auto listed = run("l");
    EXPECT_EQ(rowText(listed.screen, 1).rfind("No files are available.", 0), 0u) << rowText(listed.screen, 1);
}

struct Refusal {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<std::uint8_t> pictureOfLength(std::size_t length) {
    // Starts from a valid blank picture, so the beginning stays right and only the length is
    // wrong: 12000 cuts the end off, 16392 adds one zero byte.
    auto bytes = formats::encodePictureFile(platform::VideoImage{});
    bytes.resize(length, 0);
    return bytes;
}

std::vector<std::uint8_t> textBytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(LongNamesTest, ALoadThatFailsSaysWhyBelowTheMessageAndPutsThePictureBack) {
    const std::vector<Refusal> refusals = {
        {"cut short", pictureOfLength(12000), "The file is 12000 bytes long; a picture file is 16391 bytes long."},
        {"too long", pictureOfLength(16392), "The file is 16392 bytes long; a picture file is 16391 bytes long."},
        {"a text", textBytes("Hello, world"), "The file is 12 bytes long and does not begin as a picture file does."},
        {"a PNG", textBytes("\x89PNG\r\n\x1a\n and more"), "The file is a PNG image, not a picture file."},
    };
    for (const Refusal& refusal : refusals) {
        writeFile("ODD.PIK", refusal.bytes);
        // The script ends at the message so that both rows can be read; the second run adds a key
        // to answer it. The stroke drawn first gives the page something to lose.
        const auto refused = run("d666l{Enter}");
        EXPECT_EQ(rowText(refused.screen, 1), kNotAPicture) << refusal.what;
        EXPECT_EQ(rowText(refused.screen, 2), refusal.reason) << refusal.what;
        const auto after = run("d666l{Enter}x");
        // Compares the whole screen, so the two message rows must be restored along with the
        // stroke.
        EXPECT_EQ(after.screen.dumpVideoMemory(), run("d666").screen.dumpVideoMemory()) << refusal.what;
        EXPECT_EQ(after.windowTitle, "* \u2014 VELDRIS") << refusal.what << ": the page keeps no name";
    }
}

TEST_F(LongNamesTest, APictureThatCannotBeReadAtTheStartSaysSo) {
    std::filesystem::create_directory(folder() / "FOLDER.PIK");
    struct Case {
        const char* hostName;
        const char* reason;
    };
    // A missing long name, a missing short name, and a name that exists but belongs to a folder.
    for (const Case& c : {Case{"gone-for-good.pik", "The file cannot be read: not found."},
                          Case{"GONE.PIK", "The file cannot be read: not found."},
                          Case{"FOLDER.PIK", "The file cannot be read: a folder is in the way."}}) {
        const auto refused = runOpening(c.hostName, "");
        EXPECT_EQ(rowText(refused.screen, 1), kNotAPicture) << c.hostName;
        EXPECT_EQ(rowText(refused.screen, 2), c.reason) << c.hostName;
        const auto after = runOpening(c.hostName, "x");
        // Counting starts at y 8, just below the first text row, so it takes in the second: nine
        // pixels also means the reason has been wiped.
        EXPECT_EQ(litPixels(after.screen, 0, 8, 639, 199), 9) << c.hostName << ": only the pen marker is left";
        EXPECT_EQ(after.windowTitle, "VELDRIS") << c.hostName;
    }
}

}  // namespace
}  // namespace veldris::testing
