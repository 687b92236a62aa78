#pragma once
// The program's command line:
//   veldris [PICTURE.PIK|IMAGE.png|PART.CGA [TAIL...]] [--no-title] [--printer PATH | --printer pdf:FILE]
//           [--paper letter|a4] [--threshold N | --dither] [--headless --keys FILE | --keys-text TEXT]
//           [--screenshot FILE.png] [--aspect] [--tones FILE] [--scale sharp|integer] [--window-size WxH]
//           [--own-folder] [--help] [--version]
//   veldris convert [--aspect] [--threshold N | --dither] IN OUT | IN... --to FOLDER
//   veldris print-preview [--paper letter|a4] [--pages A-B] PRINTER-FILE PAGE.pdf|PAGE.png
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/view/WindowGeometry.h"
#include "print/PrinterPage.h"

namespace veldris::host {

// What the command line asks for: the program itself, or one of the verbs beside it.
enum class Verb { Run, Convert, PrintPreview };

struct CommandLine {
    Verb verb = Verb::Run;
    std::vector<std::string> tailWords;
    // A picture named on the command line (a word ending in .PIK, .PNG or .CGA in any case): the
    // program starts in its folder and shows it on page 1, a PNG or part image converted.
    std::optional<std::filesystem::path> picture;
    std::string pictureName;  // its file name, once the program is in its folder
    // Without a picture, the program works in a folder of its own (host/OwnFolder.h), made when
    // missing: how the desktop entry starts it.
    bool ownFolder = false;
    std::filesystem::path printer = "LPT1.PRN";
    std::optional<std::filesystem::path> printerPdf;  // --printer pdf:FILE: the jobs as a PDF
    bool headless = false;
    std::optional<std::string> keysFile;  // "-" for standard input
    std::optional<std::string> keysText;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> tonesFile;
    ScaleMode scale = ScaleMode::Sharp;  // how the window enlarges the screen
    // The window's first size, and the size of the headless runner's {view FILE}.
    std::optional<WindowSize> windowSize;
    bool help = false;
    bool version = false;

    // Pictures at the monitor's 4:3 (1280 x 960) instead of the screen's own pixels: the
    // screenshots, the key script's {png FILE} and convert's PNG output.
    bool aspect = false;
    print::Paper paper = print::Paper::Letter;
    std::optional<print::SheetRange> pages;  // print-preview's --pages
    // The verbs' files: convert's inputs and its output (unless toFolder), print-preview's
    // printer file and page file.
    std::vector<std::filesystem::path> files;
    std::optional<std::filesystem::path> toFolder;
    // How a PNG becomes two colours: convert's, and the program's for the PNGs it opens.
    std::optional<int> threshold;
    bool dither = false;

    std::string error;  // non-empty when the line is not understood
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();
inline constexpr const char* kVersionText = "VELDRIS 4.2";
inline constexpr int kLargestWindowSide = 8192;

}  // namespace veldris::host
