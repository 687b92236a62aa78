#pragma once
// The quick command keys: a fixed sequence of tests on keyString, made one after the other.
// A test that matches runs its command and the sequence goes on, so a menu that stores a
// command letter in keyString has that command run later in the same pass.
#include <span>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::program {

using Command = void (*)(core::ProgramState&);

struct DispatchEntry {
    std::string_view keys;  // each character is one whole key string that matches
    Command command;        // nullptr: the key is claimed and runs nothing
};

std::span<const DispatchEntry> dispatchTable();

void dispatchCommand(core::ProgramState& state);

}  // namespace veldris::program
