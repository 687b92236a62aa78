#pragma once
// The SDL window: the emulated screen drawn at the 4:3 shape of the old monitor with even
// pixels (sharp or integer scaling), letterboxed in a resizable window that first fits the
// screen, full screen on F11 or Alt+Enter, keys translated to the old keyboard's, files dropped
// on it kept for the program.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/convert/PictureConvert.h"
#include "host/keys/KeyTranslator.h"
#include "host/keys/MouseTranslator.h"
#include "host/window/CpuSharpScaler.h"
#include "host/window/FrameLog.h"
#include "host/window/FrameScaler.h"
#include "host/window/WindowGeometry.h"
#include "platform/FrameRenderer.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowHost : public platform::Host {
public:
    // Throws WindowError when there is no display to open a window on.
    explicit WindowHost(ScaleMode scale = ScaleMode::Sharp);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The screen the window shows. Set before the program runs.
    void attach(const platform::ScreenDevice& screen) { screen_ = &screen; }

    void pumpEvents(platform::Keyboard& keyboard) override;
    void idle(platform::WaitKind kind) override;
    void present() override;
    bool closePending() const override { return closePending_; }
    void closeHandled() override { closePending_ = false; }
    bool dropPending() const override { return !droppedFile_.empty(); }
    std::string takeDroppedFile() override { return std::exchange(droppedFile_, {}); }
    std::optional<platform::VideoImage> readOutsidePicture(const std::string& path) override;
    // How PNGs from outside become two colours.
    void setOutsideChoice(const TwoColourChoice& choice) { outsideChoice_ = choice; }
    void setTitle(const std::string& title) override;

    // After the program ended on an error: keeps its last screen in the window until a key is
    // pressed or the window is closed. Keys typed before the call do not count.
    enum class Dismissal { Key, Closed };
    Dismissal showUntilDismissed();

    // Whether F11 or Alt+Enter has put the window on the whole screen.
    bool fullScreen() const;

private:
    void takeEvents();
    void handle(const SDL_Event& event);
    void endIfCloseForced();
    void presentIfDue();
    // How long a key wait may sleep before the window has something to do.
    std::uint64_t keyWaitMs() const;
    void draw();
    // Draws into the window's own pixels, the changed rows only; true when it presented.
    bool drawIntoSurface();
    bool openWindowSurface();
    void outputSize(int& width, int& height);
    void toggleFullScreen();
    // Where a pointer at window coordinates lies on the screen's pixels.
    PointerPixel pointerAt(int windowX, int windowY);
    void queueMouse(std::optional<platform::MouseEvent> event);
    void fitFrameInto(const PixelRect& area, const PixelRect& place);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::unique_ptr<FrameScaler> scaler_;
    // On a display without a graphics card the window has no renderer: the frame is scaled on
    // the processor into the window's surface.
    bool surfaceOnly_ = false;
    CpuSharpScaler cpuScaler_;
    ScaleMode scale_;
    const platform::ScreenDevice* screen_ = nullptr;

    KeyTranslator translator_;
    MouseTranslator mouse_;
    std::deque<platform::Input> keys_;  // keys and the mouse translated, not yet handed to the keyboard
    bool closePending_ = false;
    bool closeForced_ = false;
    std::string droppedFile_;  // dropped on the window, not yet taken by the program
    TwoColourChoice outsideChoice_;

    platform::Frame frame_;
    std::uint64_t drawnRevision_ = 0;
    bool drawnCursorPhase_ = false;
    bool textureStale_ = true;   // the frame in the texture is not the screen's any more
    bool windowDamaged_ = true;  // the window needs its picture again (exposed, resized)
    std::uint64_t lastPresentMs_ = 0;

    // The measuring log (closed unless asked for) and what it counts.
    FrameLog log_;
    unsigned long long keysQueued_ = 0;  // keys and mouse events ever put in keys_
    unsigned long long keysHanded_ = 0;  // keys ever handed to the program's keyboard
    const platform::Keyboard* keyboard_ = nullptr;
};

}  // namespace veldris::host
