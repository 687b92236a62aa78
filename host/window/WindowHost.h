#pragma once
// The SDL window: the emulated screen drawn at the 4:3 shape of the old monitor with even
// pixels (sharp or integer scaling), letterboxed in a resizable window that first fits the
// screen, full screen on F11 or Alt+Enter, zoomed on F12 and the wheel with a grid on Shift+F12
// (host/view/ScreenView.h), keys translated to the old keyboard's, files dropped on it kept for
// the program.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/convert/PictureConvert.h"
#include "host/keys/KeyTranslator.h"
#include "host/keys/MouseTranslator.h"
#include "host/view/CpuSharpScaler.h"
#include "host/view/ScreenView.h"
#include "host/view/WindowGeometry.h"
#include "host/window/FrameLog.h"
#include "host/window/FrameScaler.h"
#include "host/window/FrameSlot.h"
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
    // The window's clock in microseconds; a steady one unless a test sets its own.
    using Clock = std::uint64_t (*)();
    // Throws WindowError when there is no display to open a window on. The first window is the
    // largest 4:3 one that fits the screen, or of `size` when given.
    explicit WindowHost(ScaleMode scale = ScaleMode::Sharp, Clock clock = steadyMicroseconds,
                        std::optional<WindowSize> size = std::nullopt);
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
    // The view F12, Shift+F12 and the wheel have set.
    const ScreenView& view() const { return view_; }

private:
    void takeEvents();
    void handle(const SDL_Event& event);
    void endIfCloseForced();
    void presentIfDue();
    // How long a key wait may sleep before the window has something to do.
    std::uint64_t keyWaitMs() const;
    // What drawing the frame did: put it on the display, found it there already (or its changes
    // outside the zoomed part of the view), or could not.
    enum class Shown { Presented, Unchanged, Failed };
    Shown draw();
    // Draws into the window's own pixels, the changed pixels only; true when it presented, false
    // when nothing shown changed, nothing when there is no surface to draw into.
    std::optional<bool> drawIntoSurface(const ViewLayout& layout);
    // The zoomed view, drawn on the processor into a texture the size of the output.
    Shown drawZoomed(const ViewLayout& layout, int width, int height);
    bool openWindowSurface();
    void outputSize(int& width, int& height);
    void toggleFullScreen();
    // F12, Shift+F12 or the wheel changed the view.
    void viewChanged();
    void showTitle();
    platform::ScreenPoint focusPoint() const;
    ViewLayout currentLayout();
    // Window coordinates as output pixels (they differ on a screen with scaled pixels).
    void toOutput(int windowX, int windowY, int& x, int& y);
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
    // the processor into the window's surface. Fixed when the window opens.
    bool surfaceOnly_ = false;
    // Scales on the processor into the window's surface when surfaceOnly_, else the zoomed view
    // into viewPixels_: one target for the window's life, so one scaler and what it last drew.
    CpuSharpScaler cpuScaler_;
    ScaleMode scale_;
    Clock clock_;
    ScreenView view_;
    ViewLayout shownLayout_;  // the layout of the picture in the window now
    std::string programTitle_ = "VELDRIS";
    // With a renderer, the zoomed view is drawn on the processor and shown through this texture.
    std::vector<std::uint32_t> viewPixels_;
    SDL_Texture* viewTexture_ = nullptr;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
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
    FrameSlot slot_;
    std::vector<std::uint32_t> textureFrame_;  // the pixels in the texture

    // The measuring log (closed unless asked for) and what it counts.
    FrameLog log_;
    unsigned long long keysQueued_ = 0;  // keys and mouse events ever put in keys_
    unsigned long long keysHanded_ = 0;  // keys ever handed to the program's keyboard
    const platform::Keyboard* keyboard_ = nullptr;
};

}  // namespace veldris::host
