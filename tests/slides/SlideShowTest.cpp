// The slide show through the whole program: the list typed or loaded, edited, saved and played
// with the keys, and the user's picture back afterwards.
#include <gtest/gtest.h>

#include "formats/PictureFormat.h"
#include "formats/SlideFormat.h"
#include "slides/PlaySlides.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// The spacing counts, because the bars are compared with the screen column by column.
const std::string kStartMenu = "  Keyboard   Disk file    eXit";
const std::string kSlideMenu = "   Begin      Edit       Delay      Save       eXit";
const std::string kHelpLine = slides::kSlideHelpLine;

// The tests drive the program by typed keys. From the main menu y opens the slide show; there k
// types a list and d loads one from disk. In the slide menu b, e, d, s and x pick the items by
// their capital letter. Runs within one test share a folder, so a file left by one run is seen by
// the next.
class SlideShowTest : public ProgramTest {
protected:
    // Pictures A.PIK, B.PIK and C.PIK, each a box of its own size.
    void SetUp() override {
        // The letter gives the size: 'B' - 'A' + 1 makes B.PIK a box of size 2, so the pictures
        // can be told apart.
        for (const char* name : {"A", "B", "C"}) writeFile(std::string(name) + ".PIK", picture(name[0] - 'A' + 1));
    }

    // Draws on a screen of its own, so the expected bytes do not depend on the program run. The
    // corners are part of the box: size 1 covers 100 to 110, which is 11 pixels each way.
    static std::vector<std::uint8_t> picture(int size) {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.fillBox(100, 50, 100 + 10 * size, 50 + 10 * size, 1);
        return formats::encodePictureFile(screen.dumpVideoMemory());
    }

    // Which of A, B, C the drawing area shows, or '-' for none of them.
    static char shownPicture(const host::HeadlessResult& result) {
        const auto& video = result.screen.videoMemory();
        for (int size = 1; size <= 3; ++size) {
            const auto bytes = picture(size);
            // Each half of the video memory holds every other row: rows 8.. start 4 rows in.
            bool same = true;
            // The 7 skips the bytes that stand before the video memory in a picture file. At 80
            // bytes a row, 320 leaves out the top text row, so a help line over a picture does not
            // spoil the match, and 8000 is the end of the 100 rows in each half.
            for (const std::size_t half : {std::size_t{0}, std::size_t{8192}})
                same = same && std::equal(video.begin() + half + 320, video.begin() + half + 8000,
                                          bytes.begin() + 7 + half + 320);
            if (same) return static_cast<char>('A' + size - 1);
        }
        return '-';
    }

    // The keys must leave the program in the slide menu, because the ones added here choose Save,
    // type the name LIST and exit. An earlier LIST.SLD in the folder is replaced.
    std::string savedList(const std::string& keys) {
        run(keys + "slist{Enter}x");
        const auto bytes = readFile("LIST.SLD");
        return {bytes.begin(), bytes.end()};
    }
};

// A menu bar is shown with its first item highlighted: the rest of the row is compared.
std::string menuRow(const host::HeadlessResult& result) { return rowText(result.screen, 1).substr(11); }
// Drops the same 11 columns as the overload for the screen, so that the two results can be
// compared directly.
std::string menuRow(const std::string& menu) { return menu.substr(11); }

// The file's text for a delay and names, one quoted field a line.
std::string slideText(const std::string& delay, const std::vector<std::string>& names) {
    // The delay is the first line and frame 1 the second. An empty name still gets its line of two
    // quotes, which keeps later names at their frame numbers.
    std::string text = "\"" + delay + "\"\r\n";
    for (const auto& name : names) text += "\"" + name + "\"\r\n";
    return text;
}

TEST_F(SlideShowTest, TheSlideShowAsksForTheWayTheListIsMade) {
    const auto result = run("y");
    EXPECT_EQ(menuRow(result), menuRow(kStartMenu));
}

TEST_F(SlideShowTest, TheListEditorReadsTheNamesBackFromTheScreen) {
    struct Case {
        const char* typed;
        std::vector<std::string> names;  // frames 1..count as saved
    };
    // The form has two columns of 20 frames, so Right from frame 1 lands on frame 21 and the 19
    // frames between are saved empty.
    const std::vector<std::string> frames1and21 = [] {
        std::vector<std::string> names(21);
        names[0] = "PIC1.PIK";
        names[20] = "PIC2.PIK";
        return names;
    }();
    // A field has 12 cells. Enter goes to the left field of the next row, even from the right
    // column: after Tab to frame 21, Enter leads to frame 2. Up in the first row and Left in the
    // left column stay in the field but put the cursor back at its start, so B replaces A.
    const Case cases[] = {
        {"", {}},
        {"PIC1.PIK{Right}PIC2.PIK", frames1and21},
        {"A{Down} B", {"A"}},                 // a leading blank in the last frame: not counted
        {" A{Down}B", {" A", "B"}},           // leading blanks stay
        {"ABCDEFGHIJKLM", {"ABCDEFGHIJKM"}},  // the 13th overwrites the 12th cell
        {"AB{Backspace}C", {"AC"}},
        {"{Backspace}A", {"A"}},
        {"{Down}{Down}X{Up}Y", {"", "Y", "X"}},
        {"A{Enter}B", {"A", "B"}},
        {"{Tab}R{Enter}L", {"", "L", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "R"}},
        {"{Up}A{Left}B", {"B"}},
        {"A B  ", {"A B"}},  // trailing blanks go, inner ones stay
    };
    for (const Case& c : cases) {
        // No delay has been asked for in these runs, so its line is an empty pair of quotes, not
        // the four blanks that the prompt leaves.
        EXPECT_EQ(savedList(std::string("yk") + c.typed + "{Esc}"), slideText("", c.names)) << c.typed;
    }
}

TEST_F(SlideShowTest, DownStopsAtTheTwentiethRow) {
    std::string keys = "yk";
    // Nineteen steps reach the last row. If the cursor wrapped round, 25 steps would put Z in row
    // 6.
    for (int i = 0; i < 25; ++i) keys += "{Down}";
    keys += "Z{Tab}W{Esc}";
    std::vector<std::string> names(40);
    names[19] = "Z";
    // Tab keeps the row, so from frame 20 it goes to frame 40.
    names[39] = "W";
    EXPECT_EQ(savedList(keys), slideText("", names));
}

TEST_F(SlideShowTest, TheFormShowsItsLabelsAndHeading) {
    const auto result = run("ykAB");
    EXPECT_EQ(rowText(result.screen, 1), "Type in screen file names in the display order.  Strike [ESC] when done.");
    // Frame n of the left column stands on screen row n + 2, and its name begins in column 22, the
    // cell whose colours are checked below.
    EXPECT_EQ(rowText(result.screen, 3), "Screen file no.  1   AB            Screen file no.  21");
    EXPECT_EQ(rowText(result.screen, 22), "Screen file no.  20                Screen file no.  40");
    EXPECT_EQ(result.screen.cell(3, 22).fg, 0);
    EXPECT_EQ(result.screen.cell(3, 22).bg, 7) << "the fields are black on white";
}

TEST_F(SlideShowTest, TheDelayPromptKeepsTheNonBlankCharactersInCapitals) {
    struct Case {
        const char* typed;
        const char* delay;
    };
    // The result is four blanks followed by up to four characters. Blanks typed are dropped, so "1
    // 0" becomes 10, and a fifth character replaces the fourth, so 12345 becomes 1235.
    for (const Case& c : {Case{"1 0", "    10"}, Case{"k", "    K"}, Case{"", "    "}, Case{"12345", "    1235"},
                          Case{"5d", "    5D"}, Case{"12{Backspace}", "    1"}}) {
        EXPECT_EQ(savedList(std::string("yk{Esc}d") + c.typed + "{Enter}"), slideText(c.delay, {})) << c.typed;
    }
}

TEST_F(SlideShowTest, TheDelayPromptAlwaysStartsEmpty) {
    const auto shown = run("yk{Esc}d7{Enter}d");
    EXPECT_EQ(rowText(shown.screen, 1), "No. of seconds / K=keyboard / D=Display Status Line:");
    // Enter alone on the second prompt replaces the 7 with blanks; the earlier delay is not kept.
    EXPECT_EQ(savedList("yk{Esc}d7{Enter}d{Enter}"), slideText("    ", {}));
}

TEST_F(SlideShowTest, TheDelayStaysFromOneVisitToTheNext) {
    // The x leaves the slide show after the delay is set, and the second y enters it again without
    // visiting the prompt.
    EXPECT_EQ(savedList("yk{Esc}d3{Enter}xyk{Esc}"), slideText("    3", {}));
}

TEST_F(SlideShowTest, ASavedListLoadsBackWithItsNamesCountAndDelay) {
    // C in frame 22 makes the count 22, so " B" in frame 2 lies inside the list and is saved with
    // its leading blank.
    const std::string saved = savedList("ykA{Down} B{Tab}C{Esc}dk{Enter}");
    // With the first list renamed, it is the only one the chooser can offer, and a LIST.SLD read
    // later must come from the second save.
    std::filesystem::rename(folder() / "LIST.SLD", folder() / "FIRST.SLD");
    // Loaded, shown in the editor unchanged, and saved again under another name.
    const auto editor = run("yd{Enter}e");
    EXPECT_EQ(rowText(editor.screen, 3), "Screen file no.  1   A             Screen file no.  21");
    EXPECT_EQ(rowText(editor.screen, 4), "Screen file no.  2    B            Screen file no.  22 C");
    run("yd{Enter}slist{Enter}x");
    const auto again = readFile("LIST.SLD");
    EXPECT_EQ(std::string(again.begin(), again.end()), saved);
    std::vector<std::string> names(22);
    names[0] = "A";
    names[1] = " B";
    names[21] = "C";  // Tab goes to the right field of the same row
    EXPECT_EQ(saved, slideText("    K", names));
}

TEST_F(SlideShowTest, CtrlKeysTypedIntoTheNamesOrTheDelayAreNotStored) {
    // A Ctrl-Z in the file would end its text for the reader: the list reloads whole.
    EXPECT_EQ(savedList("ykA{chr 26}B{Enter}PIC2{Enter}PIC3{Esc}"), slideText("", {"AB", "PIC2", "PIC3"}));
    // Reading the file with the program's own decoder shows that all three names are reached,
    // which comparing the text alone would not.
    const auto names = formats::decodeSlideFile(readFile("LIST.SLD"));
    ASSERT_TRUE(names);
    EXPECT_EQ(names->list.count, 3);
    // Character 13 acts as Enter and closes the prompt, while character 26 leaves no trace in the
    // delay.
    EXPECT_EQ(savedList("ykA{Down}B{Esc}d{chr 26}{chr 13}"), slideText("    ", {"A", "B"}));
    EXPECT_EQ(savedList("ykA{Down}B{Esc}d2{chr 10}{chr 9}{Enter}"), slideText("    2", {"A", "B"}));
    const auto delayed = formats::decodeSlideFile(readFile("LIST.SLD"));
    ASSERT_TRUE(delayed);
    EXPECT_EQ(delayed->list.count, 2);
    // A name with a double quote, loaded from a file, is saved so that it reads back.
    std::filesystem::remove(folder() / "LIST.SLD");
    // The third line has no quotes around it, so the quote inside belongs to the name; saving
    // turns it into an apostrophe. LIST.SLD was removed first so that Enter in the chooser can
    // only pick this file.
    writeFile("QUOTE.SLD", std::string("\"    K\"\r\n\"A\"\r\nA\"B\r\n\"C\"\r\n"));
    EXPECT_EQ(savedList("yd{Enter}"), slideText("    K", {"A", "A'B", "C"}));
}

TEST_F(SlideShowTest, AnEmptyListSavesTheDelayLineOnlyAndLoadsAsNoFrames) {
    EXPECT_EQ(savedList("yk{Esc}"), slideText("", {}));
    std::filesystem::rename(folder() / "LIST.SLD", folder() / "EMPTY.SLD");
    const auto result = run("yd{Enter}b ");
    EXPECT_EQ(menuRow(result), menuRow(kSlideMenu)) << "no frames: the show ends at its first key";
}

TEST_F(SlideShowTest, SavingAsksForANameOfLettersAndDigits) {
    // The full stop makes the program ask again, and the same run then types a second name.
    // Letters after the eighth are dropped here, unlike in the name fields, where the last cell
    // would be overwritten and give ABCDEFGK.
    run("yk{Esc}sa.b{Enter}abcdefghijk{Enter}x");
    EXPECT_TRUE(fileExists("ABCDEFGH.SLD"));
    const auto asked = run("yk{Esc}sa b{Enter}");
    EXPECT_EQ(rowText(asked.screen, 1), "File name (8 letters, no extension):") << "asked again";
    run("yk{Esc}s{Enter}x");
    run("yk{Esc}s {Enter}x");
    // The one list expected is ABCDEFGH.SLD from the first run. An empty name and a blank one both
    // lead back to the menu, where x exits.
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) lists += entry.path().extension() == ".SLD";
    EXPECT_EQ(lists, 1) << "nothing typed saves nothing";
}

TEST_F(SlideShowTest, KeysStepTheShow) {
    struct Case {
        const char* keys;  // after the key that starts the show
        char shown;        // the picture on the screen, '-' when the show has ended
    };
    // PgUp or 9 goes back and stops at the first frame, Home or 7 goes to the first, End or 1 to
    // the last, and Escape ends the show. Other keys step forward, and a step past the last frame
    // ends it too: two blanks reach C, a third returns to the menu.
    const Case cases[] = {
        {"", 'A'},         {"{PgUp}", 'A'}, {"9", 'A'},     {" ", 'B'},      {"x", 'B'},        {"  ", 'C'},
        {"  {PgUp}", 'B'}, {"  9", 'B'},    {"{End}", 'C'}, {"1", 'C'},      {"  {Home}", 'A'}, {" 7", 'A'},
        {"{Esc}", '-'},    {" {Esc}", '-'}, {"   ", '-'},   {"{End} ", '-'}, {"{F1}", 'B'},
    };
    for (const Case& c : cases) {
        // The blank after b is the key that starts the show, so the keys of the case act from
        // frame A on.
        const auto result = run(std::string("ykA{Down}B{Down}C{Esc}dk{Enter}b ") + c.keys);
        EXPECT_EQ(shownPicture(result), c.shown) << c.keys;
        if (c.shown == '-') {
            EXPECT_EQ(menuRow(result), menuRow(kSlideMenu)) << c.keys;
            EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 0) << c.keys << ": the menu over a cleared screen";
        }
    }
}

TEST_F(SlideShowTest, TheShowStartsWithTheHelpLineAndAnyKey) {
    const auto waiting = run("ykA{Esc}dk{Enter}b");
    EXPECT_EQ(rowText(waiting.screen, 1), kHelpLine);
    // The first key is used up by the start, so Escape does not end the show until a frame is
    // shown.
    const auto started = run("ykA{Esc}dk{Enter}b{Esc}");
    EXPECT_EQ(shownPicture(started), 'A') << "even Escape starts it";
}

TEST_F(SlideShowTest, FramesOneAndTwentyOneMakeTwentyOneFrames) {
    // Frames 2 to 20 have no name but belong to the show. One step from A therefore gives the
    // message, and so does PgUp from frame 21.
    const std::string list = "ykA.PIK{Right}C.PIK{Esc}dk{Enter}b ";
    const auto second = run(list + " ");
    EXPECT_EQ(rowText(second.screen, 1), "No screen file defined for this frame.");
    EXPECT_EQ(shownPicture(run(list + "{End}")), 'C');
    EXPECT_EQ(shownPicture(run(list + "{End}{PgUp}")), '-');
    EXPECT_EQ(rowText(run(list + "{End}{PgUp}").screen, 1), "No screen file defined for this frame.");
}

TEST_F(SlideShowTest, EndShowsTheLastFrameEvenWithoutAFile) {
    // End goes to the last frame counted, not to the last one with a usable picture, so A does not
    // appear instead.
    const auto result = run("ykA{Down}NOFILE{Esc}dk{Enter}b {End}");
    EXPECT_EQ(rowText(result.screen, 1), "NOFILE is not a valid screen file.");
}

TEST_F(SlideShowTest, StatusLineModeWritesTheHelpLineOnPicturesOnly) {
    // Frame 1 is A, frame 2 a missing file, frame 3 empty and frame 4 B. The first d opens the
    // delay prompt and the second is the delay itself.
    const std::string list = "ykA{Down}NOFILE{Down}{Down}B{Esc}dd{Enter}b ";
    const auto picture = run(list);
    EXPECT_EQ(rowText(picture.screen, 1), kHelpLine);
    EXPECT_EQ(litPixels(picture.screen, 100, 50, 110, 60), 11 * 11) << "over the picture";
    EXPECT_EQ(rowText(run(list + " ").screen, 1), "NOFILE is not a valid screen file.");
    EXPECT_EQ(rowText(run(list + "  ").screen, 1), "No screen file defined for this frame.");
    EXPECT_EQ(rowText(run(list + "   ").screen, 1), kHelpLine);
}

TEST_F(SlideShowTest, ADelayWithKAnywhereIsStepped) {
    for (const char* delay : {"k", "5k", "k5"}) {
        // One step after the start key must leave B standing. Were the number used for timing, the
        // show would not stop here to wait for a key.
        const auto result = run(std::string("ykA{Down}B{Esc}d") + delay + "{Enter}b  ");
        EXPECT_EQ(shownPicture(result), 'B') << delay;
    }
}

TEST_F(SlideShowTest, FramesThatAreNoPictureSaySoAndTheShowGoesOn) {
    // The two lengths lie one byte either side of 16391, which is the 7 leading bytes plus two
    // halves of 8192.
    writeFile("SHORT.PIK", std::vector<std::uint8_t>(16390, 0xFF));
    writeFile("LONG.PIK", std::vector<std::uint8_t>(16392, 0xFF));
    std::filesystem::create_directory(folder() / "SUB");
    // This is a good picture in a subfolder, so the name is refused for its path and not because
    // the file is missing. DIR.PIK likewise exists, but as a folder.
    writeFile("SUB/A.PIK", picture(1));
    std::filesystem::create_directory(folder() / "DIR.PIK");
    const char* names[] = {"NOFILE", "SHORT.PIK", "LONG",  "SUB/A.PIK",   "..\\A.PIK",
                           "../A",   "DIR.PIK",   "A.B.C", "TOOLONGNAME", "A*"};
    for (const char* name : names) {
        const auto result = run(std::string("yk") + name + "{Down}B{Esc}dk{Enter}b ");
        EXPECT_EQ(rowText(result.screen, 1), std::string(name) + " is not a valid screen file.") << name;
        EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 0) << name << ": on an empty screen";
        // One more blank than in the run above steps from the refused frame to B.
        EXPECT_EQ(shownPicture(run(std::string("yk") + name + "{Down}B{Esc}dk{Enter}b  ")), 'B')
            << name << ": the show goes on";
    }
    EXPECT_FALSE(fileExists("NOFILE.PIK")) << "testing a name creates nothing";
    EXPECT_FALSE(fileExists("NOFILE"));
}

TEST_F(SlideShowTest, ANameFindsItsPictureWithoutExtensionOrCaseAndWithBlanksAround) {
    for (const char* name : {"a", "A.PIK", "a.pik", " A", "  a.pik"}) {
        EXPECT_EQ(shownPicture(run(std::string("yk") + name + "{Down}B{Esc}dk{Enter}b ")), 'A') << name;
    }
}

TEST_F(SlideShowTest, TheUsersPictureComesBackWhenTheSlideShowEnds) {
    const auto drawn = run("d666");
    // The cases leave from every stage: the first menu, the slide menu, a stepped show ended by
    // Escape or by its last frame, a show without pauses that ends by itself, and the editor
    // opened again. No list is on disk, so in "yd{Esc}" Escape answers the message that no files
    // are available.
    for (const char* keys : {"yx", "y{Esc}", "ykA{Esc}x", "ykA{Esc}dk{Enter}b {Esc}x", "ykA{Esc}dd{Enter}b  x",
                             "ykA{Esc}d{Enter}b x", "yd{Esc}", "ykA{Esc}e{Esc}x"}) {
        const auto result = run(std::string("d666") + keys);
        // The whole video memory is compared, so the top row must come back as well as the
        // drawing.
        EXPECT_EQ(result.screen.videoMemory(), drawn.screen.videoMemory()) << keys;
        EXPECT_EQ(rowText(result.screen, 1), "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Draw")
            << keys;
    }
}

TEST_F(SlideShowTest, ARescueDuringTheSlideShowKeepsTheUsersPicture) {
    const auto drawn = drawnPicture("d666");
    for (const char* keys :
         {"yk{close}{close}", "ykA{Esc}dk{Enter}b {close}{close}", "yk{Esc}d{close}{close}", "y{close}{close}"}) {
        // Without this, a file left by the previous case could pass for the one this case has to
        // write. Removing a file that is not there is no error.
        std::filesystem::remove(folder() / "RESCUE1.PIK");
        const auto result = run(std::string("d666") + keys);
        EXPECT_NE(result.exitStatus, 0) << keys;
        EXPECT_EQ(readFile("RESCUE1.PIK"), drawn) << keys << ": the picture, not the slide show's screen";
    }
}

TEST_F(SlideShowTest, ALoadedListShowsItsMenuOverThePicture) {
    writeFile("SHOW.SLD", slideText("    K", {"A"}));
    const auto result = run("d666yd{Enter}");
    EXPECT_EQ(menuRow(result), menuRow(kSlideMenu));
    // Columns 321 to 356 are 36 pixels. The next check finds the same number in the whole area
    // below the menu, so nothing outside the stroke is lit.
    EXPECT_EQ(litPixels(result.screen, 321, 99, 356, 99), 36) << "the stroke";
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 36) << "and nothing else: the marker is off";
}

TEST_F(SlideShowTest, SlideFilesArePlayedAsFarAsTheyCanBe) {
    struct Case {
        const char* name;
        std::string text;
        std::string keys;      // after the start key
        std::string firstRow;  // row 1 of the frame then shown ("" for a picture)
        char shown;
    };
    std::string many = "\"    K\"\r\n";
    // Only the 45th name is B. End must show A, the 40th, because the names after that are not
    // taken in.
    for (int i = 0; i < 45; ++i) many += "\"" + std::string(i == 44 ? "B" : "A") + "\"\r\n";
    // An empty line between names is a frame without a file, but empty lines at the end are not
    // counted: with B in frame 2, the second step ends the show. "soon" gives no pause, so that
    // show runs through to the menu by itself. Ctrl-Z ends the text, so the A behind it is never a
    // frame.
    const Case cases[] = {
        {"blank lines", "\"    K\"\r\n\r\n\"B\"\r\n\r\n\r\n", "", "No screen file defined for this frame.", '-'},
        {"blank lines then a name", "\"    K\"\r\n\r\n\"B\"\r\n\r\n\r\n", " ", "", 'B'},
        {"blank lines at the end", "\"    K\"\r\n\r\n\"B\"\r\n\r\n\r\n", "  ", "", '-'},
        {"unquoted names", "    K\nB\nC\n", "", "", 'B'},
        {"names with paths", "\"k\"\r\n\"../A.PIK\"\r\n\"C\"\r\n", "", "../A.PIK is not a valid screen file.", '-'},
        {"a delay that is no number", "\"soon\"\r\n\"A\"\r\n\"B\"\r\n", "", "", '-'},
        {"more than 40 names", many, "{End}", "", 'A'},
        {"lower-case delay", "\"    d\"\r\n\"C\"\r\n", "", kHelpLine, 'C'},
        {"binary bytes", std::string("\"k\"\r\n\"\x01\x02\xff\"\r\n\"C\"\r\n"), " ", "", 'C'},
        {"Ctrl-Z at the end", "\"k\"\r\n\"C\"\r\n\x1a\"A\"\r\n", " ", "", '-'},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the chooser has one list to offer.
        writeFile("SHOW.SLD", c.text);
        const auto result = run("yd{Enter}b " + c.keys);
        EXPECT_EQ(shownPicture(result), c.shown) << c.name;
        if (!c.firstRow.empty()) {
            EXPECT_EQ(rowText(result.screen, 1), c.firstRow) << c.name;
        }
        // A '-' alone can also mean a frame with a message. Only when no message is expected does
        // it mean that the slide menu is back.
        if (c.shown == '-' && c.firstRow.empty()) {
            EXPECT_EQ(menuRow(result), menuRow(kSlideMenu)) << c.name << ": the show has ended";
        }
    }
}

TEST_F(SlideShowTest, MoreThanFortyNamesKeepTheFirstForty) {
    std::string many = "\"    K\"\r\n";
    for (int i = 1; i <= 45; ++i) many += "\"N" + std::to_string(i) + "\"\r\n";
    writeFile("SHOW.SLD", many);
    run("yd{Enter}slist{Enter}x");
    const auto saved = readFile("LIST.SLD");
    std::vector<std::string> names;
    // The saved file must hold the delay and N1 to N40, 41 lines in all.
    for (int i = 1; i <= 40; ++i) names.push_back("N" + std::to_string(i));
    EXPECT_EQ(std::string(saved.begin(), saved.end()), slideText("    K", names));
}

TEST_F(SlideShowTest, AnEmptySlideFileIsRefusedAndThePictureComesBack) {
    const auto drawn = run("d666");
    // A file of no bytes at all the chooser does not offer.
    writeFile("EMPTY.SLD", std::string());
    EXPECT_EQ(rowText(run("yd{Enter}").screen, 1),
              "The file you specified does not exist.  Strike any key to continue.");
    // None of these has anything but blanks before its end. A saved empty list differs: it has a
    // quoted delay line and loads as no frames.
    for (const char* text : {"\r\n", "  \r\n\r\n", "\x1a"}) {
        writeFile("EMPTY.SLD", std::string(text));
        const auto message = run("d666yd{Enter}");
        EXPECT_EQ(rowText(message.screen, 1), "This is not a valid slide file.  Strike any key to return to program.")
            << "'" << text << "'";
        // The added blank answers the message, and the program goes back to drawing without
        // passing through the slide menu.
        const auto after = run("d666yd{Enter} ");
        EXPECT_EQ(after.screen.videoMemory(), drawn.screen.videoMemory()) << "no slide menu, the picture back";
    }
}

TEST_F(SlideShowTest, AFileLongerThanAnySlideFileIsRefused) {
    // Forty-one lines of the longest field the old system read fill the file to its largest.
    const std::string line = "\"" + std::string(255, 'N') + "\"\r\n";
    std::string largest;
    // The bound is inclusive because the delay takes a line besides the 40 names. Each line has
    // 255 characters, two quotes and two line-end bytes, so 41 lines of 259 make 10619 bytes.
    for (int i = 0; i <= formats::kMaxSlides; ++i) largest += line;
    ASSERT_EQ(largest.size(), formats::kLargestSlideFile);
    const std::string refused = "This is not a valid slide file.  Strike any key to return to program.";
    writeFile("SHOW.SLD", largest);
    EXPECT_NE(rowText(run("d666yd{Enter}").screen, 1), refused) << "the largest is read";
    // An empty line at the end would not matter in a shorter file, so the refusal here comes from
    // the two extra bytes.
    writeFile("SHOW.SLD", largest + "\r\n");
    EXPECT_EQ(rowText(run("d666yd{Enter}").screen, 1), refused);
}

TEST_F(SlideShowTest, NoSlideFileToChooseEndsTheSlideShow) {
    // The folder holds only the three pictures, so there is no list to offer and any key goes back
    // to the drawing.
    const auto message = run("yd");
    EXPECT_EQ(rowText(message.screen, 1), "No files are available.  Strike any key to continue program.");
    const auto drawn = run("d666");
    const auto after = run("d666yd ");
    EXPECT_EQ(after.screen.videoMemory(), drawn.screen.videoMemory());
}

TEST_F(SlideShowTest, AMacroCanTypeTheListAndStepTheShow) {
    std::vector<std::uint8_t> record(75, 0);
    // The text is split after \x1b because a hex escape takes in every hex digit that follows, and
    // the d of the next keys would become part of it.
    const std::string keys =
        "ykA\x1b"
        "dk\rb  ";  // the list, the delay, the start, one step
    std::copy(keys.begin(), keys.end(), record.begin());
    // The file is four records of 75 bytes, and the keys go into the last. The unused bytes stay
    // zero.
    std::vector<std::uint8_t> file(75 * 4, 0);
    std::copy(record.begin(), record.end(), file.begin() + 75 * 3);  // Alt+R
    writeFile("VELDRIS.MAC", file);
    const auto result = run("{Alt+R}");
    EXPECT_EQ(menuRow(result), menuRow(kSlideMenu)) << "the show ended past its one frame";
}

}  // namespace
}  // namespace veldris::testing
