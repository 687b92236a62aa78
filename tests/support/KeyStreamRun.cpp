// The program on a stream of keys, for the soak and the fuzzer: see KeyStreamRun.h.
#include "tests/support/KeyStreamRun.h"

#include <memory>

#include "core/ErrorRecovery.h"
#include "program/MainLoop.h"
#include "program/Startup.h"
#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"
#include "platform/Machine.h"
#include "platform/NumericValue.h"
#include "platform/Tone.h"
#include "tests/support/ScreenRows.h"

namespace veldris::testing {

namespace {

constexpr double kStartOfDay = 12 * 3600.0;
constexpr double kTick = 1.0 / platform::kTicksPerSecond;
// A program that waits on the clock without asking for a key (a slide show going round) gets
// this long after the keys ran out.
constexpr long kWaitsAfterKeys = 100'000;
const std::string kShellPrompt = "DOS Command:>";
const std::string kMainStatusStart = "    [Esc]: Menu System     [H]: Help Screen      Page: ";

class Tone : public platform::ToneOutput {
public:
    explicit Tone(platform::VirtualClock& clock) : clock_(clock) {}
    void playTone(double, double ticks) override {
        if (ticks > 0) clock_.advance(ticks * kTick);
    }

private:
    platform::VirtualClock& clock_;
};

bool shellPromptShown(const platform::ScreenDevice& screen) {
    if (screen.screenMode() != 0) return false;
    for (int row = 1; row <= 25; ++row)
        if (rowText(screen, row).rfind(kShellPrompt, 0) == 0) return true;
    return false;
}

class StreamHost : public platform::Host {
public:
    StreamHost(const KeySource& keys, const KeyRequestCheck& check, platform::VirtualClock& clock)
        : keys_(keys), check_(check), clock_(clock) {}

    void attach(const core::ProgramState* state) { state_ = state; }
    bool dry() const { return dry_; }
    long keysTyped() const { return typed_; }

    void pumpEvents(platform::Keyboard& keyboard) override {
        if (keyboard.hasKey()) return;
        if (dry_) {
            // A loop that polls without ever waiting would spin for ever on a dry source.
            if (++waits_ > kWaitsAfterKeys) throw platform::ProgramEnd{0};
            return;
        }
        // Once between two keys of the source: the prompt's text may also stand in a line the
        // keys typed elsewhere (the macro editor's), where "exit" changes nothing.
        if (state_ && !exitTyped_ && shellPromptShown(state_->screen)) {
            for (const char c : std::string("exit\r")) keyboard.push(std::string(1, c));
            exitTyped_ = true;
            return;
        }
        if (state_ && check_) check_(*state_, isMainStatusRow(*state_));
        std::optional<std::string> key = keys_();
        if (!key) {
            dry_ = true;
            return;
        }
        ++typed_;
        waits_ = 0;
        exitTyped_ = false;
        keyboard.push(std::move(*key));
    }

    void idle(platform::WaitKind kind) override {
        clock_.advance(kTick);
        if (!dry_) return;
        if (kind == platform::WaitKind::Key || ++waits_ > kWaitsAfterKeys) throw platform::ProgramEnd{0};
    }

    void present() override {}

private:
    const KeySource& keys_;
    const KeyRequestCheck& check_;
    platform::VirtualClock& clock_;
    const core::ProgramState* state_ = nullptr;
    bool dry_ = false;
    bool exitTyped_ = false;
    long typed_ = 0;
    long waits_ = 0;
};

// One run of the program, from start-up to its end, as runProgram does it.
void runOnce(platform::Machine& machine, StreamHost& host) {
    auto state = std::make_unique<core::ProgramState>(machine);
    host.attach(state.get());
    try {
        program::startUp(*state, {std::string(1, program::kSkipTitleTail)});
        program::mainLoop(*state);
    } catch (const platform::ProgramEnd&) {
    } catch (const platform::DeviceError& failure) {
        try {
            core::errorRecovery(*state, failure.number());
        } catch (const platform::ProgramEnd&) {
        }
    }
    host.attach(nullptr);
}

}  // namespace

bool isMainStatusRow(const core::ProgramState& state) {
    return state.screen.screenMode() == 2 && rowText(state.screen, 1).rfind(kMainStatusStart, 0) == 0;
}

KeyStreamOutcome runKeyStream(const KeySource& keys, const KeyRequestCheck& check) {
    platform::VirtualClock clock(kStartOfDay);
    Tone tone(clock);
    StreamHost host(keys, check, clock);
    KeyStreamOutcome outcome;
    while (!host.dry()) {
        // The machine holds the screen and the file state: keep it off the stack.
        auto machine = std::make_unique<platform::Machine>(host, clock, tone, "LPT1.PRN");
        runOnce(*machine, host);
        ++outcome.programRuns;
    }
    outcome.keysTyped = host.keysTyped();
    return outcome;
}

KeySource keysFromBytes(std::span<const std::uint8_t> bytes) {
    return [bytes, at = std::size_t{0}]() mutable -> std::optional<std::string> {
        if (at >= bytes.size()) return std::nullopt;
        const std::uint8_t byte = bytes[at++];
        if (byte < 0xE0 || at >= bytes.size()) return std::string(1, static_cast<char>(byte));
        return platform::extendedKey(bytes[at++]);
    };
}

}  // namespace veldris::testing
