// The mouse as a second pen, through the headless runner's mouse directives (which the window
// feeds from SDL's events the same way) and the mapping of window pointers onto the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "draw/PickPenPoint.h"
#include "formats/PictureFormat.h"
#include "host/keys/MouseTranslator.h"
#include "platform/Keyboard.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

using Kind = platform::MouseEvent::Kind;

struct Segment {
    int x1, y1, x2, y2;
};

// The picture file of a blank picture with these lines drawn on it, as drawnPicture saves one.
std::vector<std::uint8_t> pictureOfLines(const std::vector<Segment>& lines) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    for (const Segment& line : lines) screen.drawLine(line.x1, line.y1, line.x2, line.y2, 1);
    return formats::encodePictureFile(screen.dumpVideoMemory());
}

using MouseTest = ProgramTest;

TEST_F(MouseTest, ADragDrawsTheStraightLineThePointerMovedAlongFromThePixelPressed) {
    struct Case {
        const char* what;
        const char* drag;  // after a press at (100, 50)
        std::vector<Segment> lines;
    };
    for (const Case& c : {
             Case{"right", "{mouse 140 50}", {{100, 50, 140, 50}}},
             Case{"shallow, down and right", "{mouse 140 60}", {{100, 50, 140, 60}}},
             Case{"steep, down and left", "{mouse 90 90}", {{100, 50, 90, 90}}},
             Case{"up and left", "{mouse 70 40}", {{100, 50, 70, 40}}},
             Case{"in two moves", "{mouse 110 50}{mouse 110 60}", {{100, 50, 110, 50}, {110, 50, 110, 60}}},
             Case{"across the picture's edge", "{mouse 700 50}", {{100, 50, 637, 50}}},
             Case{"no move: a click leaves a dot", "", {{100, 50, 100, 50}}},
         }) {
        EXPECT_EQ(drawnPicture(std::string("d{mouse 100 50}{press}") + c.drag + "{release}"), pictureOfLines(c.lines))
            << c.what;
    }
    EXPECT_EQ(drawnPicture("d666e{mouse 345 99}{press}{mouse 360 99}{release}"), drawnPicture("d66"))
        << "in Erase mode a drag erases";
    EXPECT_EQ(drawnPicture("d{mouse 100 50}{mouse 140 50}"), drawnPicture("")) << "no button, no stroke";
    EXPECT_EQ(drawnPicture("m{mouse 100 50}{press}{mouse 140 50}{release}"), drawnPicture(""))
        << "in Move mode the pen only moves";
    EXPECT_EQ(drawnPicture("d{mouse 100 3}{press}{mouse 140 50}{release}"), drawnPicture(""))
        << "a stroke begun on the status row draws nothing";
}

TEST_F(MouseTest, AClickJumpsThePenAndOutsideTheDrawingAreaNothingHappens) {
    struct Case {
        const char* clicks;
        int penX, penY;  // the marker's top-left corner afterwards
    };
    for (const Case& c :
         {Case{"{mouse 0 8}{press}{release}", 0, 8}, Case{"{mouse 639 8}{press}{release}", 635, 8},
          Case{"{mouse 0 199}{press}{release}", 0, 195}, Case{"{mouse 639 199}{press}{release}", 635, 195},
          Case{"{mouse 200 100}{press}{release}", 198, 98}, Case{"{mouse 200 3}{press}{release}", 318, 97},
          Case{"{mouse -4 100}{press}{release}", 318, 97}, Case{"{mouse 200 100}{press right}", 318, 97}}) {
        const auto result = run(std::string("m") + c.clicks);
        EXPECT_EQ(result.screen.getPixel(c.penX + 2, c.penY + 2), 1) << c.clicks << ": the marker's centre";
        EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 9) << c.clicks << ": a jump leaves no trace";
    }
}

TEST_F(MouseTest, EachStrokeIsOneStepOfTheHistory) {
    const std::string first = "d{mouse 100 50}{press}{mouse 140 60}{release}";
    const std::string second = "{mouse 200 50}{press}{mouse 200 90}{release}";
    const std::string third = "{mouse 300 150}{press}{release}";
    const std::string undo = "{chr 26}";
    EXPECT_EQ(drawnPicture(first + second + third + undo), drawnPicture(first + second));
    EXPECT_EQ(drawnPicture(first + second + third + undo + undo), drawnPicture(first));
    EXPECT_EQ(drawnPicture("d666" + second + undo), drawnPicture("d666")) << "a press ends the run of pen keys";
    EXPECT_EQ(drawnPicture(first + "666" + undo), drawnPicture(first)) << "a release ends the stroke";
}

// Clicks, a drag and the right button, all over the drawing area.
const std::string kMouseGestures =
    "{mouse 300 100}{press}{release}{mouse 200 60}{press}{mouse 201 61}{mouse 260 150}{release}"
    "{press right}{mouse 320 101}";

// The screen and every file a run leaves, to compare two runs by.
struct Outcome {
    platform::VideoImage video;
    std::map<std::string, std::vector<std::uint8_t>> files;
    bool operator==(const Outcome&) const = default;
};

class MouseReachTest : public ProgramTest {
protected:
    // Runs `keys` in a folder holding only the pictures A.PIK, B.PIK and C.PIK and a list of
    // one-axis data.
    Outcome outcome(const std::string& keys) {
        for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(entry);
        for (int size = 1; size <= 3; ++size) {
            platform::ScreenDevice screen;
            screen.setScreenMode(2);
            screen.fillBox(100, 50, 100 + 10 * size, 50 + 10 * size, 1);
            writeFile(std::string(1, static_cast<char>('A' + size - 1)) + ".PIK",
                      formats::encodePictureFile(screen.dumpVideoMemory()));
        }
        writeFile("SALES.2AX", std::string("\"Sales\"\r\n\"North\",12.5\r\n"));
        Outcome result{run(keys).screen.dumpVideoMemory(), {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            result.files[entry.path().filename().string()] = readFile(entry.path().filename().string());
        return result;
    }
};

TEST_F(MouseReachTest, WhereTheMouseMeansNothingItChangesNothing) {
    // Each script with the gestures where a '|' stands, and without them.
    for (const std::string script : {
             "[q{Enter}abc{Home}|{Esc}",                                                  // the macro editor
             "[q{Enter}ab|{Esc}{Alt+Q}",                                                  // ... and its macro played
             "t|hello|{Enter}|x|{Esc}",                                                   // typing text
             "{Esc}|{Right}|{Esc}",                                                       // the menu bar
             "/|f|{Esc}",                                                                 // the menu tree
             "h|",                                                                        // the help page
             "l|{Right}|{Enter}",                                                         // the chooser's list
             "l{Tab}|B|.PIK|{Enter}",                                                     // a name typed in the chooser
             "n|y",                                                                       // a question
             "c|40|{Enter}",                                                              // a number asked for
             "g|1|k2{Enter}|North{Tab}1|{Enter}South{Tab}2{Esc}|T{Enter}|sOUT{Enter}xx",  // a graph form
             "g1d{Enter}|v|x|x",                                                          // a chart and its menu
             "ykA{Down}B|{Down}C{Esc}|dk|{Enter}slist{Enter}x",                           // the slide list and delay
             "ykA{Down}B{Down}C{Esc}dk{Enter}b |",                                        // a stepped slide show
             "ykA{Down}B{Down}C{Esc}dk{Enter}b | |",
             "ykA{Down}B{Down}C{Esc}d1{Enter}b|",  // a timed one
             "z|{Right}|e|{Esc}|{Esc}",            // the tiles and their editor
             "x|n",                                // quitting, and staying
         }) {
        std::string plain;
        std::string withMouse;
        for (const char c : script) {
            plain += c == '|' ? "" : std::string(1, c);
            withMouse += c == '|' ? kMouseGestures : std::string(1, c);
        }
        EXPECT_EQ(outcome(withMouse), outcome(plain)) << script;
    }
    // A click in the macro editor stored a zero byte, which ended the macro there.
    const auto macros = outcome("[q{Enter}abc{Home}{mouse 300 100}{press}{release}{Esc}").files["VELDRIS.MAC"];
    ASSERT_GE(macros.size(), 4u);
    EXPECT_EQ(std::string(macros.begin(), macros.begin() + 4), std::string("abc\0", 4));
}

TEST_F(MouseTest, AtAPickedPointTheLeftButtonPicksAndTheRightCancels) {
    TempFolder folder;
    TestMachine machine;
    machine.host().press(platform::MouseEvent{Kind::Press, 100, 60});
    EXPECT_TRUE(draw::pickPenPoint(machine.state()));
    EXPECT_EQ(machine.state().pen.x, 98);
    EXPECT_EQ(machine.state().pen.y, 58);
    machine.type({"6"});
    machine.host().press(platform::MouseEvent{Kind::Release, 100, 60});
    machine.host().press(platform::MouseEvent{Kind::RightPress, 100, 60});
    EXPECT_FALSE(draw::pickPenPoint(machine.state()));
    EXPECT_EQ(machine.state().pen.x, 110) << "the key moved the pen, the release did nothing";
}

TEST(MouseTranslator, TellsThePressTheDragsToNewPixelsAndTheRelease) {
    host::MouseTranslator mouse;
    using Event = std::optional<platform::MouseEvent>;
    EXPECT_EQ(mouse.moveTo({10, 20, true}), Event{}) << "no button, nothing to tell";
    EXPECT_EQ(mouse.pressLeft(), (Event{{Kind::Press, 10, 20}}));
    EXPECT_EQ(mouse.moveTo({10, 20, true}), Event{}) << "the same pixel";
    EXPECT_EQ(mouse.moveTo({639, 20, false}), (Event{{Kind::Drag, 639, 20}})) << "off the picture, at its edge";
    EXPECT_EQ(mouse.releaseLeft(), (Event{{Kind::Release, 639, 20}}));
    EXPECT_EQ(mouse.releaseLeft(), Event{});
    EXPECT_EQ(mouse.pressLeft(), Event{}) << "off the picture";
    EXPECT_EQ(mouse.pressRight(), Event{});
    mouse.moveTo({5, 3, true});
    EXPECT_EQ(mouse.pressRight(), (Event{{Kind::RightPress, 5, 3}}));
}

TEST(PointerPixel, MapsThroughTheLetterbox) {
    // A 1280 x 960 window shows the screen at 1280 x 960 from (0, 0); a 1600 x 960 window
    // letterboxes it from x = 160.
    struct Case {
        int pointerX, pointerY, shownX, shownWidth;
        int x, y;
        bool inside;
    };
    for (const Case& c : {Case{0, 0, 0, 1280, 0, 0, true}, Case{1279, 959, 0, 1280, 639, 199, true},
                          Case{641, 480, 0, 1280, 320, 100, true}, Case{160, 0, 160, 1280, 0, 0, true},
                          Case{159, 500, 160, 1280, 0, 104, false}, Case{1440, 959, 160, 1280, 639, 199, false}}) {
        const host::PointerPixel pixel = host::pointerPixel(c.pointerX, c.pointerY, c.shownX, 0, c.shownWidth, 960);
        EXPECT_EQ(pixel.x, c.x) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(pixel.y, c.y) << c.pointerX << "," << c.pointerY;
        EXPECT_EQ(pixel.inside, c.inside) << c.pointerX << "," << c.pointerY;
    }
}

}  // namespace
}  // namespace veldris::testing
