#include "host/window/WindowHost.h"

#include <algorithm>
#include <clocale>
#include <iostream>
#include <string>

#include "host/convert/OutsidePicture.h"
#include "host/window/RendererChoice.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "platform/Signals.h"

namespace veldris::host {

namespace {

constexpr int kInitialWidth = 1280;
constexpr int kInitialHeight = 960;
// How often the window looks at the frame extents the window manager sets after mapping.
constexpr int kFrameExtentTries = 10;
constexpr std::uint64_t kFrameMs = 16;
// The cursor of the old adapter blinked about twice a second.
constexpr std::uint64_t kCursorPhaseMs = 267;
// A key wait sleeps in SDL until an event comes (a key, the mouse, a close request) or until the
// window has something to show: a frame held back to keep to 60 a second, or the cursor's next
// blink. Otherwise it wakes this seldom: a signal that ends the program is seen within that time.
constexpr std::uint64_t kIdleKeyWaitMs = 100;
// showUntilDismissed's wait for a key, as short as ever (it presents in between).
constexpr int kKeyWaitMs = 10;

bool cursorPhase() { return (SDL_GetTicks64() / kCursorPhaseMs) % 2 == 0; }

// F11, and Alt+Enter as elsewhere on the desktop, switch to full screen and back. They belong
// to the window and never reach the program, their releases neither.
bool isFullScreenKey(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

}  // namespace

WindowHost::WindowHost(ScaleMode scale) : scale_(scale) {
    platform::installProgramSignals();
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
    const PixelRect place = knowsUsable ? firstWindow(area) : PixelRect{0, 0, kInitialWidth, kInitialHeight};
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
    SDL_SetWindowMinimumSize(window_, 320, 240);
    if (knowsUsable) fitFrameInto(area, place);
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
    const std::uint64_t now = SDL_GetTicks64();
    if (screen_->revision() != drawnRevision_ || textureStale_ || windowDamaged_) {
        const std::uint64_t since = now - lastPresentMs_;
        return since >= kFrameMs ? 1 : kFrameMs - since;
    }
    if (screen_->screenMode() == 0 && screen_->cursor().visible)
        return std::min(kIdleKeyWaitMs, kCursorPhaseMs - now % kCursorPhaseMs + 1);
    return kIdleKeyWaitMs;
}

void WindowHost::present() {
    takeEvents();
    presentIfDue();
}

// The X window system takes a title beyond ASCII (the em dash) only in a UTF-8 locale, and the
// program runs in the "C" one: for the call, the character type is UTF-8, then as it was.
void WindowHost::setTitle(const std::string& title) {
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
    lastPresentMs_ = 0;
    for (;;) {
        presentIfDue();
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, kKeyWaitMs)) continue;
        switch (event.type) {
            case SDL_QUIT: return Dismissal::Closed;
            case SDL_KEYDOWN:
                if (isFullScreenKey(event.key.keysym)) {
                    handle(event);  // still the window's full-screen key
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
            break;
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
    OutsidePicture picture = host::readOutsidePicture(path, outsideChoice_);
    if (!picture.video) std::cerr << "veldris: " << picture.failure << '\n';
    return picture.video;
}

void WindowHost::queueMouse(std::optional<platform::MouseEvent> event) {
    if (!event) return;
    keys_.push_back({{}, event});
    ++keysQueued_;
}

PointerPixel WindowHost::pointerAt(int windowX, int windowY) {
    // The pointer comes in window units, the picture is placed in output pixels (they differ on
    // a screen with scaled pixels).
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    outputSize(outputWidth, outputHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0 || frame_.width <= 0) return {};
    const int x = static_cast<int>(static_cast<long long>(windowX) * outputWidth / windowWidth);
    const int y = static_cast<int>(static_cast<long long>(windowY) * outputHeight / windowHeight);
    const PixelRect shown = scaleFrame(frame_.width, frame_.height, outputWidth, outputHeight, scale_).shown;
    return pointerPixel(x, y, shown.x, shown.y, shown.width, shown.height);
}

void WindowHost::endIfCloseForced() {
    if (closeForced_) throw platform::ForcedClose{};
}

void WindowHost::presentIfDue() {
    if (!screen_) return;
    const std::uint64_t now = SDL_GetTicks64();
    if (now - lastPresentMs_ < kFrameMs) return;
    const bool blinking = screen_->screenMode() == 0 && screen_->cursor().visible;
    const bool phase = blinking && cursorPhase();
    if (screen_->revision() != drawnRevision_ || phase != drawnCursorPhase_) textureStale_ = true;
    if (!textureStale_ && !windowDamaged_) return;
    lastPresentMs_ = now;
    if (textureStale_) {
        platform::renderFrame(*screen_, frame_, phase);
        drawnRevision_ = screen_->revision();
        drawnCursorPhase_ = phase;
    }
    draw();
}

void WindowHost::draw() {
    if (surfaceOnly_) {
        const bool presented = drawIntoSurface();
        textureStale_ = false;
        windowDamaged_ = false;
        if (presented && log_.open()) log_.presented(keysHanded_, keys_.empty() && keyboard_ && !keyboard_->hasInput());
        return;
    }
    if (!texture_ || textureWidth_ != frame_.width || textureHeight_ != frame_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame_.width,
                                     frame_.height);
        textureWidth_ = frame_.width;
        textureHeight_ = frame_.height;
        textureStale_ = true;
    }
    if (!texture_) return;
    if (textureStale_) {
        SDL_UpdateTexture(texture_, nullptr, frame_.pixels.data(),
                          frame_.width * static_cast<int>(sizeof(std::uint32_t)));
        textureStale_ = false;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const FrameScaling scaling = scaleFrame(frame_.width, frame_.height, width, height, scale_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scaler_->draw(texture_, frame_.width, frame_.height, scaling);
    SDL_RenderPresent(renderer_);
    windowDamaged_ = false;
    if (log_.open()) log_.presented(keysHanded_, keys_.empty() && keyboard_ && !keyboard_->hasInput());
}

bool WindowHost::drawIntoSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    const FrameScaling scaling = scaleFrame(frame_.width, frame_.height, surface->w, surface->h, scale_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::vector<OutputBand> bands = cpuScaler_.draw(frame_, static_cast<std::uint32_t*>(surface->pixels),
                                                          surface->pitch, surface->w, surface->h, scaling,
                                                          windowDamaged_);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // A new frame whose pixels are those already shown is not presented again.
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
