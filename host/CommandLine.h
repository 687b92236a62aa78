#pragma once
// The program's command line:
//   veldris [PICTURE.PIK] [TAIL...] [--no-title] [--printer PATH] [--headless --keys FILE | --keys-text TEXT]
//           [--screenshot FILE.png] [--tones FILE] [--scale sharp|integer] [--help] [--version]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/WindowGeometry.h"

namespace veldris::host {

struct CommandLine {
    std::vector<std::string> tailWords;
    // A picture file named on the command line (a word ending in .PIK in any case): the program
    // starts in its folder and shows it on page 1.
    std::optional<std::filesystem::path> picture;
    std::string pictureName;  // its file name, once the program is in its folder
    std::filesystem::path printer = "LPT1.PRN";
    bool headless = false;
    std::optional<std::string> keysFile;  // "-" for standard input
    std::optional<std::string> keysText;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> tonesFile;
    ScaleMode scale = ScaleMode::Sharp;  // how the window enlarges the screen
    bool help = false;
    bool version = false;
    std::string error;  // non-empty when the line is not understood
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();
inline constexpr const char* kVersionText = "VELDRIS 4.2";

}  // namespace veldris::host
