#pragma once
// A file that cannot be written is reported and the program goes on: the user can save again
// under another name or after making room, and nothing already drawn is lost.
#include <string>

#include "core/ProgramState.h"
#include "platform/DeviceError.h"

namespace veldris::core {

// The cause of a failed write in words, as the message shows it ("permission denied").
std::string failureCause(const platform::DeviceError& failure);

// Shows "Cannot write NAME: cause.  Strike a key..." in the status row, waits for a key typed
// at the keyboard (a playing macro does not answer it) and clears the row again.
void reportWriteFailure(ProgramState& state, const std::string& fileName, const platform::DeviceError& failure);

}  // namespace veldris::core
