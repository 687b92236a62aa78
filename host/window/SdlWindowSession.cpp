// The window session of SDL: the window and the loudspeaker, and SDL shut down as a whole after
// them, since its own helpers (the session bus among them) live until then.
#include <SDL.h>

#include "host/WindowSession.h"
#include "host/window/SdlTone.h"
#include "host/window/WindowHost.h"

namespace veldris::host {

namespace {

class SdlWindowSession final : public WindowSession {
public:
    explicit SdlWindowSession(const WindowChoices& choices)
        : window_(std::make_unique<WindowHost>(choices.scale, steadyMicroseconds, choices.size)),
          tone_(std::make_unique<SdlTone>()) {}
    ~SdlWindowSession() override {
        tone_.reset();
        window_.reset();
        SDL_Quit();
    }

    platform::Host& host() override { return *window_; }
    platform::ToneOutput& tone() override { return *tone_; }
    void attach(const platform::ScreenDevice& screen) override { window_->attach(screen); }
    void setOutsideChoice(const TwoColourChoice& choice) override { window_->setOutsideChoice(choice); }
    void showUntilDismissed() override { window_->showUntilDismissed(); }

private:
    std::unique_ptr<WindowHost> window_;
    std::unique_ptr<SdlTone> tone_;
};

}  // namespace

std::unique_ptr<WindowSession> openWindow(const WindowChoices& choices, std::string& failure) {
    // The program's own handlers rescue the pages on Ctrl+C or a kill; SDL's would only queue a
    // quit event that asks the user.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
        return std::make_unique<SdlWindowSession>(choices);
    } catch (const WindowError& error) {
        failure = error.what();
        SDL_Quit();
        return nullptr;
    }
}

}  // namespace veldris::host
