#pragma once
// The key script of the headless runner: every character is its own key, line breaks are
// ignored, braces name a key ({Enter}, {Alt+Q}, {chr 200}, {scan 59}, {{} for a brace) or give
// a directive that acts when the program next asks for a key ({png FILE}, {pik FILE}, {text FILE},
// {title FILE} for the window's title, {close}, the user closing the window, and {drop FILE},
// the user dropping a file on it), or moves the mouse ({mouse X Y} to a screen pixel, {press}
// and {release} of the left button, {press right}), or sets the window's view ({zoom N} of 1, 2,
// 4 or 8 around the pen, {grid on} and {grid off}) and writes it ({view FILE}, a PNG at the
// window's size).
#include <cstddef>
#include <istream>
#include <optional>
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
        Zoom,
        Grid,
        View,
    };
    Kind kind = Kind::Key;
    std::string key;                  // for Key
    std::string file;                 // for the directives: the path as the script gives it
    int x = 0, y = 0;                 // for MouseMove: a screen pixel, outside 0-639 x 0-199 off the picture;
                                      // x for Zoom: the zoom, and for Grid: 1 on, 0 off
    platform::MouseEvent mouse = {};  // for Mouse

    friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};

// A script that cannot be read; the message names the place ("... at line 2, column 5").
class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most bytes between a pair of braces: a key name, or a directive with the longest path
// the system takes. A script is read a piece at a time, so this is all it ever holds at once.
inline constexpr std::size_t kLongestBraces = 8192;

// Reads a script item by item as they are wanted, holding only the piece of the script it is
// reading, so that a script of any length runs in the same memory.
class KeyScriptReader {
public:
    // Reads from `in`, which must outlive the reader.
    explicit KeyScriptReader(std::istream& in);

    // The next item, or nothing once the script has ended. Throws KeyScriptError for what
    // cannot be read, and KeyScriptReadFailure when the stream itself fails.
    std::optional<ScriptItem> next();

private:
    // At least `count` bytes from pos_ on in the buffer, unless the script ends first.
    bool have(std::size_t count);
    ScriptItem bracedItem();

    std::istream& in_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int line_ = 1;
    int column_ = 1;
};

// The stream of a script failed while it was being read (a folder, a device error).
class KeyScriptReadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the whole script to its end, so that a mistake anywhere in it is found before anything
// runs. Throws as KeyScriptReader::next does.
void checkKeyScript(std::istream& in);

// Every item of a short script at once.
std::vector<ScriptItem> parseKeyScript(std::string_view script);

}  // namespace veldris::host
