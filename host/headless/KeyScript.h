#pragma once
// The key script of the headless runner: every character is its own key, line breaks are
// ignored, braces name a key ({Enter}, {Alt+Q}, {chr 200}, {scan 59}, {{} for a brace) or give
// a directive that acts when the program next asks for a key ({png FILE}, {pik FILE}, {text FILE},
// {title FILE} for the window's title, {close}, the user closing the window, and {drop FILE},
// the user dropping a file on it), or moves the mouse ({mouse X Y} to a screen pixel, {press}
// and {release} of the left button, {press right}).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Mouse.h"

namespace veldris::host {

struct ScriptItem {
    enum class Kind {
        Key,
        Png,
        Pik,
        Text,
        Title,
        Close,
        Drop,
        MouseMove,
        MousePress,
        MouseRelease,
        MouseRightPress,
        Mouse,  // what the mouse items tell the program, as the host's mouse translates them
    };
    Kind kind = Kind::Key;
    std::string key;                  // for Key
    std::filesystem::path file;       // for the directives
    int x = 0, y = 0;                 // for MouseMove: a screen pixel, outside 0-639 x 0-199 off the picture
    platform::MouseEvent mouse = {};  // for Mouse

    friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};

// A script that cannot be read; the message names the place ("... at line 2, column 5").
class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<ScriptItem> parseKeyScript(std::string_view script);

}  // namespace veldris::host
