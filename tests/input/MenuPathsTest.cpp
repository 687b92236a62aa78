/*
 * Walks the menu tree from the main menu down and checks the single character that each path gives
 * back. A case queues the keys of a whole path, so one call of mainMenu must open the submenu,
 * read the second key and return. The test then looks at what the call leaves behind in the key
 * queue and in the top pixel rows of the screen.
 */
#include <gtest/gtest.h>

#include "input/MenuTree.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

struct Path {
    const char* name;
    std::vector<std::string> keys;
    char key;  // the quick command key the menus give back; 0 for none
};

// A new fixture is built for each case, so keys or pixels left by one path cannot reach the next.
class MenuPaths : public ::testing::TestWithParam<Path> {
protected:
    TempFolder folder;
    TestMachine machine;
};

// Every choice of the menu tree gives back its command's quick key; leaving a menu gives none.
TEST_P(MenuPaths, GiveTheQuickCommandKey) {
    // The reference matters: plain auto would copy the state, and the menus would no longer work
    // on the machine's own.
    auto& state = machine.state();
    machine.type(GetParam().keys);
    EXPECT_EQ(input::mainMenu(state), GetParam().key);
    EXPECT_EQ(machine.host().keysLeft(), 0u) << "the menus read exactly these keys";
    EXPECT_EQ(litPixels(machine.screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
}

// The letter chosen and the key given back are separate things: Q in the main menu gives X, while
// X there gives 0, and D then E gives Q. The cases in lower case, such as p then e, show that the
// menus take letters in either case.
INSTANTIATE_TEST_SUITE_P(
    EveryChoice, MenuPaths,
    ::testing::Values(
        Path{"Graph", {"G"}, 'G'}, Path{"Quit", {"Q"}, 'X'}, Path{"MainExit", {"X"}, 0},
        Path{"MainEscape", {"\x1b"}, 0}, Path{"PenTileArea", {"P", "T"}, 'Z'}, Path{"PenWidth", {"P", "P"}, 'R'},
        Path{"PenBlank", {"P", "B"}, 'J'}, Path{"PenMove", {"P", "M"}, 'M'}, Path{"PenDraw", {"P", "D"}, 'D'},
        Path{"PenErase", {"p", "e"}, 'E'}, Path{"PenExit", {"P", "X"}, 0}, Path{"PenEscape", {"P", "\x1b"}, 0},
        Path{"ShapesCircle", {"S", "C"}, 'C'}, Path{"ShapesRectangle", {"S", "R"}, 'B'},
        Path{"ShapesEllipse", {"S", "E"}, 'O'}, Path{"ShapesArc", {"S", "A"}, 'U'},
        Path{"ShapesLine", {"S", "L"}, '\\'}, Path{"ShapesTypeText", {"S", "T"}, 'T'},
        Path{"ShapesExit", {"S", "x"}, 0}, Path{"ShapesEscape", {"S", "\x1b"}, 0}, Path{"DiskLoad", {"D", "L"}, 'L'},
        Path{"DiskSave", {"D", "S"}, 'S'}, Path{"DiskImport", {"D", "I"}, 'I'}, Path{"DiskExport", {"D", "E"}, 'Q'},
        Path{"DiskPrint", {"D", "P"}, 'P'}, Path{"DiskShell", {"D", "D"}, 'K'}, Path{"DiskExit", {"d", "x"}, 0},
        Path{"DiskEscape", {"D", "\x1b"}, 0}, Path{"EditMoveImage", {"E", "M"}, 'W'},
        Path{"EditClipboard", {"E", "C"}, 'A'}, Path{"EditReverse", {"E", "R"}, 'F'},
        Path{"EditBlank", {"E", "B"}, 'N'}, Path{"EditPage", {"E", "P"}, 'V'}, Path{"EditSlideshow", {"e", "s"}, 'Y'},
        Path{"EditExit", {"E", "X"}, 0}, Path{"EditEscape", {"E", "\x1b"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldris::testing
