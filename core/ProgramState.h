#pragma once
// The one shared program state. Every command receives it by reference and changes it in place.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/UndoHistory.h"
#include "formats/GraphData.h"
#include "platform/BlockImage.h"
#include "platform/Machine.h"

namespace veldris::core {

using platform::BlockImage;

enum class PenMode { Move, Draw, Erase };

struct PenState {
    int x = 318;  // left column of the marker, 0..635
    int y = 97;   // top row of the marker, 8..195
    PenMode mode = PenMode::Move;
    // Until a mode is chosen the status line shows the start-up label (core/PenMode.h).
    bool modeChosen = false;
    int halfWidth = 0;  // 0, 1 or 2: a pen of 1, 3 or 5 pixels
    BlockImage marker;
    bool markerShown = false;  // whether the marker is on the screen now (it is toggled by XOR)
    // The pen took the press of the mouse stroke under way: the stroke's drags move it.
    bool mouseStroke = false;
};

// A pixel of the screen, as the screen itself counts them.
using Point = platform::ScreenPoint;

// The pixel the pen stands on, the marker's centre: two pixels in from its top-left corner.
inline Point penPoint(const PenState& pen) { return {pen.x + 2, pen.y + 2}; }

// The values of errorFlag: set by the error recovery, tested and reset by the commands.
constexpr int kFileErrorFlag = 5;         // a file error was passed over
constexpr int kPrinterAbandonedFlag = 1;  // the printer message was answered with Escape
constexpr int kPrinterRetryFlag = 2;      // ... with any other key

// The picture file a page was last loaded from or saved to, and the page as it was then.
struct PageFile {
    std::string name;          // its short name; "" for a page never loaded or saved
    PictureRows picture = {};  // blank until then, as every page begins
};

struct ProgramState {
    explicit ProgramState(platform::Machine& machine) : machine(machine), screen(machine.screen) {}

    platform::Machine& machine;
    platform::ScreenDevice& screen;

    PenState pen;
    int currentPage = 1;
    std::array<BlockImage, 3> pageStore;  // pages 1..3, each the drawing area 640 x 192
    BlockImage screenSave;
    // Set while a command shows something else than the picture (a help page, a text screen, a
    // chooser, a load in progress): the drawing area of the current page is in screenSave then.
    bool pictureHeld = false;
    BlockImage clipboardImage;
    int clipboardSpanX = 1000;
    int clipboardSpanY = 1000;
    bool clipboardFull = false;  // whether a Cut has put a rectangle into clipboardImage

    std::string keyString;
    std::string macroBuffer;
    int macroPosition = 0;  // owned by the key reader
    int errorFlag = 0;
    int graphBorder = 0;
    std::string chooserFileName;
    std::string commandTail;

    // VELDRIS.PAT was there but could not be read: the program works with its own tiles and
    // never writes over the user's file, which may hold tiles of their own.
    bool patternFileUnreadable = false;
    // Element 0 is the settings record, 1..20 the fill tiles; 8 bytes each.
    std::array<std::string, 21> patternTable{};

    // The slide show's delay: "" at start (no pause), then as the delay prompt or a slide file
    // left it; it stays from one visit to the slide show to the next.
    std::string slideDelay;

    formats::GraphData graph;
    // Ctrl+Z and Ctrl+Y at the main loop.
    UndoHistory undoHistory;
    // The file chooser's list of names, emptied again when it ends.
    std::vector<std::string> chooserEntries;
    // For the window's title: each page's file, and the title the host was given last.
    std::array<PageFile, 3> pageFiles{};
    std::string shownTitle;
};

}  // namespace veldris::core
