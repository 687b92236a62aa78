#include "host/CommandLine.h"

namespace veldris::host {

namespace {

// The command tail that skips the title screen.
const std::string kNoTitleTail = "\xff";

bool isPictureWord(const std::string& word) {
    if (word.size() < 5) return false;
    std::string extension = word.substr(word.size() - 4);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension == ".PIK";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool noTitle = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                line.error = word + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--no-title") {
            noTitle = true;
        } else if (word == "--headless") {
            line.headless = true;
        } else if (word == "--printer") {
            if (auto path = value()) line.printer = *path;
        } else if (word == "--keys") {
            if (auto file = value()) line.keysFile = *file;
        } else if (word == "--keys-text") {
            if (auto text = value()) line.keysText = *text;
        } else if (word == "--screenshot") {
            if (auto file = value()) line.screenshot = *file;
        } else if (word == "--tones") {
            if (auto file = value()) line.tonesFile = *file;
        } else if (word == "--scale") {
            if (auto mode = value()) {
                if (*mode == "sharp")
                    line.scale = ScaleMode::Sharp;
                else if (*mode == "integer")
                    line.scale = ScaleMode::Integer;
                else
                    line.error = "--scale is sharp or integer, not " + *mode;
            }
        } else if (word.size() > 1 && word[0] == '-') {
            line.error = "unknown option " + word;
        } else if (isPictureWord(word)) {
            if (line.picture)
                line.error = "only one picture can be opened: " + word;
            else
                line.picture = word;
        } else {
            line.tailWords.push_back(word);
        }
        if (!line.error.empty()) return line;
    }
    if (line.keysFile && line.keysText) {
        line.error = "--keys and --keys-text cannot be given together";
        return line;
    }
    if (line.keysFile || line.keysText) line.headless = true;
    if (noTitle) line.tailWords = {kNoTitleTail};
    return line;
}

std::string usageText() {
    return "usage: veldris [PICTURE.PIK] [TAIL...] [--no-title] [--printer PATH]\n"
           "               [--headless --keys FILE | --keys-text TEXT]\n"
           "               [--screenshot FILE.png] [--tones FILE] [--scale sharp|integer]\n"
           "               [--help] [--version]\n"
           "\n"
           "  PICTURE.PIK        start in the picture's folder with the picture on page 1\n"
           "  TAIL...            the command tail handed to the program\n"
           "  --no-title         start without the title screen\n"
           "  --printer PATH     where printed output goes (default LPT1.PRN)\n"
           "  --headless         run without a window, keys from a key script\n"
           "  --keys FILE        the key script (- for standard input); implies --headless\n"
           "  --keys-text TEXT   the key script given on the command line; implies --headless\n"
           "  --screenshot FILE  write the last screen as a PNG when the program ends\n"
           "  --tones FILE       headless: write each tone played as \"frequency duration\"\n"
           "  --scale sharp      window: even pixels, softened by at most one screen pixel (default)\n"
           "  --scale integer    window: whole-number blocks only, with a black border\n"
           "  --help             show this text\n"
           "  --version          show the version\n";
}

}  // namespace veldris::host
