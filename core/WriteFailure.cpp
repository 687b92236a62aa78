// The message of a write that failed, with its cause.
#include "core/WriteFailure.h"

#include "core/StatusRow.h"
#include "platform/TextForms.h"

namespace veldris::core {

std::string failureCause(const platform::DeviceError& failure) {
    // The device layer words the host's own reason ("permission denied", "file too large").
    if (!failure.cause().empty()) return failure.cause();
    return "error " + std::to_string(failure.number());
}

void reportWriteFailure(ProgramState& state, const std::string& fileName, const platform::DeviceError& failure) {
    const std::string message = "Cannot write " + platform::capitals(fileName) + ": " + failureCause(failure) +
                                ".  Strike a key...";
    // Cut to the row, so the message never runs into the picture.
    showUntilKey(state, message.substr(0, 79));
}

}  // namespace veldris::core
