// The program on a stream of keys, for the soak and the fuzzer: see KeyStreamRun.h.
#include "tests/support/KeyStreamRun.h"

#include <deque>
#include <memory>

#include "core/ErrorRecovery.h"
#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "platform/Machine.h"
#include "platform/NumericValue.h"
#include "platform/Tone.h"
#include "program/MainLoop.h"
#include "program/Startup.h"
#include "tests/support/FakeHost.h"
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

// The source's keys one at a time, each when the program finds the keyboard empty, with the
// checks and the shell's "exit" between two of them.
class StreamKeys {
public:
    StreamKeys(const KeySource& keys, const KeyRequestCheck& check) : keys_(keys), check_(check) {}

    void attach(const core::ProgramState* state) {
        state_ = state;
        exit_.clear();  // typed into a program that has ended
    }
    long keysTyped() const { return typed_; }

    std::optional<std::string> next() {
        if (!exit_.empty()) {
            std::string key = std::move(exit_.front());
            exit_.pop_front();
            return key;
        }
        // Once between two keys of the source: the prompt's text may also stand in a line the
        // keys typed elsewhere (the macro editor's), where "exit" changes nothing.
        if (state_ && !exitTyped_ && shellPromptShown(state_->screen)) {
            for (const char c : std::string("xit\r")) exit_.emplace_back(1, c);
            exitTyped_ = true;
            return "e";
        }
        if (state_ && check_) check_(*state_, isMainStatusRow(*state_));
        std::optional<std::string> key = keys_();
        if (!key) return std::nullopt;
        ++typed_;
        exitTyped_ = false;
        return key;
    }

private:
    const KeySource& keys_;
    const KeyRequestCheck& check_;
    const core::ProgramState* state_ = nullptr;
    std::deque<std::string> exit_;
    bool exitTyped_ = false;
    long typed_ = 0;
};

// One run of the program, from start-up to its end, as runProgram does it.
void runOnce(platform::Machine& machine, StreamKeys& keys) {
    auto state = std::make_unique<core::ProgramState>(machine);
    keys.attach(state.get());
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
    keys.attach(nullptr);
}

}  // namespace

bool isMainStatusRow(const core::ProgramState& state) {
    return state.screen.screenMode() == 2 && rowText(state.screen, 1).rfind(kMainStatusStart, 0) == 0;
}

KeyStreamOutcome runKeyStream(const KeySource& keys, const KeyRequestCheck& check) {
    platform::VirtualClock clock(kStartOfDay);
    Tone tone(clock);
    StreamKeys stream(keys, check);
    FakeHost host = listHost(clock);
    host.source = [&] { return stream.next(); };
    host.waitsAfterKeys = kWaitsAfterKeys;
    KeyStreamOutcome outcome;
    while (!host.keysRanOut()) {
        // The machine holds the screen and the file state: keep it off the stack.
        auto machine = std::make_unique<platform::Machine>(host, clock, tone, "LPT1.PRN");
        runOnce(*machine, stream);
        ++outcome.programRuns;
    }
    outcome.keysTyped = stream.keysTyped();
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
