// The chain of graph menus run through the headless program.
#include <gtest/gtest.h>

#include "tests/graph/GraphTestSupport.h"

namespace veldris::testing {
namespace {

// Types keys into headless runs of the program and checks the menu row, the picture and the files
// that result. Each run starts afresh, so a key string spells out the whole path: g for the graph
// menu, 1 or 2 for the axes, then k for typed data or d for a file, and after that the keys of the
// chart menu. The test's folder lasts from run to run, which lets one run load what another saved.
// Data in memory last just within a run, so tests about leftovers put both steps into one key
// string.
const std::string kStatus = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";
const std::string kGraphMenu = "   2 axes     1 axis      eXit";
const std::string kDataMenu = " Keyboard   Disk file     eXit";
const std::string kOneAxisCharts = " Vert. bar  Hor. bar   Pie chart  Line plot  Save data  Edit data    eXit";
const std::string kTwoAxisCharts = " Vert. bar  Hor. bar    3-d bar   Line plot  Save data  Edit data    eXit";
const std::string kNotAGraphFile = "This is not a valid graph file.  Strike any key to return to program.";

// The menu shown in the status row, past its first item (which the highlight covers).
std::string menuShown(const host::HeadlessResult& result) { return rowText(result.screen, 1).substr(11); }

class GraphMenusTest : public GraphTest {};

TEST_F(GraphMenusTest, EachMenuShowsItsItems) {
    struct Case {
        const char* keys;
        const std::string& menu;
    };
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    // With typed data, the one-axis path gives a count, leaves the form with Esc and accepts an
    // empty title with Enter. The two-axis path gives two counts and needs three Escs, for the X
    // labels, the Y labels and the values.
    for (const Case& c :
         {Case{"g", kGraphMenu}, Case{"G", kGraphMenu}, Case{"g1", kDataMenu}, Case{"g2", kDataMenu},
          Case{"g1d{Enter}", kOneAxisCharts}, Case{"g2d{Enter}", kTwoAxisCharts},
          Case{"g1k1{Enter}{Esc}{Enter}", kOneAxisCharts},
          Case{"g2k1{Enter}1{Enter}{Esc}{Esc}{Esc}{Enter}", kTwoAxisCharts}, Case{"{Esc}g", kGraphMenu}})
        EXPECT_EQ(menuShown(run(c.keys)), c.menu.substr(11)) << c.keys;
}

TEST_F(GraphMenusTest, EscapeOrExitLeavesEachMenuAndTheGraphMakerLeavesThePictureAsItWas) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    // A stroke is drawn first, so that there is a picture to lose. This run is what the later ones
    // are compared with.
    const auto drawn = run("d666m");
    // Each open menu takes one key to leave. The chart menu returns straight to the graph menu and
    // not to the data menu, so "g1d{Enter}xx" needs two exits and not three.
    for (const char* keys : {"gx", "g{Esc}", "g1xx", "g1{Esc}{Esc}", "g2xx", "g1d{Enter}xx", "g1d{Enter}{Esc}{Esc}"}) {
        const auto result = run(std::string("d666m") + keys);
        EXPECT_EQ(rowText(result.screen, 1), kStatus) << keys;
        EXPECT_EQ(result.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory())
            << "the picture and the marker as before: " << keys;
    }
}

TEST_F(GraphMenusTest, TheChartItemsDrawTheirChartsUnderTheMenu) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    struct Case {
        std::string keys;
        const std::string& menu;
        std::size_t titleBox;  // where the box's left side stands in text row 3 (from 0)
    };
    // The title box is centred, so its left side depends on the title's length: "Sales" is four
    // characters longer than "T", and its box starts two columns further left, at 36 instead of
    // 38.
    for (const Case& c : {Case{"g1d{Enter}v", kOneAxisCharts, 36}, Case{"g1d{Enter}h", kOneAxisCharts, 36},
                          Case{"g1d{Enter}p", kOneAxisCharts, 36}, Case{"g1d{Enter}l", kOneAxisCharts, 36},
                          Case{"g2d{Enter}v", kTwoAxisCharts, 38}, Case{"g2d{Enter}h", kTwoAxisCharts, 38},
                          Case{"g2d{Enter}3", kTwoAxisCharts, 38}, Case{"g2d{Enter}l", kTwoAxisCharts, 38}}) {
        const auto result = run("d666" + c.keys);
        EXPECT_EQ(menuShown(result), c.menu.substr(11)) << c.keys << ": the chart menu again";
        // Character BA is the double upright line of the PC character set, here the box's left
        // side.
        EXPECT_EQ(rowText(result.screen, 3).find("\xBA "), c.titleBox) << c.keys << ": the title box";
        // The count starts at y 32, below the title's text row, so the menu and the title cannot
        // make up the 300 pixels by themselves.
        EXPECT_GT(litPixels(result.screen, 0, 32, 639, 199), 300) << c.keys;
        // The 5 x 5 pixels at the pen's starting place are compared with the same chart drawn
        // without a stroke before it. They need not be dark, since the chart may have drawn there
        // itself.
        EXPECT_EQ(litPixels(result.screen, 318, 97, 322, 101), litPixels(run(c.keys).screen, 318, 97, 322, 101))
            << c.keys << ": the screen is cleared for the chart, the stroke is gone";
    }
}

TEST_F(GraphMenusTest, TooManyLabelsShowTheMessageUntilAKeyThenTheChartMenu) {
    // Nine X labels and three Y labels need 9 x 3 = 27 values. With fewer the file would be
    // refused as truncated and the chart menu never reached.
    std::vector<std::string> lines{"\"Wide\"", "9,3"};
    for (int x = 1; x <= 9; ++x) lines.push_back("\"x" + std::to_string(x) + "\"");
    for (int y = 1; y <= 3; ++y) lines.push_back("\"y" + std::to_string(y) + "\"");
    for (int v = 1; v <= 27; ++v) lines.push_back(std::to_string(v));
    writeFile("WIDE.3AX", fileLines(lines));
    // The reference run stops at the chart menu, before any chart is chosen.
    const auto before = run("d666g2d{Enter}");
    for (const char* letter : {"v", "h", "l"}) {
        const auto waiting = run(std::string("d666g2d{Enter}") + letter);
        EXPECT_EQ(rowText(waiting.screen, 1), "Two many variables for this graph type.   Strike any key to exit.")
            << letter;
        // Any key answers the message; "q" is used because it would choose nothing if it reached
        // the menu.
        const auto after = run(std::string("d666g2d{Enter}") + letter + "q");
        EXPECT_EQ(menuShown(after), kTwoAxisCharts.substr(11)) << letter;
        EXPECT_EQ(after.screen.dumpVideoMemory(), before.screen.dumpVideoMemory())
            << letter << ": nothing else changed";
    }
}

TEST_F(GraphMenusTest, AChartStaysAsThePictureWhenTheGraphMakerIsLeft) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    const auto chart = run("g1d{Enter}v");
    const auto left = run("g1d{Enter}vx{Esc}");
    EXPECT_EQ(rowText(left.screen, 1), kStatus);
    // Only the pen marker (5 x 5 at the pen's corner 318, 97) lies on the chart now.
    int outside = 0, inside = 0;
    // Rows 0 to 7 are left out because they hold the menu in one run and the status line in the
    // other.
    for (int y = 8; y < 200; ++y)
        for (int x = 0; x < 640; ++x) {
            if (chart.screen.getPixel(x, y) == left.screen.getPixel(x, y)) continue;
            (x >= 318 && x <= 322 && y >= 97 && y <= 101 ? inside : outside)++;
        }
    EXPECT_EQ(outside, 0);
    // The marker must really be there; otherwise two equal pictures would pass without showing
    // that the graph maker was left.
    EXPECT_GT(inside, 0);
}

TEST_F(GraphMenusTest, AfterTheDataTheUserIsBackInTheGraphMenu) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    // The paths give up or finish at different depths: no count, a second count of 0, Esc in the
    // chooser, and an exit from the chart menu. In "g2dq" there is no 3AX file, and "q" answers
    // the chooser's message.
    for (const char* keys :
         {"g1k{Enter}", "g1d{Enter}x", "g1k1{Enter}{Esc}{Enter}x", "g2k3{Enter}0{Enter}", "g1x", "g1d{Esc}", "g2dq"}) {
        const auto result = run(keys);
        EXPECT_EQ(result.screen.screenMode(), 2) << keys;
        EXPECT_EQ(menuShown(result), kGraphMenu.substr(11)) << keys;
    }
}

TEST_F(GraphMenusTest, ACancelledLoadSkipsTheChartMenuAndTheNextLoadWorks) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    EXPECT_EQ(menuShown(run("g1d{Esc}")), kGraphMenu.substr(11));
    // The cancelled load ends in the graph menu, so the second try starts with "1" and no "g". An
    // abort mark left over from the first try would keep the chart menu away.
    EXPECT_EQ(menuShown(run("g1d{Esc}1d{Enter}")), kOneAxisCharts.substr(11));
    // Tab goes from the list to a typed name, and "q" answers the message about it.
    EXPECT_EQ(menuShown(run("g1d{Tab}nothere{Enter}q")), kGraphMenu.substr(11)) << "a name of no file";
}

TEST_F(GraphMenusTest, NoFileOfTheKindIsReportedByTheChooser) {
    const auto result = run("g2d");
    EXPECT_EQ(rowText(result.screen, 1), "No files are available.  Strike any key to continue program.");
    EXPECT_EQ(menuShown(run("g2dq")), kGraphMenu.substr(11));
}

TEST_F(GraphMenusTest, OneAxisDataShowNoTraceOfEarlierTwoAxisData) {
    // Every field gets some content (both labels, the value and the title), and the last "x"
    // returns to the graph menu, where the next keys go on in the same run.
    const std::string twoAxis = "g2k1{Enter}1{Enter}X{Esc}Y{Esc}5{Esc}Old title{Enter}x";
    EXPECT_EQ(fileText("OUT.2AX"), "(no file)");
    // The one-axis form is left untouched, so the saved file must hold an empty title, an empty
    // label and 0. An "X", a 5 or "Old title" in it would come from the earlier table.
    run(twoAxis + "1k1{Enter}{Esc}{Enter}sout{Enter}");
    EXPECT_EQ(fileText("OUT.2AX"), fileLines({"\"\"", "\"\",0"}));
    // The same the other way round: one-axis data first, then an untouched 1 x 1 table.
    run("g1k1{Enter}L{Tab}5{Esc}Old{Enter}x2k1{Enter}1{Enter}{Esc}{Esc}{Esc}{Enter}sout{Enter}");
    EXPECT_EQ(fileText("OUT.3AX"), fileLines({"\"\"", "1,1", "\"\"", "\"\"", "0"}));
}

TEST_F(GraphMenusTest, AFileWithATitleOnlyOrZeroCountsLeadsToTheChartMenu) {
    // A title with no items and a table with zero counts are valid graph files, unlike a count
    // above 20 or a label without its value.
    writeFile("EMPTY.2AX", fileLines({"\"Only a title\""}));
    writeFile("EMPTY.3AX", fileLines({"\"T\"", "0,0"}));
    EXPECT_EQ(menuShown(run("g1d{Enter}")), kOneAxisCharts.substr(11));
    EXPECT_EQ(menuShown(run("g2d{Enter}")), kTwoAxisCharts.substr(11));
    EXPECT_EQ(menuShown(run("g1d{Enter}e")), kOneAxisCharts.substr(11)) << "no Edit menu without items";
    EXPECT_EQ(loadedOneAxis(""), fileLines({"\"Only a title\""}));
}

TEST_F(GraphMenusTest, AFileThatIsNotAGraphFileIsRefusedWithAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case breaks one rule of the format. 1E+39 is a proper number but lies above the single
    // precision limit of about 3.4E+38, and the truncated table promises 2 x 3 = 6 values and
    // gives two.
    const std::vector<Case> cases{
        {"A.2AX", fileLines({"\"t\"", "\"North\""})},                      // a label without its value
        {"A.2AX", fileLines({"\"t\"", "\"North\",twelve"})},               // a value that is no number
        {"A.2AX", fileLines({"\"t\"", "\"North\",1E+39"})},                // a value too large
        {"A.2AX", std::string("\"t\"\r\n\x01\x02\x03\x04,\x05\r\n", 13)},  // binary bytes
        {"A.2AX", std::string(70 * 1024, 'x')},                            // far too large
        {"A.3AX", fileLines({"\"t\"", "2,3", "\"a\"", "\"b\"", "\"A\"", "\"B\"", "\"C\"", "1", "2"})},  // truncated
        {"A.3AX", fileLines({"\"t\"", "21,1"})},  // a count above 20
    };
    for (const Case& c : cases) {
        // Both names are removed first, so the case's own file is the one that Enter takes in the
        // chooser.
        for (const char* old : {"A.2AX", "A.3AX"}) std::filesystem::remove(folder() / old);
        writeFile(c.name, c.bytes);
        // The file's ending counts one more than the menu does: 2AX files belong to item 1 and 3AX
        // files to item 2.
        const std::string axes = std::string(c.name).ends_with("2AX") ? "1" : "2";
        const auto shown = run("g" + axes + "d{Enter}");
        EXPECT_EQ(rowText(shown.screen, 1), kNotAGraphFile) << ::testing::PrintToString(c.bytes.substr(0, 40));
        EXPECT_EQ(menuShown(run("g" + axes + "d{Enter}q")), kGraphMenu.substr(11)) << "no chart menu";
    }
}

TEST_F(GraphMenusTest, LinesAfterTheLastTwoAxisValueAreNotRead) {
    const std::string table = fileLines({"\"t\"", "1,2", "\"x\"", "\"y\"", "\"z\"", "5", "6"});
    // The counts 1,2 promise two values, so reading ends after the 6. The lines added are another
    // number, a text and a quote that is never closed, none of which may get the file refused or
    // reach the saved copy.
    writeFile("IN.3AX", table + fileLines({"7", "\"a note\"", "\"open"}));
    EXPECT_EQ(loadedTwoAxis(""), table);
}

TEST_F(GraphMenusTest, ANameTypedInTheChooserLeavesThePictureAsItWas) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    writeFile("BROKEN.2AX", fileLines({"\"t\"", "\"North\""}));
    const auto drawn = run("d666m");
    // The last keys show how far each path got. "zx" answers a message and leaves the graph menu,
    // a single "x" had no message to answer, and "xx" leaves the chart menu and then the graph
    // menu.
    for (const char* keys : {
             "g1d{Tab}NOSUCH.2AX{Enter}zx",  // no such file
             "g2d{Tab}NOSUCH.3AX{Enter}zx",
             "g1d{Tab}{Enter}x",  // nothing typed
             "g1d{Tab}{Esc}x",
             "g2d{Tab}SALES.2AX{Enter}x",    // not of the kind asked for
             "g1d{Tab}BROKEN.2AX{Enter}zx",  // refused
             "g1d{Tab}SALES.2AX{Enter}xx",   // loaded, and no chart drawn
             "g2d{Tab}TABLE.3AX{Enter}xx",
         }) {
        const auto result = run(std::string("d666m") + keys);
        EXPECT_EQ(rowText(result.screen, 1), kStatus) << keys;
        EXPECT_EQ(result.screen.dumpVideoMemory(), drawn.screen.dumpVideoMemory())
            << "the picture and the marker as before: " << keys;
    }
    // Character 26 is Ctrl+Z. One undo must give the empty picture, so the chooser may not have
    // stored a step of its own on top of the stroke.
    EXPECT_EQ(drawnPicture("d666mg1d{Tab}NOSUCH.2AX{Enter}zx{chr 26}"), drawnPicture(""))
        << "the stroke is the step Ctrl+Z takes back";
}

TEST_F(GraphMenusTest, TheFileExamplesAreWrittenByteForByte) {
    // Tab goes from a label to its value, Enter to the next item, and Esc ends the form and asks
    // for the title. In the file, texts stand in quotes, numbers do not, and each line ends in CR
    // LF.
    EXPECT_EQ(typedOneAxis("2{Enter}North{Tab}12.5{Enter}South{Tab}-3{Esc}Sales{Enter}"),
              "\"Sales\"\r\n\"North\",12.5\r\n\"South\",-3\r\n");
    // The values are typed and written one X label at a time, so 1990 owns .5, 1 and 1.5. A
    // fraction below 1 is written without a leading zero.
    const std::string table = typedTwoAxis(
        "2{Enter}3{Enter}1990{Enter}1991{Esc}A{Enter}B{Enter}C{Esc}.5{Tab}1{Tab}1.5{Enter}2{Tab}2.5{Tab}-3{Esc}Table{"
        "Enter}");
    EXPECT_EQ(
        table,
        "\"Table\"\r\n2,3\r\n\"1990\"\r\n\"1991\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n.5\r\n1\r\n1.5\r\n2\r\n2.5\r\n-3\r\n");
}

TEST_F(GraphMenusTest, ASavedFileLoadsBackTheSameData) {
    // These are values a round trip could spoil: a negative fraction with no leading zero, seven
    // digits that must stay exact, and a title with spaces at both ends.
    const std::string one = typedOneAxis(
        "3{Enter}North{Tab}12.5{Enter}South{Tab}-.5{Enter}East{Tab}1234567{Esc} Sales 1990 {Enter}");
    // Renamed, the first save becomes the input, and the name OUT is free for the next save.
    std::filesystem::rename(folder() / "OUT.2AX", folder() / "IN.2AX");
    EXPECT_EQ(loadedOneAxis(""), one);
    // "ee" opens Edit all; the form is left and the title accepted without a change, so the form
    // must hand back exactly what it was given.
    EXPECT_EQ(loadedOneAxis("ee{Esc}{Enter}"), one) << "and through the form again";
    const std::string two = typedTwoAxis(
        "2{Enter}2{Enter}a{Enter}b{Esc}c{Enter}d{Esc}.5{Tab}-.5{Enter}1E-05{Tab}7{Esc}T{Enter}");
    std::filesystem::rename(folder() / "OUT.3AX", folder() / "IN.3AX");
    EXPECT_EQ(loadedTwoAxis(""), two);
    EXPECT_EQ(loadedTwoAxis("ee{Esc}{Esc}{Esc}{Enter}"), two);
}

TEST_F(GraphMenusTest, TheSaversAskForANameInTheirOwnWords) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    // The two prompts differ in capitals and spelling, and each must match to the letter.
    EXPECT_EQ(rowText(run("g1d{Enter}s").screen, 1), "File Name (8 Letters, No Extention):");
    EXPECT_EQ(rowText(run("g2d{Enter}s").screen, 1), "File name (8 letters, no extension):");
    EXPECT_EQ(menuShown(run("g1d{Enter}s{Enter}")), kOneAxisCharts.substr(11)) << "no name, no file";
    // The name is cut to eight characters, and the file gets it in capitals.
    run("g1d{Enter}sabcdefghijkl{Enter}");
    EXPECT_EQ(fileText("ABCDEFGH.2AX"), fileLines({"\"Sales\"", "\"North\",12.5"}));
    EXPECT_EQ(rowText(run("g1d{Enter}sa.b{Enter}").screen, 1), "File Name (8 Letters, No Extention):") << "asked again";
    // A name with a dot is not cut at the dot, so no file named after the part before it may
    // appear.
    EXPECT_FALSE(fileExists("A.2AX"));
}

TEST_F(GraphMenusTest, AFailedSaveIsReportedAndTheChartMenuGoesOn) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    // A folder standing under the file's name makes the save fail for any user, without a change
    // of permissions.
    std::filesystem::create_directory(folder() / "OUT.2AX");
    const auto failed = run("g1d{Enter}sOUT{Enter}");
    const std::string message = rowText(failed.screen, 1);
    EXPECT_EQ(message.substr(0, 22), "Cannot write OUT.2AX: ");
    // The middle of the message is the system's reason, so just its start and its end are fixed.
    EXPECT_TRUE(message.ends_with(".  Strike a key...")) << message;
    EXPECT_EQ(menuShown(run("g1d{Enter}sOUT{Enter}q")), kOneAxisCharts.substr(11));
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "OUT.2AX"));
}

TEST_F(GraphMenusTest, EditAllPutsThePictureBackAndTypedEntryStartsOnAnEmptyScreen) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    const auto picture = run("d666g1d{Enter}");
    // With an empty picture the comparisons below would pass even if the form had wiped the
    // screen.
    ASSERT_GT(litPixels(picture.screen, 0, 8, 639, 199), 0);
    for (const char* keys : {"d666g1d{Enter}ee{Esc}{Enter}", "d666g2d{Enter}ee{Esc}{Esc}{Esc}{Enter}"}) {
        const auto edited = run(keys);
        // The comparison starts at y 8 because the top text row belongs to the menus.
        EXPECT_EQ(edited.screen.getBlock(0, 8, 639, 199), picture.screen.getBlock(0, 8, 639, 199)) << keys;
    }
    std::filesystem::remove(folder() / "TABLE.3AX");
    // No X labels means no rows, although there are two Y labels. TABLE.3AX had to go first, so
    // that Enter takes this file.
    writeFile("EMPTY.3AX", fileLines({"\"T\"", "0,2", "\"a\"", "\"b\""}));
    const auto empty = run("d666g2d{Enter}ee");
    EXPECT_EQ(empty.screen.getBlock(0, 8, 639, 199), picture.screen.getBlock(0, 8, 639, 199))
        << "a table with no rows opens no form and leaves the picture";
    // Typed entry is the opposite of Edit all: the stroke must be gone, and nothing may be lit
    // below the menu row.
    const auto typed = run("d666g1k1{Enter}{Esc}{Enter}");
    EXPECT_EQ(litPixels(typed.screen, 0, 8, 639, 199), 0);
}

}  // namespace
}  // namespace veldris::testing
