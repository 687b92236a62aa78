#pragma once
// The keyboard buffer. Keys are strings: one character for an ordinary key, or character 0
// followed by the scan code for an extended key. Hosts put keys in; the program polls them out.
#include <deque>
#include <functional>
#include <string>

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

// Extended keys are built from their scan codes.
inline std::string extendedKey(int scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

namespace scan {
constexpr int ShiftTab = 15;
constexpr int F1 = 59, F3 = 61, F10 = 68;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
constexpr int Ins = 82, Del = 83;
constexpr int CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119, CtrlPgUp = 132;
constexpr int AltF1 = 104, AltEquals = 131, Alt1 = 120;
}  // namespace scan

}  // namespace veldris::platform
