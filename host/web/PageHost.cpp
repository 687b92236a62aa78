#include "host/web/PageHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "host/view/WindowGeometry.h"
#include "host/web/PageCalls.h"
#include "platform/Keyboard.h"

namespace veldris::host::web {

namespace {

constexpr const char* kCanvas = "#screen";
constexpr const char* kZoomButton = "#zoom";
constexpr const char* kGridButton = "#grid";
// The wheel's travel in the page's pixels that makes one step of zoom: a notch of a mouse wheel;
// a touchpad's small movements add up to it.
constexpr double kWheelStep = 100;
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

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* data) {
    // Lines and pages as the pixels they scroll, roughly.
    constexpr double kLinePixels = 40, kPagePixels = 800;
    const double unit = event->deltaMode == DOM_DELTA_LINE   ? kLinePixels
                        : event->deltaMode == DOM_DELTA_PAGE ? kPagePixels
                                                             : 1;
    static_cast<PageHost*>(data)->wheel(event->deltaY * unit, static_cast<int>(event->mouse.targetX),
                                        static_cast<int>(event->mouse.targetY));
    return EM_TRUE;  // the page does not scroll under the canvas
}

EM_BOOL onZoomButton(int, const EmscriptenMouseEvent*, void* data) {
    static_cast<PageHost*>(data)->cycleZoom();
    return EM_TRUE;
}

EM_BOOL onGridButton(int, const EmscriptenMouseEvent*, void* data) {
    static_cast<PageHost*>(data)->toggleGrid();
    return EM_TRUE;
}

bool cursorPhase() { return static_cast<long long>(emscripten_get_now() / kCursorPhaseMs) % 2 == 0; }

// 0x00RRGGBB pixels into the canvas's bytes R, G, B, A. `into` may be `from` itself: each pixel
// is read before its own four bytes are written.
void toCanvasOrder(const std::uint32_t* from, std::uint8_t* into, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = from[i];
        into[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
        into[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
        into[4 * i + 2] = static_cast<std::uint8_t>(pixel);
        into[4 * i + 3] = 0xFF;
    }
}

}  // namespace

PageHost::PageHost() {
    emscripten_set_keydown_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(kCanvas, this, EM_TRUE, onKey);
    emscripten_set_blur_callback(kCanvas, this, EM_FALSE, onBlur);
    emscripten_set_mousemove_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_wheel_callback(kCanvas, this, EM_FALSE, onWheel);
    // The page may leave the buttons out; then the wheel alone zooms.
    emscripten_set_click_callback(kZoomButton, this, EM_FALSE, onZoomButton);
    emscripten_set_click_callback(kGridButton, this, EM_FALSE, onGridButton);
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

void PageHost::canvasPoint(int canvasX, int canvasY, int& x, int& y) const {
    // The pointer comes in the page's units, the picture is placed in the canvas's pixels.
    const double scale = pageCanvasPixelsPerUnit();
    x = static_cast<int>(canvasX * scale);
    y = static_cast<int>(canvasY * scale);
}

ViewLayout PageHost::currentLayout() const {
    const bool zoomable = screen_ && screen_->screenMode() != 0;
    return view_.layout(frame_.width, frame_.height, pageOutputWidth(), pageOutputHeight(), ScaleMode::Sharp, zoomable);
}

PointerPixel PageHost::pointerAt(int canvasX, int canvasY) const {
    if (frame_.width <= 0) return {};
    int x = 0, y = 0;
    canvasPoint(canvasX, canvasY, x, y);
    return pointerPixel(currentLayout(), x, y);
}

platform::ScreenPoint PageHost::focusPoint() const {
    return screen_ ? screen_->focusPoint() : platform::kFirstFocusPoint;
}

void PageHost::wheel(double delta, int canvasX, int canvasY) {
    wheelTravel_ += delta;
    if (wheelTravel_ > -kWheelStep && wheelTravel_ < kWheelStep) return;
    const int steps = wheelTravel_ < 0 ? 1 : -1;
    wheelTravel_ = 0;
    int x = 0, y = 0;
    canvasPoint(canvasX, canvasY, x, y);
    const int zoom = view_.zoom();
    view_.zoomAround(steps, currentLayout(), x, y, focusPoint());
    if (view_.zoom() != zoom) viewChanged();
}

void PageHost::cycleZoom() {
    view_.cycleZoom(focusPoint());
    viewChanged();
}

void PageHost::toggleGrid() {
    view_.toggleGrid();
    viewChanged();
}

void PageHost::viewChanged() {
    viewDamaged_ = true;
    pageViewChanged(view_.zoom(), view_.gridAskedFor());
    // A sleeping program wakes to draw it.
    pageInputSeen(false);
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
    view_.follow(screen_->focusPoint());
    const bool blinking = screen_->screenMode() == 0 && screen_->cursor().visible;
    const bool phase = blinking && cursorPhase();
    const bool changed = !drawnOnce_ || screen_->revision() != drawnRevision_ || phase != drawnCursorPhase_;
    const bool damaged = pageTakeDamage() || viewDamaged_;
    viewDamaged_ = false;
    if (!changed && !damaged) return;
    if (changed) {
        platform::renderFrame(*screen_, frame_, phase);
        drawnRevision_ = screen_->revision();
        drawnCursorPhase_ = phase;
        drawnOnce_ = true;
        rgba_.resize(frame_.pixels.size() * 4);
        toCanvasOrder(frame_.pixels.data(), rgba_.data(), frame_.pixels.size());
        pageSetFrame(rgba_.data(), frame_.width, frame_.height);
    }
    const ViewLayout layout = currentLayout();
    const bool moved = !(layout == shownLayout_);
    shownLayout_ = layout;
    if (layout.zoom != 1) {
        showZoomed(layout, damaged || moved);
        return;
    }
    // At 1x the layout's one band is the whole frame, scaled as the window scales it.
    const FrameScaling& scaling = layout.bands[0].scaling;
    pageDrawFrame(scaling.factorX, scaling.factorY, scaling.shown.x, scaling.shown.y, scaling.shown.width,
                  scaling.shown.height, scaling.smoothed);
}

void PageHost::showZoomed(const ViewLayout& layout, bool full) {
    const int width = layout.outputWidth, height = layout.outputHeight;
    if (width <= 0 || height <= 0) return;
    const std::size_t size = static_cast<std::size_t>(width) * height;
    if (viewImage_.size() != size) {
        viewImage_.assign(size, 0xFF000000u);
        full = true;
    }
    const std::vector<OutputBand> bands = viewScaler_.draw(frame_, viewImage_.data(), width * 4, width, height, layout,
                                                           full);
    // The scaler writes each pixel once and never reads back another band's: what it drew turns
    // into the canvas's byte order where it lies.
    for (const OutputBand& band : bands) {
        for (int y = band.y; y < band.y + band.height; ++y) {
            std::uint32_t* start = viewImage_.data() + static_cast<std::size_t>(y) * width + band.x;
            toCanvasOrder(start, reinterpret_cast<std::uint8_t*>(start), static_cast<std::size_t>(band.width));
        }
        pageDrawView(reinterpret_cast<const std::uint8_t*>(viewImage_.data()), width, height, band.x, band.y,
                     band.width, band.height);
    }
}

}  // namespace veldris::host::web
