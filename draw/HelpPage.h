#pragma once
// The 24 rows of the help page: the pen keys and every quick command key, 78 characters each.
#include <array>

namespace veldris::draw {

const std::array<const char8_t*, 24>& helpPageRows();

}  // namespace veldris::draw
