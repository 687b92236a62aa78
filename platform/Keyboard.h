#pragma once
// The keyboard buffer. Keys are strings: one character for an ordinary key, or character 0
// followed by the scan code for an extended key. Hosts put keys in, and what the mouse did
// beside them; the program polls them out. Only the readers that ask for the mouse get it: the
// others pass it over, so the mouse never arrives anywhere as a key.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Mouse.h"

namespace veldris::platform {

class Host;

// One thing the user did: a key, or what the mouse did.
struct Input {
    std::string key;                  // the key; "" for the mouse, or when nothing came
    std::optional<MouseEvent> mouse;  // what the mouse did
    bool empty() const { return key.empty() && !mouse; }
};

class Keyboard {
public:
    explicit Keyboard(Host& host) : host_(host) {}

    // "" when no key is waiting; never blocks. Asks the host for pending input first. The mouse
    // waiting before the key is passed over, and later the rest of a stroke passed over here.
    std::string pollKey();
    // Polls until a key arrives, letting the host show the screen and time pass meanwhile.
    // Returns "" early when `stopWaiting` says so while no key is waiting.
    std::string waitKey(const std::function<bool()>& stopWaiting = {});

    // The next key or mouse event, for the readers that give the mouse a meaning: empty when
    // none waits. A stroke whose press another reader passed over stays passed over.
    Input pollInput();
    // Polls until a key or a mouse event arrives, as waitKey.
    Input waitInput(const std::function<bool()>& stopWaiting = {});

    // Takes the first waiting key equal to `key` out of the buffer, after asking the host for
    // pending input; the keys around it stay waiting, the mouse is passed over. For waits that
    // only one key may end.
    bool takeWaiting(const std::string& key);

    void push(std::string key) { buffer_.push_back({std::move(key), std::nullopt}); }
    void push(MouseEvent event) { buffer_.push_back({{}, event}); }
    void push(Input input) { buffer_.push_back(std::move(input)); }
    // Whether a key or a mouse event waits.
    bool hasInput() const { return !buffer_.empty(); }

private:
    // Drops a mouse event that no reader wants; the drags and the release of a stroke whose
    // press or drag was dropped go the same way.
    void passOver(const MouseEvent& event);
    // Takes the front of the buffer out while it is the rest of a stroke passed over.
    void dropPassedOverStroke();

    Host& host_;
    std::deque<Input> buffer_;
    bool strokePassedOver_ = false;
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

namespace scan {
constexpr int ShiftTab = 15;
constexpr int F1 = 59, F3 = 61, F10 = 68;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
constexpr int Ins = 82, Del = 83;
constexpr int CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119, CtrlPgUp = 132;
constexpr int AltF1 = 104, AltEquals = 131, Alt1 = 120;
}  // namespace scan

}  // namespace veldris::platform
