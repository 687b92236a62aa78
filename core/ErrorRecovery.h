#pragma once
// The program's one error handler. File errors are passed over with errorFlag 5, printer
// errors ask the user to put the printer on line, and everything else ends the program
// after writing the unsaved pages to rescue files.
#include <string>
#include <utility>

#include "core/ProgramState.h"
#include "platform/DeviceError.h"

namespace veldris::core {

// The exit status of a program that ended on an error after rescuing its pages.
constexpr int kErrorEndStatus = 1;

// Handles one error number; returns when the program goes on, throws ProgramEnd otherwise. A
// printer error shows `cause`, the failure in plain words, on the line under its message.
void errorRecovery(ProgramState& state, int number, const std::string& cause = {});

// Writes the pages to rescue files, then shows `shown` (if any) and where they went, and ends
// the program with `status`. The pages go first, so nothing written on the screen gets into them.
[[noreturn]] void endWithRescue(ProgramState& state, const std::string& reason, const std::string& shown, int status);

// Runs one step of a main-program operation: a failure inside it abandons the step (and every
// operation it called) and the caller goes on with its next step. Returns false after a failure.
template <class Step>
bool runMainStep(ProgramState& state, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const platform::DeviceError& failure) {
        errorRecovery(state, failure.number(), failure.cause());
        return false;
    }
}

}  // namespace veldris::core
