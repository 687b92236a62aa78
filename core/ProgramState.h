#pragma once
// The one shared program state. Every command receives it by reference and changes it in place.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BlockImage.h"
#include "core/UndoHistory.h"
#include "platform/Machine.h"

namespace veldris::core {

using platform::BlockImage;

struct PenState {
    int penX = 318;  // left column of the marker, 0..635
    int penY = 97;   // top row of the marker, 8..195
    int penMode = 0; // 0 Move, 1 Draw, 2 Erase
    std::string modeLabel = "Move";
    int penHalfWidth = 0;  // 0, 1 or 2: a pen of 1, 3 or 5 pixels
    BlockImage penMarker;
    bool markerShown = false;  // whether the marker is on the screen now (it is toggled by XOR)
};

enum PenMode { Move = 0, Draw = 1, Erase = 2 };

// The values of errorFlag: set by the error recovery, tested and reset by the commands.
constexpr int kFileErrorFlag = 5;         // a file error was passed over
constexpr int kPrinterAbandonedFlag = 1;  // the printer message was answered with Escape
constexpr int kPrinterRetryFlag = 2;      // ... with any other key
// graphAbort after a cancelled or invalid load.
constexpr int kGraphAborted = 5;

// The sizes of the chart data: the arrays hold what a file may give, the forms type less.
constexpr int kMaxItems = 20;        // one-axis items
constexpr int kMaxAxisLabels = 20;   // X-axis or Y-axis labels a file may give
constexpr int kMaxTypedLabels = 8;   // X-axis or Y-axis labels the forms can type
constexpr int kMaxTitleLength = 60;

// The chart data, one-axis and two-axis, as the entry forms and the graph files leave them and
// the charts read them. Entries are numbered from 0 here: item i of the forms is element i - 1.
struct GraphData {
    std::string title;
    // One-axis data: items 1..itemCount are the data, entries beyond them are ignored.
    int itemCount = 0;
    std::array<std::string, kMaxItems> itemLabel{};
    std::array<float, kMaxItems> itemValue{};
    // Two-axis data: a table of xCount rows (X-axis labels) by yCount columns (Y-axis labels).
    int xCount = 0;
    int yCount = 0;
    std::array<std::string, kMaxAxisLabels> xLabel{};
    std::array<std::string, kMaxAxisLabels> yLabel{};
    std::array<std::array<float, kMaxAxisLabels>, kMaxAxisLabels> gridValue{};  // [x][y]
    // The range of the data, always including 0: set by one-axis entry and loading, and by
    // each two-axis chart for itself.
    float rangeMin = 0;
    float rangeMax = 0;

    int graphAbort = 0;  // 5 after a cancelled or invalid load
};

// The picture file a page was last loaded from or saved to, and the page as it was then.
struct PageFile {
    std::string name;         // its short name; "" for a page never loaded or saved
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
    std::string clipboardFull = "N";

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

    BlockImage menuHighlight;
    BlockImage printColumn;
    BlockImage printBand8;
    BlockImage printBand2;
    BlockImage printBand3;

    // The slide show's delay: "" at start (no pause), then as the delay prompt or a slide file
    // left it; it stays from one visit to the slide show to the next.
    std::string slideDelay;

    GraphData graph;
    // Ctrl+Z and Ctrl+Y at the main loop.
    UndoHistory undoHistory;
    // The file chooser's list of names, emptied again when it ends.
    std::vector<std::string> chooserEntries;
    // For the window's title: each page's file, and the title the host was given last.
    std::array<PageFile, 3> pageFiles{};
    std::string shownTitle;
};

}  // namespace veldris::core
