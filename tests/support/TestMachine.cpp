/*
 * Wires the program state to a fake host, virtual clock and silent tone, then completes start-up
 * before the constructor returns.
 */
#include "tests/support/TestMachine.h"

#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "program/Startup.h"

namespace veldris::testing {

TestMachine::TestMachine() : machine_(host_, clock_, tone_, "LPT1.PRN") {
    state_ = std::make_unique<core::ProgramState>(machine_);
    program::startUp(*state_, {"\xff"});
}

}  // namespace veldris::testing
