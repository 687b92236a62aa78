#pragma once
// Runs command lines through /bin/sh with no terminal input, showing their output on the
// emulated screen as it comes.
#include <string_view>

namespace veldris::platform {

class ScreenDevice;
class Host;

// "CD" alone (any case) shows the current directory. Output is printed at the text cursor;
// the host is asked to present the screen as it arrives. Returns the command's exit status.
int runShell(std::string_view command, ScreenDevice& screen, Host& host);

}  // namespace veldris::platform
