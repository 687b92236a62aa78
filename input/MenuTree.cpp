#include "input/MenuTree.h"

#include <string_view>

#include "core/PenMode.h"
#include "input/MenuBar.h"

namespace veldris::input {

namespace {

struct Translation {
    char choice;
    char command;  // the quick command key it stands for
};

// Runs a menu whose choices each stand for a quick command key; other choices leave keyString.
template <std::size_t N>
void commandMenu(core::ProgramState& state, std::string_view items, std::string_view letters,
                 const Translation (&translations)[N]) {
    const std::string choice = menuBar(state, items, letters);
    for (const Translation& t : translations)
        if (choice.size() == 1 && choice[0] == t.choice) state.keyString = std::string(1, t.command);
}

}  // namespace

void mainMenu(core::ProgramState& state) {
    const std::string choice = menuBar(
        state, "   Pen       Shapes    Disk/print    Edit     Graph       Quit       eXit   ", "PSDEGQX");
    if (choice == "P") penMenu(state);
    else if (choice == "S") shapesMenu(state);
    else if (choice == "D") diskMenu(state);
    else if (choice == "E") editMenu(state);
    else if (choice == "G") state.keyString = "G";
    else if (choice == "Q") state.keyString = "X";
}

void penMenu(core::ProgramState& state) {
    const std::string choice = menuBar(
        state, "   Move       Draw       Erase    Tile Area  Pen Width  Blank Pen    eXit   ", "MDETPBX");
    if (choice == "M") core::setPenMode(state, core::PenMode::Move);
    else if (choice == "D") core::setPenMode(state, core::PenMode::Draw);
    else if (choice == "E") core::setPenMode(state, core::PenMode::Erase);
    else if (choice == "T") state.keyString = "Z";
    else if (choice == "P") state.keyString = "R";
    else if (choice == "B") state.keyString = "J";
}

void shapesMenu(core::ProgramState& state) {
    static constexpr Translation kShapes[] = {{'C', 'C'}, {'R', 'B'}, {'E', 'O'}, {'A', 'U'}, {'L', '\\'}, {'T', 'T'}};
    commandMenu(state, "  Circle    Rectangle   Ellipse      Arc       Line    Type text     eXit    ", "CREALTX",
                kShapes);
}

void diskMenu(core::ProgramState& state) {
    static constexpr Translation kDisk[] = {{'L', 'L'}, {'S', 'S'}, {'I', 'I'}, {'E', 'Q'}, {'P', 'P'}, {'D', 'K'}};
    commandMenu(state, "   Load       Save      Import     Export      Print    Dos shell    eXit    ", "LSIEPDX",
                kDisk);
}

void editMenu(core::ProgramState& state) {
    static constexpr Translation kEdit[] = {{'M', 'W'}, {'C', 'A'}, {'R', 'F'}, {'B', 'N'}, {'P', 'V'}, {'S', 'Y'}};
    commandMenu(state, "Move image  Clipboard   Reverse     Blank      Page     Slideshow    eXit    ", "MCRBPSX",
                kEdit);
}

}  // namespace veldris::input
