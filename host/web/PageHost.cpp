#include "host/web/PageHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "host/web/PageCalls.h"
#include "host/window/WindowGeometry.h"
#include "platform/Keyboard.h"

namespace veldris::host::web {

namespace {

constexpr const char* kCanvas = "#screen";
// The cursor of the old adapter blinked about twice a second.
constexpr double kCursorPhaseMs = 267;
// A key wait sleeps until input arrives, or this long: the text cursor still blinks.
constexpr int kKeyWaitMs = 16;
// A program that computes or polls without waiting still lets the page draw and take keys.
constexpr double kLongestBusyMs = 50;

BrowserKeyEvent browserEvent(const EmscriptenKeyboardEvent& event) {
    BrowserKeyEvent browser;
    browser.code = event.code;
    browser.key = event.key;
    browser.alt = event.altKey;
    browser.ctrl = event.ctrlKey;
    browser.shift = event.shiftKey;
    browser.meta = event.metaKey;
    browser.repeat = event.repeat;
    return browser;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    auto* host = static_cast<PageHost*>(data);
    const std::size_t before = host->keysWaiting();
    const BrowserKeyEvent browser = browserEvent(*event);
    const bool handled = type == EMSCRIPTEN_EVENT_KEYDOWN ? host->keyDown(browser) : host->keyUp(browser);
    pageInputSeen(host->keysWaiting() > before);
    return handled;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* data) {
    static_cast<PageHost*>(data)->lostFocus();
    return EM_FALSE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto* host = static_cast<PageHost*>(data);
    const std::size_t before = host->keysWaiting();
    const int x = static_cast<int>(event->targetX);
    const int y = static_cast<int>(event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEMOVE: host->mouseMoved(x, y); break;
        case EMSCRIPTEN_EVENT_MOUSEDOWN: host->mouseButton(event->button, true, x, y); break;
        case EMSCRIPTEN_EVENT_MOUSEUP: host->mouseButton(event->button, false, x, y); break;
        default: break;
    }
    pageInputSeen(host->keysWaiting() > before);
    return EM_FALSE;
}

bool cursorPhase() { return static_cast<long long>(emscripten_get_now() / kCursorPhaseMs) % 2 == 0; }

}  // namespace

PageHost::PageHost() {
    emscripten_set_keydown_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_blur_callback(kCanvas, this, EM_FALSE, onBlur);
    emscripten_set_mousemove_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_FALSE, onMouse);
    lastYieldMs_ = emscripten_get_now();
}

PageHost::~PageHost() { emscripten_html5_remove_all_event_listeners(); }

bool PageHost::keyDown(const BrowserKeyEvent& event) {
    BrowserKeyOutcome outcome = keys_.keyDown(event);
    queue(std::move(outcome.keys));
    return outcome.handled;
}

bool PageHost::keyUp(const BrowserKeyEvent& event) {
    BrowserKeyOutcome outcome = keys_.keyUp(event);
    queue(std::move(outcome.keys));
    return outcome.handled;
}

void PageHost::mouseMoved(int canvasX, int canvasY) { queue(mouse_.moveTo(pointerAt(canvasX, canvasY))); }

void PageHost::mouseButton(int button, bool down, int canvasX, int canvasY) {
    mouse_.moveTo(pointerAt(canvasX, canvasY));
    // Buttons as the browser numbers them: 0 the left, 2 the right.
    if (button == 0) queue(down ? mouse_.pressLeft() : mouse_.releaseLeft());
    if (button == 2 && down) queue(mouse_.pressRight());
}

PointerPixel PageHost::pointerAt(int canvasX, int canvasY) const {
    // The pointer comes in the page's units, the picture is placed in the canvas's pixels.
    const double scale = pageCanvasPixelsPerUnit();
    const int x = static_cast<int>(canvasX * scale);
    const int y = static_cast<int>(canvasY * scale);
    if (frame_.width <= 0) return {};
    const PixelRect shown =
        scaleFrame(frame_.width, frame_.height, pageOutputWidth(), pageOutputHeight(), ScaleMode::Sharp).shown;
    return pointerPixel(x, y, shown.x, shown.y, shown.width, shown.height);
}

void PageHost::queue(std::vector<std::string> keys) {
    for (std::string& key : keys) pending_.push_back({std::move(key), std::nullopt});
}

void PageHost::queue(std::optional<platform::MouseEvent> event) {
    if (event) pending_.push_back({{}, event});
}

void PageHost::pumpEvents(platform::Keyboard& keyboard) {
    // The events themselves arrive while the program sleeps; a loop that never sleeps gets a
    // short one now and then, or the page would stand still.
    if (emscripten_get_now() - lastYieldMs_ > kLongestBusyMs) {
        show();
        yieldToBrowser(0);
    }
    while (!pending_.empty()) {
        keyboard.push(std::move(pending_.front()));
        pending_.pop_front();
    }
}

void PageHost::idle(platform::WaitKind kind) {
    show();
    if (!pending_.empty()) return;
    if (kind == platform::WaitKind::Key) pageWaitingForKey();
    pageKeepFiles();
    yieldToBrowser(kind == platform::WaitKind::Key ? kKeyWaitMs : 1);
}

void PageHost::present() {
    show();
    if (emscripten_get_now() - lastYieldMs_ > kLongestBusyMs) yieldToBrowser(0);
}

void PageHost::yieldToBrowser(int milliseconds) {
    pageSleep(milliseconds);
    lastYieldMs_ = emscripten_get_now();
}

void PageHost::show() {
    if (!screen_) return;
    const bool blinking = screen_->screenMode() == 0 && screen_->cursor().visible;
    const bool phase = blinking && cursorPhase();
    const bool changed = !drawnOnce_ || screen_->revision() != drawnRevision_ || phase != drawnCursorPhase_;
    if (!changed && !pageTakeDamage()) return;
    if (changed) {
        platform::renderFrame(*screen_, frame_, phase);
        drawnRevision_ = screen_->revision();
        drawnCursorPhase_ = phase;
        drawnOnce_ = true;
        rgba_.resize(frame_.pixels.size() * 4);
        std::size_t at = 0;
        for (const std::uint32_t pixel : frame_.pixels) {
            rgba_[at++] = static_cast<std::uint8_t>(pixel >> 16);
            rgba_[at++] = static_cast<std::uint8_t>(pixel >> 8);
            rgba_[at++] = static_cast<std::uint8_t>(pixel);
            rgba_[at++] = 0xFF;
        }
        pageSetFrame(rgba_.data(), frame_.width, frame_.height);
    }
    const FrameScaling scaling = scaleFrame(frame_.width, frame_.height, pageOutputWidth(), pageOutputHeight(),
                                            ScaleMode::Sharp);
    pageDrawFrame(scaling.factorX, scaling.factorY, scaling.shown.x, scaling.shown.y, scaling.shown.width,
                  scaling.shown.height, scaling.smoothed);
}

}  // namespace veldris::host::web
