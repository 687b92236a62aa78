#pragma once
// The host of the tests that call the program's parts directly: keys come from a list (and,
// once it is empty, from a source that may hand out more), waits move a virtual clock on, and
// every look at the keyboard, wait and showing of the screen is counted. It needs nothing but
// the device layer, so the device layer's own tests use it without any host of the program.
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"

namespace veldris::testing {

class FakeHost : public platform::Host {
public:
    // How the waiting keys reach the keyboard when the program looks.
    enum class Arrival {
        OneALook,       // one key at every look
        OneWhenEmpty,   // one key, and only when none is waiting in the keyboard
        AllTypedAhead,  // all of them at once, as when the user types during a pause
    };
    // What a key wait does once no key is left: a test that waits for ever is wrong (Fail), or
    // the program ends there as under the headless runner (End).
    enum class WhenKeysRunOut { Fail, End };

    // Every character of `text` as one ordinary key.
    void type(const std::string& text) {
        for (const char c : text) press(std::string(1, c));
    }
    void press(std::string key) { keys.push_back({std::move(key), std::nullopt}); }
    void press(const std::vector<std::string>& more) {
        for (const std::string& key : more) press(key);
    }
    // What the mouse did, among the keys.
    void press(platform::MouseEvent event) { keys.push_back({{}, event}); }

    std::size_t keysLeft() const { return keys.size(); }
    // No key waits and the source, if any, has run dry.
    bool keysRanOut() const { return keys.empty() && sourceDry_; }

    void pumpEvents(platform::Keyboard& keyboard) override {
        ++pumps;
        if (onPump) onPump();
        if (keyIdles < idlesBeforeKeys) return;
        if (arrival == Arrival::OneWhenEmpty && keyboard.hasInput()) return;
        if (keys.empty()) fetchFromSource();
        if (keys.empty()) {
            // A loop that polls without ever waiting would spin for ever once the keys ran out.
            if (sourceDry_) countWaitAfterKeys();
            return;
        }
        do {
            keyboard.push(keys.front());
            keys.pop_front();
        } while (arrival == Arrival::AllTypedAhead && !keys.empty());
    }

    void idle(platform::WaitKind kind) override {
        if (kind == platform::WaitKind::Key) {
            ++keyIdles;
            advance(secondsPerKeyWait);
            if (keys.empty() && (sourceDry_ || !source)) endOrFail();
        } else {
            ++timeIdles;
            advance(secondsPerTimeWait);
            if (onTimeWait) onTimeWait();
            if (keysRanOut() && source) countWaitAfterKeys();
        }
    }

    void present() override { ++presents; }

    // The keys (and mouse events) still waiting to be typed.
    std::deque<platform::Input> keys;
    // Asked for the next key whenever the list is empty and the program looks; nothing when it
    // has run dry, after which it is not asked again.
    std::function<std::optional<std::string>()> source;

    Arrival arrival = Arrival::OneALook;
    WhenKeysRunOut whenKeysRunOut = WhenKeysRunOut::Fail;
    platform::VirtualClock* clock = nullptr;
    double secondsPerTimeWait = 0.5;
    double secondsPerKeyWait = 0;
    int idlesBeforeKeys = 0;  // key waits that pass before the first key arrives
    // Waits (and looks) after the keys ran out before the program is ended; for a program that
    // waits on the clock without asking for a key (a slide show going round). 0: no limit.
    long waitsAfterKeys = 0;
    std::function<void()> onPump;      // at every look, before a key arrives
    std::function<void()> onTimeWait;  // at every wait on the clock, after the clock moved

    int pumps = 0;
    int keyIdles = 0;
    int timeIdles = 0;
    int presents = 0;

private:
    void fetchFromSource() {
        if (!source || sourceDry_) return;
        std::optional<std::string> key = source();
        if (!key) {
            sourceDry_ = true;
            return;
        }
        waitsSinceKeys_ = 0;
        press(std::move(*key));
    }

    void advance(double seconds) {
        if (clock && seconds > 0) clock->advance(seconds);
    }

    void countWaitAfterKeys() {
        if (waitsAfterKeys > 0 && ++waitsSinceKeys_ > waitsAfterKeys) throw platform::ProgramEnd{0};
    }

    [[noreturn]] void endOrFail() {
        if (whenKeysRunOut == WhenKeysRunOut::End) throw platform::ProgramEnd{0};
        throw std::runtime_error("the key script ran out");
    }

    bool sourceDry_ = false;
    long waitsSinceKeys_ = 0;
};

// A host whose keys arrive one at a time as the program reads them, a tick of the clock for
// every wait, and the end of the program at a key wait with no key left.
inline FakeHost listHost(platform::VirtualClock& clock) {
    FakeHost host;
    host.arrival = FakeHost::Arrival::OneWhenEmpty;
    host.whenKeysRunOut = FakeHost::WhenKeysRunOut::End;
    host.clock = &clock;
    host.secondsPerKeyWait = host.secondsPerTimeWait = 1.0 / platform::kTicksPerSecond;
    return host;
}

}  // namespace veldris::testing
