#pragma once
// The macro editor: one Alt-letter macro of up to 75 keystrokes, edited on a text screen and
// stored in its record of VELDRIS.MAC.
#include <string>

#include "core/ProgramState.h"

namespace veldris::macros {

// The record of the macro a letter names, in keyboard order (Q 1 .. P 10, A 11 .. L 19,
// Z 20 .. M 26); 0 for anything that is not a letter.
int recordForLetter(char letter);

// How an edit line stands on the screen and in the record: Enter is shown as 17 (a left
// pointer) and Tab as 16 (a right pointer), and stored as 13 and 9.
std::string shownMacroLine(std::string record);
std::string storedMacroLine(std::string shown);

// The quick command "[" or "]".
void macroEditor(core::ProgramState& state);

}  // namespace veldris::macros
