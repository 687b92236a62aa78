#pragma once
// The host without a window: keys come from a key script, read as the program asks for them,
// time from a virtual clock that moves one tick on every wait, and the program ends when it
// asks for a key the script does not have.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/convert/PictureConvert.h"
#include "host/headless/Headless.h"
#include "host/headless/KeyScript.h"
#include "host/keys/MouseTranslator.h"
#include "host/view/ScreenView.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Machine.h"
#include "platform/Tone.h"

namespace veldris::host {

// A directive that could not be carried out, or a script that could not be read on. Not a std::exception, so that
// nothing in the program between the host and the runner takes it for one of its own failures.
struct ScriptFailure {
    std::string message;
};

// Tones are written down, not played; the loudspeaker would have held the program no longer
// than the tone, and the virtual clock moves on by that much.
class RecordedTone : public platform::ToneOutput {
public:
    explicit RecordedTone(platform::VirtualClock& clock) : clock_(clock) {}
    void playTone(double frequency, double ticks) override;
    const std::vector<Tone>& tones() const { return tones_; }

private:
    platform::VirtualClock& clock_;
    std::vector<Tone> tones_;
};

class HeadlessHost : public platform::Host {
public:
    // The reader must outlive the host.
    HeadlessHost(KeyScriptReader& script, platform::VirtualClock& clock);

    // The machine whose screen the directives record. Set before the program runs.
    void attach(const platform::Machine& machine) { machine_ = &machine; }

    void pumpEvents(platform::Keyboard& keyboard) override;
    void idle(platform::WaitKind kind) override;
    void present() override {}
    bool closePending() const override { return closePending_; }
    void closeHandled() override { closePending_ = false; }
    bool dropPending() const override { return !droppedFile_.empty(); }
    std::string takeDroppedFile() override { return std::exchange(droppedFile_, {}); }
    std::optional<platform::VideoImage> readOutsidePicture(const std::string& path) override;
    void setTitle(const std::string& title) override { title_ = title; }
    bool hasCommandShell() const override { return commandShell_; }
    // The window's title as the program gave it last ("VELDRIS" before it gave one), with the
    // view's zoom when it is not 1x.
    std::string title() const { return viewTitle(title_, view_.zoom()); }

    // {png FILE} at the monitor's 4:3 instead of the screen's own pixels.
    void setPngAspect(bool aspect) { pngAspect_ = aspect; }
    // How PNGs from outside become two colours.
    void setOutsideChoice(const TwoColourChoice& choice) { outsideChoice_ = choice; }
    // The size of the window {view FILE} shows.
    void setWindowSize(WindowSize size) { windowSize_ = size; }
    // Runs as a host without a command interpreter would, as the web page does.
    void setCommandShell(bool available) { commandShell_ = available; }

private:
    // The view follows the pen whenever the program asks for a key or waits, as the window's does.
    void followPen();
    // Returns true when a close request or a drop was among them: the program sees it before the
    // next key.
    bool runDirectivesAtFront();
    void runDirective(const ScriptItem& item);
    // The next item of the script, read when it is wanted; nothing once the script has ended.
    ScriptItem* front();

    KeyScriptReader& script_;
    // Read and not yet used: the next item, mouse items as the events they tell.
    std::optional<ScriptItem> ahead_;
    bool scriptEnded_ = false;
    // The mouse of a script turns into the keys it sends, as the window's does.
    MouseTranslator mouse_;
    platform::VirtualClock& clock_;
    const platform::Machine* machine_ = nullptr;
    bool closePending_ = false;
    bool closeForced_ = false;
    bool pngAspect_ = false;
    bool commandShell_ = true;
    std::string droppedFile_;  // dropped, not yet taken by the program
    TwoColourChoice outsideChoice_;
    std::string title_ = "VELDRIS";
    ScreenView view_;
    WindowSize windowSize_ = kDefaultWindowSize;
    // Waits on the clock after the script ran out: a program that only ever waits on the
    // clock (a slide show going round) would otherwise never ask for the missing key.
    long waitsSinceScriptEnd_ = 0;
    long emptyPollsSinceScriptEnd_ = 0;
};

}  // namespace veldris::host
