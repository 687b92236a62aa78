#include "program/Program.h"

#include <memory>

#include "core/ErrorRecovery.h"
#include "core/ProgramState.h"
#include "platform/Signals.h"
#include "program/MainLoop.h"
#include "program/Startup.h"

namespace veldris::program {

int runProgram(platform::Machine& machine, const std::vector<std::string>& tailWords, const std::string& startPicture) {
    // The state holds three pages and several full-screen images: keep it off the stack.
    auto state = std::make_unique<core::ProgramState>(machine);
    try {
        startUp(*state, tailWords);
        if (!startPicture.empty()) core::runMainStep(*state, [&] { openStartPicture(*state, startPicture); });
        mainLoop(*state);
    } catch (const platform::ProgramEnd& end) {
        return end.status;
    } catch (const platform::Terminated& signal) {
        try {
            core::endWithRescue(*state, "was ended by signal " + std::to_string(signal.signal), "",
                                platform::kSignalStatusBase + signal.signal);
        } catch (const platform::ProgramEnd& end) {
            return end.status;
        }
    } catch (const platform::ForcedClose&) {
        try {
            core::endWithRescue(*state, "was closed before it could ask about the pictures", "", 1);
        } catch (const platform::ProgramEnd& end) {
            return end.status;
        }
    } catch (const platform::DeviceError& failure) {
        // A failure outside every step still goes through the one handler, which ends the program.
        try {
            core::errorRecovery(*state, failure.number(), failure.cause());
        } catch (const platform::ProgramEnd& end) {
            return end.status;
        }
        return failure.number();
    }
}

}  // namespace veldris::program
