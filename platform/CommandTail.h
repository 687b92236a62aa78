#pragma once
// The text typed after the program's name, as the program reads it.
#include <string>
#include <vector>

namespace veldris::platform {

// The words joined by blanks, leading blanks dropped, letters a-z turned into capitals.
std::string readCommandTail(const std::vector<std::string>& words);

}  // namespace veldris::platform
