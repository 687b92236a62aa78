#pragma once
// A machine for calling commands directly: keys come from a list, the clock is virtual, and a
// key wait with no keys left ends the program as the headless runner does.
#include <memory>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Machine.h"
#include "platform/Tone.h"
#include "tests/support/FakeHost.h"

namespace veldris::testing {

// A started program (title skipped) ready for its commands to be called.
class TestMachine {
public:
    TestMachine();
    core::ProgramState& state() { return *state_; }
    platform::ScreenDevice& screen() { return machine_.screen; }
    FakeHost& host() { return host_; }
    platform::VirtualClock& clock() { return clock_; }
    void type(const std::vector<std::string>& keys) { host_.press(keys); }

private:
    platform::VirtualClock clock_{36000.0};
    FakeHost host_ = listHost(clock_);
    platform::SilentTone tone_;
    platform::Machine machine_;
    std::unique_ptr<core::ProgramState> state_;
};

}  // namespace veldris::testing
