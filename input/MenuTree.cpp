/*
 * Turns a choice made through nested one-line menus into a single command key. Constant tables
 * describe the menus, and openMenu() shows one through chooseItem(), then returns the chosen
 * item's key or goes on into its submenu.
 */
#include "input/MenuTree.h"

#include <array>
#include <span>
#include <string_view>

#include "input/MenuBar.h"

namespace veldris::input {

namespace {

// Labels are 11 columns wide to match the menu bar's highlight; only the last may be shorter.
// Letters must differ within a menu, because chooseItem() returns the first match, and eXit stands
// last because Escape picks the last item.
struct MenuItem {
    std::string_view label;                  // its columns of the menu line
    char letter;                             // the letter that picks it
    char key;                                // the quick command key it stands for; 0 for none
    std::span<const MenuItem> submenu = {};  // or the menu it opens
};

constexpr std::array<MenuItem, 7> kPenMenu{{
    {"   Move    ", 'M', 'M'},
    {"   Draw    ", 'D', 'D'},
    {"   Erase   ", 'E', 'E'},
    {" Tile Area ", 'T', 'Z'},
    {" Pen Width ", 'P', 'R'},
    {" Blank Pen ", 'B', 'J'},
    {"   eXit   ", 'X', 0},
}};

constexpr std::array<MenuItem, 7> kShapesMenu{{
    {"  Circle   ", 'C', 'C'},
    {" Rectangle ", 'R', 'B'},
    {"  Ellipse  ", 'E', 'O'},
    {"    Arc    ", 'A', 'U'},
    {"   Line    ", 'L', '\\'},
    {"Type text  ", 'T', 'T'},
    {"   eXit    ", 'X', 0},
}};

constexpr std::array<MenuItem, 7> kDiskMenu{{
    {"   Load    ", 'L', 'L'},
    {"   Save    ", 'S', 'S'},
    {"  Import   ", 'I', 'I'},
    {"  Export   ", 'E', 'Q'},
    {"   Print   ", 'P', 'P'},
    {" Dos shell ", 'D', 'K'},
    {"   eXit    ", 'X', 0},
}};

constexpr std::array<MenuItem, 7> kEditMenu{{
    {"Move image ", 'M', 'W'},
    {" Clipboard ", 'C', 'A'},
    {"  Reverse  ", 'R', 'F'},
    {"   Blank   ", 'B', 'N'},
    {"   Page    ", 'P', 'V'},
    {" Slideshow ", 'S', 'Y'},
    {"   eXit    ", 'X', 0},
}};

// Letter and key are separate: Q here returns 'X', while X returns 0.
constexpr std::array<MenuItem, 7> kMainMenu{{
    {"   Pen     ", 'P', 0, kPenMenu},
    {"  Shapes   ", 'S', 0, kShapesMenu},
    {" Disk/print", 'D', 0, kDiskMenu},
    {"    Edit   ", 'E', 0, kEditMenu},
    {"  Graph    ", 'G', 'G'},
    {"   Quit    ", 'Q', 'X'},
    {"   eXit   ", 'X', 0},
}};

// D in the main menu opens the disk menu, where D returns 'K'. Leaving a submenu returns 0 at once
// and does not reopen the menu above.
char openMenu(core::ProgramState& state, std::span<const MenuItem> menu) {
    const MenuItem* item = chooseItem(state, menu);
    if (!item) return 0;
    return item->submenu.empty() ? item->key : openMenu(state, item->submenu);
}

}  // namespace

char mainMenu(core::ProgramState& state) { return openMenu(state, kMainMenu); }

}  // namespace veldris::input
