// The program binary as a user starts it from the shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RunBinary.h"

#ifdef VELDRIS_BINARY

namespace veldris::host {
namespace {

using Outcome = testing::BinaryOutcome;
using testing::runBinary;

using MainTest = testing::ProgramTest;

TEST_F(MainTest, VersionAndHelp) {
    const Outcome version = runBinary("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "VELDRIS 4.2\n");
    const Outcome help = runBinary("--help");
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the usage line.
    EXPECT_EQ(help.output.rfind("usage: veldris", 0), 0u);
}

TEST_F(MainTest, UnknownOptionGivesUsageAndStatusTwo) {
    const Outcome outcome = runBinary("--frobnicate");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("unknown option --frobnicate"), std::string::npos);
    EXPECT_NE(outcome.output.find("usage: veldris"), std::string::npos);
}

TEST_F(MainTest, KeyScriptFromStandardInputRunsHeadless) {
    // The arguments pass through a shell, so the redirection works. /dev/null ends at once, which
    // makes an empty script: the program must then finish by itself with status 0.
    const Outcome outcome = runBinary("--no-title --keys - --printer out.prn < /dev/null");
    EXPECT_EQ(outcome.status, 0);
    // The single quotes keep the braces and the space together as one word for the shell.
    const Outcome text = runBinary("--no-title --keys-text '{text screen.txt}'");
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(fileExists("screen.txt"));
}

TEST_F(MainTest, WithoutADisplayTheWindowSaysSoInsteadOfHidingAway) {
    // The second argument goes in front of the program in the shell command. The display variables
    // are removed, and SDL_VIDEODRIVER too, since it could name a driver that needs no display.
    // With neither --headless nor keys given, the program has to try for a window.
    const Outcome outcome = runBinary("--no-title", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("no display to open a window on"), std::string::npos) << outcome.output;
}

TEST_F(MainTest, KeyScriptErrorGoesToStandardError) {
    const Outcome outcome = runBinary("--keys-text 'a{Foo}'");
    EXPECT_EQ(outcome.status, 2);
    // Columns count from 1 and point at the opening brace: the letter a is column 1, {Foo} starts
    // at column 2.
    EXPECT_NE(outcome.output.find("key script: unknown key name {Foo} at line 1, column 2"), std::string::npos);
}

TEST_F(MainTest, TheReadmeExampleDrawsSavesAndWritesAPicture) {
    std::ifstream readme(std::string(VELDRIS_SOURCE_DIR) + "/README.md");
    std::string line, example;
    const std::string program = "    build/app/veldris ";
    // Each match overwrites the one before, so the last headless example in the README is the one
    // run. It must be indented by exactly four spaces to be found.
    while (std::getline(readme, line))
        if (line.rfind(program, 0) == 0 && line.find("--headless") != std::string::npos) example = line;
    ASSERT_FALSE(example.empty()) << "the README shows a headless example";
    // Cuts off the indent and the program's path, leaving the arguments for the binary under test.
    const Outcome outcome = runBinary(example.substr(program.size()));
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const auto picture = readFile("STROKE.PIK");
    // 7 bytes of header and 16384 bytes of video memory make 16391. The loop below starts at 7 so
    // that header bits are not counted as drawing.
    ASSERT_EQ(picture.size(), 16391u);
    int lit = 0;
    for (std::size_t i = 7; i < picture.size(); ++i) lit += __builtin_popcount(picture[i]);
    EXPECT_GT(lit, 0) << "the stroke was saved";
    EXPECT_TRUE(fileExists("stroke.png"));
}

TEST_F(MainTest, APictureNamedOnTheCommandLineOpensInItsFolder) {
    std::filesystem::create_directory(folder() / "art");
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(100, 50, 120, 70, 1);
    const auto picture = formats::encodePictureFile(screen.dumpVideoMemory());
    writeFile("art/HOUSE.PIK", picture);
    writeFile("art/BAD.PIK", std::string("no picture"));

    // The file was written as HOUSE.PIK but is asked for in lower case, so the name has to be
    // found whatever its case. The script's shown.pik lands in art, while shot.png stays in the
    // starting folder.
    const Outcome opened = runBinary("art/house.pik --no-title --keys-text '{pik shown.pik}x' --screenshot shot.png");
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_TRUE(fileExists("shot.png")) << "paths given on the command line keep their meaning";
    const auto shown = readFile("art/shown.pik");
    ASSERT_EQ(shown.size(), picture.size()) << "the program worked in the picture's folder";
    platform::ScreenDevice seen;
    seen.setScreenMode(2);
    seen.loadVideoMemory(std::span(shown).subspan(7));
    // Both corners belong to the box: columns 100 to 120 and rows 50 to 70 are 21 each, 441 pixels
    // in all.
    EXPECT_EQ(testing::litPixels(seen, 100, 50, 120, 70), 21 * 21) << "the picture is on page 1";

    // A damaged picture is no usage error: the program starts in the picture's folder, shows the
    // message on the first screen line and ends with status 0.
    const Outcome refused = runBinary("art/bad.pik --no-title --keys-text '{text screen.txt}x'");
    EXPECT_EQ(refused.status, 0);
    std::ifstream text(folder() / "art" / "screen.txt");
    std::string first;
    std::getline(text, first);
    EXPECT_EQ(first.rfind("This is not a valid picture file.", 0), 0u) << first;

    const Outcome twice = runBinary("a.pik b.pik");
    EXPECT_EQ(twice.status, 2);
}

// How the desktop entry starts the program: in VELDRIS of the pictures folder, made on the first
// start, or in the folder of the picture it opens.
TEST_F(MainTest, TheOwnFolderIsMadeInThePicturesFolderAndWorkedIn) {
    std::filesystem::create_directory(folder() / "home");
    // Without the XDG variables the pictures folder follows from HOME, which points into the
    // test's folder, so the real one of whoever runs the tests is left alone.
    const std::string home = "env -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR HOME='" + (folder() / "home").string() + "'";
    // In the script the first s is the save command and stroke the name typed for it; the file
    // appears in capitals with .PIK added.
    const Outcome first = runBinary("--own-folder --no-title --keys-text 'd6666sstroke{Enter}' --screenshot shot.png",
                                    home);
    EXPECT_EQ(first.status, 0) << first.output;
    const std::filesystem::path own = folder() / "home" / "Pictures" / "VELDRIS";
    EXPECT_EQ(readFile("home/Pictures/VELDRIS/STROKE.PIK").size(), 16391u) << "the picture is saved there";
    EXPECT_TRUE(std::filesystem::exists(own / "VELDRIS.PAT"));
    EXPECT_FALSE(fileExists("STROKE.PIK"));
    EXPECT_FALSE(fileExists("VELDRIS.PAT")) << "nothing is left where the program was started";
    EXPECT_TRUE(fileExists("shot.png")) << "paths given on the command line keep their meaning";

    const Outcome again = runBinary("--own-folder --no-title --keys-text '{pik shown.pik}'", home);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(readFile("home/Pictures/VELDRIS/shown.pik").size(), 16391u) << "the next start works there again";

    std::filesystem::create_directory(folder() / "art");
    // Only the folder matters in this step, so the content is plain zeros and nothing about the
    // shown picture is checked.
    writeFile("art/HOUSE.PIK", std::vector<std::uint8_t>(16391, 0));
    // Removed so that the check for own below can tell whether this start made it. The last step
    // also relies on it: a plain file can take the name Pictures only while no folder has it.
    std::filesystem::remove_all(folder() / "home" / "Pictures");
    const Outcome picture = runBinary("--own-folder art/HOUSE.PIK --no-title --keys-text '{pik shown.pik}'", home);
    EXPECT_EQ(picture.status, 0) << picture.output;
    EXPECT_TRUE(fileExists("art/shown.pik")) << "a picture opens in its own folder";
    EXPECT_FALSE(std::filesystem::exists(own)) << "and no folder of its own is made then";

    // A pictures folder that cannot be made: said, and the program works where it was started.
    writeFile("home/Pictures", std::string("a file"));
    // With a file in the place of Pictures no folder can be made below it. That costs a message
    // but not the run: the status is 0 and the drawing is saved in the starting folder.
    const Outcome refused = runBinary("--own-folder --no-title --keys-text 'sstill{Enter}'", home);
    EXPECT_EQ(refused.status, 0) << refused.output;
    EXPECT_NE(refused.output.find("cannot work in the folder"), std::string::npos) << refused.output;
    EXPECT_TRUE(fileExists("STILL.PIK"));
}

TEST_F(MainTest, APngNamedOnTheCommandLineOpensConvertedInItsFolder) {
    std::filesystem::create_directory(folder() / "art");
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(100, 50, 120, 70, 1);
    writeFile("art/HOUSE.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
    // The PNG comes from the program's own convert, so opening it and saving it again has to give
    // back HOUSE.PIK byte for byte.
    ASSERT_EQ(runBinary("convert art/HOUSE.PIK 'art/House by the river.png'").status, 0);

    const Outcome opened = runBinary("'art/House by the river.png' --no-title --keys-text 'sshown{Enter}'");
    EXPECT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(readFile("art/SHOWN.PIK"), readFile("art/HOUSE.PIK")) << "on page 1, in the PNG's folder";
    // Two colours as convert makes them: nothing is above the threshold 255.
    ASSERT_EQ(runBinary("'art/House by the river.png' --threshold 255 --no-title --keys-text 'sdark{Enter}'").status,
              0);
    // A screen with nothing drawn on it is the expected picture when no pixel passes the
    // threshold.
    platform::ScreenDevice blank;
    blank.setScreenMode(2);
    EXPECT_EQ(readFile("art/DARK.PIK"), formats::encodePictureFile(blank.dumpVideoMemory()));
}

TEST_F(MainTest, AFirstWordThatIsNoPictureAndNoVerbIsAUsageError) {
    const Outcome mistyped = runBinary("convrt a.png b.pik");
    EXPECT_EQ(mistyped.status, 2);
    // The parser's message gets the program's name in front, and the usage text is printed along
    // with it.
    EXPECT_NE(mistyped.output.find("veldris: convrt is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, "
                                   "print-preview); did you mean convert?"),
              std::string::npos)
        << mistyped.output;
    EXPECT_NE(mistyped.output.find("usage: veldris"), std::string::npos);
}

TEST_F(MainTest, APictureOfALongNameOpensAndIsNamedByItsAlias) {
    std::filesystem::create_directory(folder() / "art");
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.fillBox(100, 50, 120, 70, 1);
    // Ten letters are more than the eight of an 8.3 name, so the alias keeps the first six and
    // adds ~1.
    writeFile("art/LONGNAMEXY.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));

    const Outcome opened = runBinary("art/LONGNAMEXY.PIK --no-title --keys-text '{text screen.txt}{title title.txt}x'");
    EXPECT_EQ(opened.status, 0) << opened.output;
    std::ifstream text(folder() / "art" / "screen.txt");
    std::string first;
    std::getline(text, first);
    // The menu line at the top shows that the picture was accepted; a refused one would have its
    // message there.
    EXPECT_EQ(first.rfind("    [Esc]: Menu System", 0), 0u) << first;
    std::ifstream title(folder() / "art" / "title.txt");
    std::getline(title, first);
    EXPECT_EQ(first, "LONGNA~1.PIK \u2014 VELDRIS");
}

}  // namespace
}  // namespace veldris::host

#endif
