#pragma once
// The bytes of the six print jobs (portrait, oversize and landscape on 9-pin and 24-pin
// dot-matrix printers), built from the drawing area as pure functions, so that the stream a
// printer receives can be checked byte for byte. Pixels are read from a 640 x 192 image of the
// drawing area, whose row 0 is screen row 8.
#include <string>
#include <string_view>

#include "formats/PrinterStreamFormat.h"
#include "platform/BlockImage.h"

namespace veldris::print {

enum class Layout { Portrait, Oversize, Landscape };

struct JobKind {
    formats::Pins pins;
    Layout layout;
};

// The printer type the settings record names: "9" first means nine pins, anything else
// (a new, zero-filled record too) twenty-four.
formats::Pins printerPins(std::string_view settingsRecord);

// The full-width strips and the column that are inverted over a line just printed.
enum class ProgressImage { Band8, Band2, Band3, Column };

// Where one line of a job lies on the screen: its top-left corner and the image that covers it.
struct ProgressBand {
    int x;
    int y;
    ProgressImage image;
};

// Sent before the first line of a job, and after its last one.
std::string_view jobStart(JobKind kind);
constexpr std::string_view kJobEnd = "\x1b\x32";
constexpr std::string_view kFormFeed = "\x0c";

// Lines of a job, and pixel steps in each: the keyboard is asked once per step.
int lineCount(JobKind kind);
int lineSteps(JobKind kind);
ProgressBand progressBand(JobKind kind, int line);

// Line `line` (0-based) of the job: graphics header, left margin and the column bytes, without
// the line end.
std::string jobLine(JobKind kind, const platform::BlockImage& drawingArea, int line);

// The whole stream of a job that nobody stopped: start bytes, every line with CR LF, end bytes.
std::string jobBytes(JobKind kind, const platform::BlockImage& drawingArea);

}  // namespace veldris::print
