#pragma once
// Reading text back from a screen, for the tests, the soak and the fuzz driver alike (it needs
// nothing of GoogleTest).
#include <string>

#include "platform/ScreenDevice.h"

namespace veldris::testing {

// The text shown in one row of a screen (charAt of every cell, trailing blanks cut).
std::string rowText(const platform::ScreenDevice& screen, int row);

}  // namespace veldris::testing
