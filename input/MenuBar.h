#pragma once
// A one-line menu in the status row: items 11 columns wide, picked by letter, by moving the
// highlight with Left and Right and pressing Enter, or by a click on the item. Escape, and the
// right button on the menu line, pick the last item.
#include <span>
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::input {

// Returns the chosen letter (capitals), "" when a playing macro ended at the menu.
std::string menuBar(core::ProgramState& state, std::string_view itemText, std::string_view letters);

// The chosen item itself, for menus where two items share a letter: a typed letter picks the
// first item with it, Enter the highlighted item, a click the item clicked, Escape the last one.
struct MenuPick {
    std::string letter;  // as menuBar returns it
    int item = -1;       // 0-based; -1 when a playing macro ended at the menu
    bool escaped = false;
};
MenuPick menuPick(core::ProgramState& state, std::string_view itemText, std::string_view letters);

// A menu written as a table, one item a row: each Item has its `label` (the item's columns of
// the menu line, all labels together making the line) and the `letter` that picks it. Returns
// the item chosen, or nullptr when a playing macro ended at the menu.
template <typename Item>
const Item* chooseItem(core::ProgramState& state, std::span<const Item> items) {
    std::string text;
    std::string letters;
    for (const Item& item : items) {
        text += item.label;
        letters += item.letter;
    }
    const std::string choice = menuBar(state, text, letters);
    for (const Item& item : items)
        if (choice.size() == 1 && choice[0] == item.letter) return &item;
    return nullptr;
}

}  // namespace veldris::input
