#pragma once
// The device layer as one bundle: everything the program touches of the outside world.
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"
#include "platform/Printer.h"
#include "platform/ScreenDevice.h"
#include "platform/Tone.h"

namespace veldris::platform {

struct Machine {
    Machine(Host& host, Clock& clock, ToneOutput& tone, std::filesystem::path printerTarget)
        : host(host), clock(clock), tone(tone), keyboard(host), printer(std::move(printerTarget)) {}

    Host& host;
    Clock& clock;
    ToneOutput& tone;
    ScreenDevice screen;
    Keyboard keyboard;
    Printer printer;
    FileSystem files;

    // Writes the prompt unchanged at the cursor, echoes what is typed behind it (Backspace
    // deletes the last character), ends on Enter, moves to the next row and returns the text.
    std::string inputLine(std::string_view prompt);
    // Waits the given seconds on the clock; keys typed meanwhile stay in the buffer.
    void waitSeconds(double seconds);
    // The same wait, ended early when `key` is typed (that key is taken, the others stay in the
    // buffer). True when the key ended it. The keyboard is looked at before the first tick too.
    bool waitSecondsUnlessKey(double seconds, const std::string& key);
};

}  // namespace veldris::platform
