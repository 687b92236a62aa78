#pragma once
// A command's output as the screen shows it: UTF-8 bytes in, code-page 437 text out at the
// text cursor. Line feeds end lines, carriage returns and other control bytes vanish, tabs
// reach the next multiple of eight columns. A character split between two pieces of output
// waits for its last bytes.
#include <string>
#include <string_view>

namespace veldris::platform {

class ScreenDevice;

class ShellOutput {
public:
    explicit ShellOutput(ScreenDevice& screen) : screen_(screen) {}
    void feed(std::string_view bytes);
    // Shows what is still held back at the end of the output.
    void finish();

private:
    void flushComplete();
    void flush();

    ScreenDevice& screen_;
    std::string pending_;
};

}  // namespace veldris::platform
