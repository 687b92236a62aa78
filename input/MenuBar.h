#pragma once
// A one-line menu in the status row: items 11 columns wide, picked by letter or by moving the
// highlight with Left and Right and pressing Enter. Escape picks the last item.
#include <string>
#include <string_view>

#include "core/ProgramState.h"

namespace veldris::input {

// Returns the chosen letter (capitals), "" when a playing macro ended at the menu.
std::string menuBar(core::ProgramState& state, std::string_view itemText, std::string_view letters);

}  // namespace veldris::input
