#pragma once
// A machine for calling commands directly: keys come from a list, the clock is virtual, and a
// key wait with no keys left ends the program as the headless runner does.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Machine.h"
#include "platform/Tone.h"

namespace veldris::testing {

class ListHost : public platform::Host {
public:
    explicit ListHost(platform::VirtualClock& clock) : clock_(clock) {}
    void pumpEvents(platform::Keyboard& keyboard) override;
    void idle(platform::WaitKind kind) override;
    void present() override {}

    void type(const std::vector<std::string>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
    std::size_t keysLeft() const { return keys_.size(); }
    int keyWaits() const { return keyWaits_; }

private:
    platform::VirtualClock& clock_;
    std::deque<std::string> keys_;
    int keyWaits_ = 0;
};

// A started program (title skipped) ready for its commands to be called.
class TestMachine {
public:
    TestMachine();
    core::ProgramState& state() { return *state_; }
    platform::ScreenDevice& screen() { return machine_.screen; }
    ListHost& host() { return host_; }
    platform::VirtualClock& clock() { return clock_; }
    void type(const std::vector<std::string>& keys) { host_.type(keys); }

private:
    platform::VirtualClock clock_{36000.0};
    ListHost host_{clock_};
    platform::SilentTone tone_;
    platform::Machine machine_;
    std::unique_ptr<core::ProgramState> state_;
};

}  // namespace veldris::testing
