#pragma once
// What the device layer needs from the front end it runs under: the SDL window or the headless
// runner. The device layer calls these; only host/ implements them.
#include <optional>
#include <string>

#include "platform/ScreenDevice.h"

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

    // A file the user dropped on the window waits until the program next waits for a key in its
    // main loop, never arriving as keys in the middle of a command. One waits at a time: files
    // dropped while one waits are left alone.
    virtual bool dropPending() const { return false; }
    // The path of the waiting file, which waits no longer; empty when none waits.
    virtual std::string takeDroppedFile() { return {}; }
    // A file from outside the program's own files, by its path (a PNG, a part image, a picture
    // file of any name in any folder), as the picture it makes in video memory: the host knows
    // those formats. Nothing when the file is none; the host tells the reason where it tells
    // such things.
    virtual std::optional<VideoImage> readOutsidePicture(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // The window's title (UTF-8): the current page's picture file and whether it has changed.
    virtual void setTitle(const std::string& title) { (void)title; }
    // Whether the system's command interpreter can be started from here: a web page has none,
    // and the shell command says so at once instead of asking for a command that cannot run.
    virtual bool hasCommandShell() const { return true; }
};

}  // namespace veldris::platform
