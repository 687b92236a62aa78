#pragma once
// The headless host: a key script in, the screen, files, printer bytes and tones out.
// Its clock is virtual: every wait ends at once while the clock moves on.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/convert/PictureConvert.h"
#include "host/view/WindowGeometry.h"
#include "platform/ScreenDevice.h"
#include "print/PrinterPage.h"

namespace veldris::host {

struct HeadlessOptions {
    std::string script;  // in the key script format
    // Read instead of `script` as the program asks for keys, so that a script of any length
    // takes little memory (a file, standard input). Must outlive the run.
    std::istream* scriptStream = nullptr;
    std::vector<std::string> tailWords;  // the command tail; {"\xff"} skips the title
    std::filesystem::path printer = "LPT1.PRN";
    std::optional<std::filesystem::path> tonesFile;
    std::optional<std::filesystem::path> screenshot;  // PNG of the last screen
    std::string startPicture;                         // a picture file (or PNG, part image) shown on page 1
    TwoColourChoice outsideChoice;                    // how PNGs from outside become two colours
    bool aspect = false;                              // screenshots and {png FILE} at the monitor's 4:3
    std::optional<std::filesystem::path> printerPdf;  // the print jobs as a PDF instead of `printer`
    print::Paper paper = print::Paper::Letter;
    WindowSize windowSize = kDefaultWindowSize;  // the window {view FILE} shows
    bool commandShell = true;                    // false: a host without one, as the web page is
};

struct Tone {
    double frequency;
    double ticks;
};

struct HeadlessResult {
    int exitStatus = 0;
    std::string errorMessage;       // what went to standard error (script errors)
    platform::ScreenDevice screen;  // the screen as the program left it
    std::string windowTitle;        // the title as the program left it (UTF-8)
    std::vector<Tone> tones;
};

HeadlessResult runHeadless(const HeadlessOptions& options);

}  // namespace veldris::host
