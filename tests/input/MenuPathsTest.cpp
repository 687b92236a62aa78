#include <gtest/gtest.h>

#include "core/PenMode.h"
#include "input/MenuTree.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

struct Path {
    const char* name;
    std::vector<std::string> keys;
    std::string keyString;  // what the dispatcher's later tests see
};

class MenuPaths : public ::testing::TestWithParam<Path> {
protected:
    TempFolder folder;
    TestMachine machine;
};

// Every choice of the menu tree puts its command's quick key where the dispatcher finds it;
// leaving a menu keeps the Escape that opened it, so no later test matches.
TEST_P(MenuPaths, StoreTheQuickCommandKey) {
    auto& state = machine.state();
    state.keyString = "\x1b";
    machine.type(GetParam().keys);
    input::mainMenu(state);
    EXPECT_EQ(state.keyString, GetParam().keyString);
    EXPECT_EQ(machine.host().keysLeft(), 0u) << "the menus read exactly these keys";
    EXPECT_EQ(litPixels(machine.screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
}

INSTANTIATE_TEST_SUITE_P(
    EveryChoice, MenuPaths,
    ::testing::Values(
        Path{"Graph", {"G"}, "G"}, Path{"Quit", {"Q"}, "X"}, Path{"MainExit", {"X"}, "\x1b"},
        Path{"MainEscape", {"\x1b"}, "\x1b"}, Path{"PenTileArea", {"P", "T"}, "Z"},
        Path{"PenWidth", {"P", "P"}, "R"}, Path{"PenBlank", {"P", "B"}, "J"}, Path{"PenMove", {"P", "M"}, "\x1b"},
        Path{"PenExit", {"P", "X"}, "\x1b"}, Path{"PenEscape", {"P", "\x1b"}, "\x1b"},
        Path{"ShapesCircle", {"S", "C"}, "C"}, Path{"ShapesRectangle", {"S", "R"}, "B"},
        Path{"ShapesEllipse", {"S", "E"}, "O"}, Path{"ShapesArc", {"S", "A"}, "U"},
        Path{"ShapesLine", {"S", "L"}, "\\"}, Path{"ShapesTypeText", {"S", "T"}, "T"},
        Path{"ShapesExit", {"S", "x"}, "\x1b"}, Path{"ShapesEscape", {"S", "\x1b"}, "\x1b"},
        Path{"DiskLoad", {"D", "L"}, "L"}, Path{"DiskSave", {"D", "S"}, "S"}, Path{"DiskImport", {"D", "I"}, "I"},
        Path{"DiskExport", {"D", "E"}, "Q"}, Path{"DiskPrint", {"D", "P"}, "P"}, Path{"DiskShell", {"D", "D"}, "K"},
        Path{"DiskExit", {"d", "x"}, "\x1b"}, Path{"DiskEscape", {"D", "\x1b"}, "\x1b"},
        Path{"EditMoveImage", {"E", "M"}, "W"}, Path{"EditClipboard", {"E", "C"}, "A"},
        Path{"EditReverse", {"E", "R"}, "F"}, Path{"EditBlank", {"E", "B"}, "N"}, Path{"EditPage", {"E", "P"}, "V"},
        Path{"EditSlideshow", {"e", "s"}, "Y"}, Path{"EditExit", {"E", "X"}, "\x1b"},
        Path{"EditEscape", {"E", "\x1b"}, "\x1b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuPathsMode, ThePenMenuSetsTheModeItself) {
    TempFolder folder;
    TestMachine machine;
    auto& state = machine.state();
    using core::PenMode;
    for (const auto& [key, mode, label] :
         {std::tuple{"D", PenMode::Draw, "Draw "}, std::tuple{"E", PenMode::Erase, "Erase"}, std::tuple{"M", PenMode::Move, "Move "}}) {
        machine.type({"P", key});
        input::mainMenu(state);
        EXPECT_EQ(state.pen.mode, mode);
        EXPECT_EQ(core::penModeLabel(state.pen), label);
    }
}

}  // namespace
}  // namespace veldris::testing
