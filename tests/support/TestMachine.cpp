#include "tests/support/TestMachine.h"

#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "program/Startup.h"

namespace veldris::testing {

FakeHost listHost(platform::VirtualClock& clock) {
    FakeHost host;
    host.arrival = FakeHost::Arrival::OneWhenEmpty;
    host.whenKeysRunOut = FakeHost::WhenKeysRunOut::End;
    host.clock = &clock;
    host.secondsPerKeyWait = host.secondsPerTimeWait = 1.0 / platform::kTicksPerSecond;
    return host;
}

TestMachine::TestMachine() : machine_(host_, clock_, tone_, "LPT1.PRN") {
    state_ = std::make_unique<core::ProgramState>(machine_);
    program::startUp(*state_, {"\xff"});
}

}  // namespace veldris::testing
