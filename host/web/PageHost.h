#pragma once
// The web page's host: the screen drawn into the page's canvas with the window's sharp 4:3
// scaling, keys and the mouse from the canvas's events, the window's zoom and grid from the
// wheel and two buttons beside the canvas (F12 is the browser's), and every wait of the program
// handed back to the browser (Asyncify) so that the page stays alive while the program's loops run.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/keys/MouseTranslator.h"
#include "host/view/CpuSharpScaler.h"
#include "host/view/ScreenView.h"
#include "host/web/BrowserKeys.h"
#include "platform/FrameRenderer.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"
#include "platform/ScreenDevice.h"

namespace veldris::host::web {

class PageHost : public platform::Host {
public:
    PageHost();
    ~PageHost() override;
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    // The screen the page shows. Set before the program runs.
    void attach(const platform::ScreenDevice& screen) { screen_ = &screen; }

    void pumpEvents(platform::Keyboard& keyboard) override;
    void idle(platform::WaitKind kind) override;
    void present() override;
    // A page cannot start the system's command interpreter.
    bool hasCommandShell() const override { return false; }

    // The browser's events, as its callbacks deliver them.
    bool keyDown(const BrowserKeyEvent& event);
    bool keyUp(const BrowserKeyEvent& event);
    void lostFocus() { keys_.reset(); }
    void mouseMoved(int canvasX, int canvasY);
    void mouseButton(int button, bool down, int canvasX, int canvasY);
    // The wheel over the canvas (`delta` in the page's pixels, away from the user negative) and
    // the view's buttons.
    void wheel(double delta, int canvasX, int canvasY);
    void cycleZoom();
    void toggleGrid();
    // Keys and mouse events translated and not yet handed to the program.
    std::size_t keysWaiting() const { return pending_.size(); }

    // Shows the screen as it is now, when it changed or the canvas was resized.
    void show();

private:
    void queue(std::vector<std::string> keys);
    void queue(std::optional<platform::MouseEvent> event);
    PointerPixel pointerAt(int canvasX, int canvasY) const;
    platform::ScreenPoint focusPoint() const;
    ViewLayout currentLayout() const;
    void canvasPoint(int canvasX, int canvasY, int& x, int& y) const;
    void viewChanged();
    // The zoomed view, drawn on the processor, changed rectangles only.
    void showZoomed(const ViewLayout& layout, bool full);
    void yieldToBrowser(int milliseconds);

    const platform::ScreenDevice* screen_ = nullptr;
    BrowserKeys keys_;
    MouseTranslator mouse_;
    std::deque<platform::Input> pending_;  // keys and the mouse translated, not yet handed to the keyboard

    platform::Frame frame_;
    std::vector<std::uint8_t> rgba_;  // the frame in the canvas's byte order
    std::uint64_t drawnRevision_ = 0;
    bool drawnCursorPhase_ = false;
    bool drawnOnce_ = false;
    ScreenView view_;
    ViewLayout shownLayout_;
    bool viewDamaged_ = false;  // the zoom or the grid changed since the canvas was drawn
    double wheelTravel_ = 0;    // the wheel's small movements, until they make a step
    CpuSharpScaler viewScaler_;
    // The zoomed view, drawn in the frame's channel order and then turned into the canvas's.
    std::vector<std::uint32_t> viewImage_;
    double lastYieldMs_ = 0;
};

}  // namespace veldris::host::web
