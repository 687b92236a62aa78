#pragma once
// The keyboard buffer. Keys are strings: one character for an ordinary key, or character 0
// followed by the scan code for an extended key. Hosts put keys in; the program polls them out.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace veldris::platform {

class Host;

class Keyboard {
public:
    explicit Keyboard(Host& host) : host_(host) {}

    // "" when no key is waiting; never blocks. Asks the host for pending input first.
    std::string pollKey();
    // Polls until a key arrives, letting the host show the screen and time pass meanwhile.
    // Returns "" early when `stopWaiting` says so while no key is waiting.
    std::string waitKey(const std::function<bool()>& stopWaiting = {});

    // Takes the first waiting key equal to `key` out of the buffer, after asking the host for
    // pending input; the keys around it stay waiting. For waits that only one key may end.
    bool takeWaiting(const std::string& key);

    void push(std::string key) { buffer_.push_back(std::move(key)); }
    bool hasKey() const { return !buffer_.empty(); }

private:
    Host& host_;
    std::deque<std::string> buffer_;
};

// The ordinary keys the program asks for by name, as the key strings they give (each one
// character, the key's code).
namespace key {
inline constexpr std::string_view Escape = "\x1b";
inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Tab = "\t";
inline constexpr std::string_view Backspace = "\b";
}  // namespace key

// Extended keys are built from their scan codes.
inline std::string extendedKey(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// The mouse speaks to the program through the keyboard buffer, as extended keys no keyboard
// sends: a left click at a pixel of the screen, and the right button.
constexpr int kMouseClickCode = 0xF0;
constexpr int kMouseCancelCode = 0xF1;

inline std::string mouseClickKey(int x, int y) {
    std::string key = extendedKey(kMouseClickCode);
    key += static_cast<char>(x & 0xFF);
    key += static_cast<char>((x >> 8) & 0xFF);
    key += static_cast<char>(y & 0xFF);
    return key;
}
inline std::string mouseCancelKey() { return extendedKey(kMouseCancelCode); }

struct ScreenPoint {
    int x = 0;
    int y = 0;
};
// The pixel of a click key; false for every other key.
inline bool mouseClickPoint(const std::string& key, ScreenPoint& point) {
    if (key.size() != 5 || key[0] != '\0' || static_cast<unsigned char>(key[1]) != kMouseClickCode) return false;
    point.x = static_cast<unsigned char>(key[2]) | (static_cast<unsigned char>(key[3]) << 8);
    point.y = static_cast<unsigned char>(key[4]);
    return true;
}
inline bool isMouseCancel(const std::string& key) { return key == mouseCancelKey(); }

namespace scan {
constexpr int ShiftTab = 15;
constexpr int F1 = 59, F3 = 61, F10 = 68;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
constexpr int Ins = 82, Del = 83;
constexpr int CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119, CtrlPgUp = 132;
constexpr int AltF1 = 104, AltEquals = 131, Alt1 = 120;
}  // namespace scan

}  // namespace veldris::platform
