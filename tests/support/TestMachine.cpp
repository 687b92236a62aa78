#include "tests/support/TestMachine.h"

#include "program/Startup.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"

namespace veldris::testing {

void ListHost::pumpEvents(platform::Keyboard& keyboard) {
    if (!keyboard.hasKey() && !keys_.empty()) {
        keyboard.push(keys_.front());
        keys_.pop_front();
    }
}

void ListHost::idle(platform::WaitKind kind) {
    clock_.advance(1.0 / platform::kTicksPerSecond);
    if (kind == platform::WaitKind::Key) {
        ++keyWaits_;
        if (keys_.empty()) throw platform::ProgramEnd{0};
    }
}

TestMachine::TestMachine() : machine_(host_, clock_, tone_, "LPT1.PRN") {
    state_ = std::make_unique<core::ProgramState>(machine_);
    program::startUp(*state_, {"\xff"});
}

}  // namespace veldris::testing
