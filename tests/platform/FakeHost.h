#pragma once
// A host for the device layer's tests: keys come from a script, one per pump; waiting on the
// clock moves a virtual clock on; showing the screen only counts.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"

namespace veldris::platform::testing {

class FakeHost : public Host {
public:
    // Every character of `text` as one ordinary key.
    void type(const std::string& text) {
        for (const char c : text) keys.emplace_back(1, c);
    }
    void press(std::string key) { keys.push_back(std::move(key)); }

    void pumpEvents(Keyboard& keyboard) override {
        ++pumps;
        if (onPump) onPump();
        if (!keys.empty() && keyIdles >= idlesBeforeKeys) {
            keyboard.push(keys.front());
            keys.pop_front();
        }
    }
    void idle(WaitKind kind) override {
        if (kind == WaitKind::Key) {
            ++keyIdles;
            // A key wait with nothing left to type would never end.
            if (keys.empty()) throw std::runtime_error("the key script ran out");
        } else {
            ++timeIdles;
            if (clock) clock->advance(secondsPerIdle);
        }
    }
    void present() override { ++presents; }

    std::deque<std::string> keys;
    VirtualClock* clock = nullptr;
    double secondsPerIdle = 0.5;
    int idlesBeforeKeys = 0;  // key waits that pass before the first key arrives
    std::function<void()> onPump;
    int pumps = 0;
    int keyIdles = 0;
    int timeIdles = 0;
    int presents = 0;
};

}  // namespace veldris::platform::testing
