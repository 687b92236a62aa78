#include "host/window/WindowHost.h"

#include <algorithm>
#include <clocale>
#include <string>

#include "host/convert/OutsidePicture.h"
#include "host/window/RendererChoice.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "platform/Signals.h"

namespace veldris::host {

namespace {

// How often the window looks at the frame extents the window manager sets after mapping.
constexpr int kFrameExtentTries = 10;
// The cursor of the old adapter blinked about twice a second.
constexpr std::uint64_t kCursorPhaseMs = 267;
// A key wait sleeps in SDL until an event comes (a key, the mouse, a close request) or until the
// window has something to show: a frame held back to keep to 60 a second, or the cursor's next
// blink. Otherwise it wakes this seldom: a signal that ends the program is seen within that time.
constexpr std::uint64_t kIdleKeyWaitMs = 100;
// showUntilDismissed's wait for a key, as short as ever (it presents in between).
constexpr int kKeyWaitMs = 10;

bool cursorPhase(std::uint64_t nowMs) { return (nowMs / kCursorPhaseMs) % 2 == 0; }

// F11, and Alt+Enter as elsewhere on the desktop, switch to full screen and back. They belong
// to the window and never reach the program, their releases neither.
bool isFullScreenKey(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

// F12 zooms the view and Shift+F12 shows the grid; they belong to the window as F11 does.
bool isViewKey(const SDL_Keysym& key) { return key.scancode == SDL_SCANCODE_F12; }

}  // namespace

WindowHost::WindowHost(ScaleMode scale, Clock clock, std::optional<WindowSize> size) : scale_(scale), clock_(clock) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    // Without a display SDL falls back to drawing nowhere; a user would wait for a window that
    // never comes. Only a driver asked for by name may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display to open a window on (is DISPLAY set?); --headless runs without one");
    }
    // Textures are enlarged by exact blocks; only the one smooth shrink sets its own filter.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The largest 4:3 window that fits the usable area of the main screen: the status row at
    // its top is never under a panel or off the screen.
    SDL_Rect usable{};
    const bool knowsUsable = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    const PixelRect area{usable.x, usable.y, usable.w, usable.h};
    PixelRect place = knowsUsable ? firstWindow(area)
                                  : PixelRect{0, 0, kDefaultWindowSize.width, kDefaultWindowSize.height};
    if (size) {
        // Asked for: that size, centred in the usable area where it fits.
        place.width = size->width;
        place.height = size->height;
        place.x = area.x + std::max(0, (area.width - place.width) / 2);
        place.y = area.y + std::max(0, (area.height - place.height) / 2);
    }
    window_ = SDL_CreateWindow("VELDRIS", knowsUsable ? place.x : SDL_WINDOWPOS_CENTERED,
                               knowsUsable ? place.y : SDL_WINDOWPOS_CENTERED, place.width, place.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        surfaceOnly_ = softwareOnlyDisplay(window_) && openWindowSurface();
        if (!surfaceOnly_) renderer_ = createRenderer(window_);
    }
    if (!renderer_ && !surfaceOnly_) {
        const std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open a window: " + reason);
    }
    if (renderer_) scaler_ = std::make_unique<FrameScaler>(renderer_);
    SDL_SetWindowMinimumSize(window_, kSmallestWindowSize.width, kSmallestWindowSize.height);
    if (knowsUsable && !size) fitFrameInto(area, place);
    SDL_StartTextInput();
    SDL_RendererInfo info{};
    if (surfaceOnly_)
        log_.windowOpened("window-surface");
    else
        log_.windowOpened(SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "?");
}

// The window's own pixels, shared with the X server, in the frame's channel order; false (and
// a renderer is made instead) when SDL cannot give them so.
bool WindowHost::openWindowSurface() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000u &&
           surface->format->Gmask == 0x00FF00u && surface->format->Bmask == 0x0000FFu;
}

void WindowHost::outputSize(int& width, int& height) {
    width = height = 0;
    if (!surfaceOnly_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        return;
    }
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        width = surface->w;
        height = surface->h;
    }
}

// Shrinks and moves the first window once the window manager has told the size of the frame
// it put around it, so that the frame fits the usable area too.
void WindowHost::fitFrameInto(const PixelRect& area, const PixelRect& place) {
    // A driver without a window manager (SDL_VIDEODRIVER=dummy) has no frame to tell.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") return;
    WindowFrame frame;
    for (int i = 0; i < kFrameExtentTries; ++i) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
            frame.top + frame.left + frame.bottom + frame.right > 0)
            break;
        frame = {};
        SDL_Delay(5);
    }
    const PixelRect framed = firstWindow(area, frame);
    if (framed == place) return;
    SDL_SetWindowSize(window_, framed.width, framed.height);
    SDL_SetWindowPosition(window_, framed.x, framed.y);
}

WindowHost::~WindowHost() {
    scaler_.reset();
    if (viewTexture_) SDL_DestroyTexture(viewTexture_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowHost::pumpEvents(platform::Keyboard& keyboard) {
    takeEvents();
    keyboard_ = &keyboard;
    while (!keys_.empty()) {
        keyboard.push(std::move(keys_.front()));
        keys_.pop_front();
        ++keysHanded_;
    }
    // A program that polls in a loop of its own still gets its screen shown.
    presentIfDue();
}

void WindowHost::idle(platform::WaitKind kind) {
    takeEvents();
    presentIfDue();
    // Keys typed before the close request are still the program's to read.
    if (!keys_.empty()) return;
    endIfCloseForced();
    if (kind == platform::WaitKind::Key)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(keyWaitMs()));
    else
        SDL_Delay(1);
}

std::uint64_t WindowHost::keyWaitMs() const {
    if (!screen_) return kKeyWaitMs;
    const std::uint64_t now = clock_();
    if (screen_->revision() != drawnRevision_ || textureStale_ || windowDamaged_) return slot_.waitMs(now);
    if (screen_->screenMode() == 0 && screen_->cursor().visible)
        return std::min(kIdleKeyWaitMs, kCursorPhaseMs - (now / 1000) % kCursorPhaseMs + 1);
    return kIdleKeyWaitMs;
}

void WindowHost::present() {
    takeEvents();
    presentIfDue();
}

// The X window system takes a title beyond ASCII (the em dash) only in a UTF-8 locale, and the
// program runs in the "C" one: for the call, the character type is UTF-8, then as it was.
void WindowHost::setTitle(const std::string& title) {
    programTitle_ = title;
    showTitle();
}

void WindowHost::showTitle() {
    const std::string title = viewTitle(programTitle_, view_.zoom());
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current ? current : "C";
    const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window_, title.c_str());
    if (utf8) std::setlocale(LC_CTYPE, before.c_str());
}

WindowHost::Dismissal WindowHost::showUntilDismissed() {
    // The user who insisted on closing has seen enough.
    if (closePending_ || closeForced_) return Dismissal::Closed;
    // Only events from now on are looked at: keys already taken were typed before the message
    // was there to read.
    windowDamaged_ = true;
    slot_.free();
    for (;;) {
        presentIfDue();
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, kKeyWaitMs)) continue;
        switch (event.type) {
            case SDL_QUIT: return Dismissal::Closed;
            case SDL_KEYDOWN:
                if (isFullScreenKey(event.key.keysym) || isViewKey(event.key.keysym)) {
                    handle(event);  // still the window's full-screen and view keys
                    break;
                }
                if (!event.key.repeat) return Dismissal::Key;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Dismissal::Closed;
                handle(event);
                break;
            default:
                // Exposure and device resets as always.
                handle(event);
                break;
        }
    }
}

void WindowHost::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Also what SDL makes of SIGINT and SIGTERM. The first request runs the quit command;
            // insisting while its questions wait ends the program at once.
            if (closePending_)
                closeForced_ = true;
            else
                closePending_ = true;
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: windowDamaged_ = true; break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            textureStale_ = true;
            windowDamaged_ = true;
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (isFullScreenKey(event.key.keysym)) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullScreen();
                return;
            }
            if (isViewKey(event.key.keysym)) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat) {
                    if ((event.key.keysym.mod & KMOD_SHIFT) != 0)
                        view_.toggleGrid();
                    else
                        view_.cycleZoom(focusPoint());
                    viewChanged();
                }
                return;
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Away from the user zooms in, around the pixel under the pointer.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (steps == 0) return;
            int x = 0, y = 0;
            toOutput(event.wheel.mouseX, event.wheel.mouseY, x, y);
            const int zoom = view_.zoom();
            view_.zoomAround(steps, currentLayout(), x, y, focusPoint());
            if (view_.zoom() != zoom) viewChanged();
            return;
        }
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            // SDL hands over the text, which is ours to free. Only a file counts, and only while
            // no other waits: the files of one drop after the first, or of a drop made while the
            // program was busy with an earlier one, are left alone.
            if (event.type == SDL_DROPFILE && event.drop.file && droppedFile_.empty()) droppedFile_ = event.drop.file;
            SDL_free(event.drop.file);
            return;
        case SDL_MOUSEMOTION: queueMouse(mouse_.moveTo(pointerAt(event.motion.x, event.motion.y))); return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouse_.moveTo(pointerAt(event.button.x, event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) queueMouse(down ? mouse_.pressLeft() : mouse_.releaseLeft());
            if (event.button.button == SDL_BUTTON_RIGHT && down) queueMouse(mouse_.pressRight());
            return;
        }
        default: break;
    }
    std::vector<std::string> keys = translator_.translate(event);
    if (keys.empty()) return;
    for (std::string& key : keys) keys_.push_back({std::move(key), std::nullopt});
    keysQueued_ += keys.size();
    log_.keyArrived(keysQueued_);
}

std::optional<platform::VideoImage> WindowHost::readOutsidePicture(const std::string& path) {
    return readOutsidePictureOrTell(path, outsideChoice_);
}

void WindowHost::queueMouse(std::optional<platform::MouseEvent> event) {
    if (!event) return;
    keys_.push_back({{}, event});
    ++keysQueued_;
}

void WindowHost::toOutput(int windowX, int windowY, int& x, int& y) {
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    outputSize(outputWidth, outputHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    x = windowWidth > 0 ? static_cast<int>(static_cast<long long>(windowX) * outputWidth / windowWidth) : 0;
    y = windowHeight > 0 ? static_cast<int>(static_cast<long long>(windowY) * outputHeight / windowHeight) : 0;
}

platform::ScreenPoint WindowHost::focusPoint() const {
    return screen_ ? screen_->focusPoint() : platform::kFirstFocusPoint;
}

ViewLayout WindowHost::currentLayout() {
    int width = 0, height = 0;
    outputSize(width, height);
    const bool zoomable = screen_ && screen_->screenMode() != 0;
    return view_.layout(frame_.width, frame_.height, width, height, scale_, zoomable);
}

void WindowHost::viewChanged() {
    windowDamaged_ = true;
    // The zoomed view is drawn without the frame's texture: the next frame at 1x fills it anew.
    textureStale_ = true;
    showTitle();
}

PointerPixel WindowHost::pointerAt(int windowX, int windowY) {
    // The pointer comes in window units, the picture is placed in output pixels.
    if (frame_.width <= 0) return {};
    int x = 0, y = 0;
    toOutput(windowX, windowY, x, y);
    return pointerPixel(currentLayout(), x, y);
}

void WindowHost::endIfCloseForced() {
    if (closeForced_) throw platform::ForcedClose{};
}

void WindowHost::presentIfDue() {
    if (!screen_) return;
    // The view follows the pen at every look, drawn or not, as the headless runner's does.
    view_.follow(screen_->focusPoint());
    const std::uint64_t now = clock_();
    if (!slot_.open(now)) return;
    const bool blinking = screen_->screenMode() == 0 && screen_->cursor().visible;
    const bool phase = blinking && cursorPhase(now / 1000);
    if (screen_->revision() != drawnRevision_ || phase != drawnCursorPhase_) textureStale_ = true;
    if (!textureStale_ && !windowDamaged_) return;
    log_.frameBegins();
    if (textureStale_) {
        platform::renderFrame(*screen_, frame_, phase);
        drawnRevision_ = screen_->revision();
        drawnCursorPhase_ = phase;
    }
    // Only a frame put on the display takes the slot: after a key that brought back the frame
    // already shown, the next key's frame follows at once instead of a frame later.
    const Shown shown = draw();
    if (shown == Shown::Presented) slot_.take(now);
    if (log_.open() && shown != Shown::Failed) {
        // Keys still in keys_ are not among those handed, and keep nobody from seeing these.
        const bool allTaken = keyboard_ && !keyboard_->hasInput();
        if (shown == Shown::Presented)
            log_.presented(keysHanded_, allTaken);
        else
            log_.alreadyShown(keysHanded_, allTaken);
    }
}

WindowHost::Shown WindowHost::draw() {
    const ViewLayout layout = currentLayout();
    if (!(layout == shownLayout_)) windowDamaged_ = true;
    shownLayout_ = layout;
    if (surfaceOnly_) {
        const std::optional<bool> presented = drawIntoSurface(layout);
        textureStale_ = false;
        windowDamaged_ = false;
        if (!presented) return Shown::Failed;
        return *presented ? Shown::Presented : Shown::Unchanged;
    }
    if (layout.zoom != 1) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        return drawZoomed(layout, width, height);
    }
    if (!texture_ || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame_.width,
                                     frame_.height);
        textureWidth_ = frame_.width;
        textureHeight_ = frame_.height;
        textureStale_ = true;
        textureFrame_.clear();
    }
    if (!texture_) return Shown::Failed;
    if (textureStale_) {
        textureStale_ = false;
        // A new frame whose pixels are those already in the texture is not presented again.
        if (!windowDamaged_ && frame_.pixels == textureFrame_) return Shown::Unchanged;
        SDL_UpdateTexture(texture_, nullptr, frame_.pixels.data(),
                          frame_.width * static_cast<int>(sizeof(std::uint32_t)));
        textureFrame_ = frame_.pixels;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const FrameScaling scaling = scaleFrame(frame_.width, frame_.height, width, height, scale_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scaler_->draw(texture_, frame_.width, frame_.height, scaling);
    SDL_RenderPresent(renderer_);
    windowDamaged_ = false;
    return Shown::Presented;
}

WindowHost::Shown WindowHost::drawZoomed(const ViewLayout& layout, int width, int height) {
    if (width <= 0 || height <= 0) return Shown::Failed;
    bool full = windowDamaged_;
    if (!viewTexture_ || viewWidth_ != width || viewHeight_ != height) {
        if (viewTexture_) SDL_DestroyTexture(viewTexture_);
        viewTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                         height);
        viewWidth_ = width;
        viewHeight_ = height;
        viewPixels_.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
        full = true;
    }
    // The frame is in the view; the frame's own texture is filled again when the view is back at 1x.
    textureStale_ = false;
    windowDamaged_ = false;
    if (!viewTexture_) return Shown::Failed;
    const int pitch = width * static_cast<int>(sizeof(std::uint32_t));
    const std::vector<OutputBand> bands = cpuScaler_.draw(frame_, viewPixels_.data(), pitch, width, height, layout,
                                                          full);
    // Changes outside the zoomed part show nothing new.
    if (bands.empty()) return Shown::Unchanged;
    for (const OutputBand& b : bands) {
        const SDL_Rect rect{b.x, b.y, b.width, b.height};
        SDL_UpdateTexture(viewTexture_, &rect, viewPixels_.data() + static_cast<std::size_t>(b.y) * width + b.x, pitch);
    }
    SDL_RenderCopy(renderer_, viewTexture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return Shown::Presented;
}

std::optional<bool> WindowHost::drawIntoSurface(const ViewLayout& layout) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return std::nullopt;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return std::nullopt;
    const std::vector<OutputBand> bands = cpuScaler_.draw(frame_, static_cast<std::uint32_t*>(surface->pixels),
                                                          surface->pitch, surface->w, surface->h, layout,
                                                          windowDamaged_);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // A new frame whose pixels are those already shown (or whose changes lie outside the zoomed
    // part of the view) is not presented again.
    if (bands.empty()) return false;
    std::vector<SDL_Rect> rects;
    rects.reserve(bands.size());
    for (const OutputBand& b : bands) rects.push_back({b.x, b.y, b.width, b.height});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    return true;
}

bool WindowHost::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void WindowHost::toggleFullScreen() {
    SDL_SetWindowFullscreen(window_, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    windowDamaged_ = true;
}

}  // namespace veldris::host
