#pragma once
// What the device layer needs from the front end it runs under: the SDL window or the headless
// runner. The device layer calls these; only host/ implements them.
#include <string>

namespace veldris::platform {

class Keyboard;

enum class WaitKind {
    Key,   // the program polls the keyboard and has nothing else to do
    Time,  // the program waits for the clock
};

class Host {
public:
    virtual ~Host() = default;
    // Moves input that has arrived at the host into the keyboard buffer.
    virtual void pumpEvents(Keyboard& keyboard) = 0;
    // The program is waiting: show the screen, let time pass. The headless host advances its
    // virtual clock instead and, on a key wait with no script left, ends the program.
    virtual void idle(WaitKind kind) = 0;
    // Output is arriving bit by bit (a shell command's output): show it without waiting.
    virtual void present() = 0;
    // The user asked to close the window and the program has not asked about it yet. A second
    // request while one is pending makes the host's next wait throw ForcedClose.
    virtual bool closePending() const { return false; }
    // The quit command ran for the pending request and the user stayed.
    virtual void closeHandled() {}
    // The window's title (UTF-8): the current page's picture file and whether it has changed.
    virtual void setTitle(const std::string& title) { (void)title; }
};

}  // namespace veldris::platform
