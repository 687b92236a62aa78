#pragma once
// The window as the program uses it, however it was opened. The window (host/window/: SDL, and
// the sound servers, Wayland and X libraries SDL brings) is a module of its own that the
// program loads only when it opens a window (host/modules/), so that a headless run or a verb
// never maps those libraries; the tests link it straight in.
#include <memory>
#include <optional>
#include <string>

#include "host/convert/PictureConvert.h"
#include "host/view/WindowGeometry.h"
#include "platform/Host.h"
#include "platform/ScreenDevice.h"
#include "platform/Tone.h"

namespace veldris::host {

class WindowSession {
public:
    // Closes the window and shuts SDL down.
    virtual ~WindowSession() = default;

    virtual platform::Host& host() = 0;
    virtual platform::ToneOutput& tone() = 0;
    // The screen the window shows. Set before the program runs.
    virtual void attach(const platform::ScreenDevice& screen) = 0;
    // How PNGs dropped on the window become two colours.
    virtual void setOutsideChoice(const TwoColourChoice& choice) = 0;
    // After the program ended on an error: keeps its last screen until a key or a close.
    virtual void showUntilDismissed() = 0;
};

// How the window opens: its scaling, and its first size when one is asked for.
struct WindowChoices {
    ScaleMode scale = ScaleMode::Sharp;
    std::optional<WindowSize> size;  // none: the largest 4:3 size that fits the screen
};

// The window, or nothing with `failure` saying why (no display to open it on, or no window
// module to open it with).
std::unique_ptr<WindowSession> openWindow(const WindowChoices& choices, std::string& failure);

}  // namespace veldris::host
