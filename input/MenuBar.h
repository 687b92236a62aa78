#pragma once
// A one-line menu in the status row: items 11 columns wide, picked by letter or by moving the
// highlight with Left and Right and pressing Enter. Escape picks the last item.
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::input {

// Returns the chosen letter (capitals), "" when a playing macro ended at the menu.
std::string menuBar(core::ProgramState& state, std::string_view itemText, std::string_view letters);

// The chosen item itself, for menus where two items share a letter: a typed letter picks the
// first item with it, Enter the highlighted item, Escape the last one.
struct MenuPick {
    std::string letter;  // as menuBar returns it
    int item = -1;       // 0-based; -1 when a playing macro ended at the menu
    bool escaped = false;
};
MenuPick menuPick(core::ProgramState& state, std::string_view itemText, std::string_view letters);

}  // namespace veldris::input
