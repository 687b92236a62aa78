#pragma once
// The quick command keys: one table from keys to commands. The keys that open the menu tree
// run no command of their own: the menus give back the key of the command chosen, which is
// looked up in the same table. A command therefore runs the same from its key, its menu and
// a macro, and the order of the table means nothing.
#include <span>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::program {

using Command = void (*)(core::ProgramState&);
// A menu: the quick command key of the command chosen, 0 for none.
using KeyMenu = char (*)(core::ProgramState&);

struct DispatchEntry {
    std::string_view keys;      // each character is one whole key string that matches
    Command command = nullptr;  // nullptr: the key is claimed and runs nothing
    KeyMenu menu = nullptr;     // in place of a command: the menu that picks one
};

std::span<const DispatchEntry> dispatchTable();

// The entry of a key string, or nullptr when no entry claims it.
const DispatchEntry* findEntry(std::string_view key);

void dispatchCommand(core::ProgramState& state);

}  // namespace veldris::program
