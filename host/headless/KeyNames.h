#pragma once
// The names a key script gives the keys of the old keyboard: {Enter}, {F3}, {Alt+Q}, ...
#include <optional>
#include <string>
#include <string_view>

namespace veldris::host {

// The key string a name stands for (names are not case-sensitive), or nothing for an unknown name.
std::optional<std::string> keyNamed(std::string_view name);

}  // namespace veldris::host
