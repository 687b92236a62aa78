#pragma once
// What a dot-matrix printer puts on paper for a byte stream: the ESC/P commands the print jobs
// send (bit images, line spacing, carriage return, line feed, form feed) decoded into page
// bitmaps at 360 dots an inch. Other known commands are stepped over by their lengths; an
// unknown or cut-short command stops the decoding with its byte offset rather than guessing.
// The stream is decoded as it is read and each sheet handed on as soon as nothing more can
// print on it, so a stream of any length takes the memory of the sheets a line can touch.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "formats/PrinterStreamFormat.h"

namespace veldris::print {

inline constexpr int kPageDotsPerInch = 360;

enum class Paper { Letter, A4 };

struct PageSize {
    int width = 0;  // in page dots
    int height = 0;
};
PageSize pageSize(Paper paper);

struct PrintedPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // one byte a dot, rows top to bottom: 1 inked, 0 paper

    std::uint8_t at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

// Sheets by their numbers from 1, both ends included.
struct SheetRange {
    long long first = 1;
    long long last = std::numeric_limits<long long>::max();

    bool holds(long long sheet) const { return sheet >= first && sheet <= last; }
};

// A sheet the paper has left behind, with its number from 1.
using FinishedSheet = std::function<void(long long number, const PrintedPage& sheet)>;

// Decodes the stream from the top of the first sheet and hands each sheet of `drawn` to
// `finished`, in order, once the paper has moved past it; the other sheets are laid out and
// counted but never drawn. A sheet is there when something is printed on it, the paper moved
// on it, or a form feed ended it. Returns how many sheets the stream prints. Throws
// PrinterStreamError, and what `finished` throws; sheets finished before the bad command have
// been handed on by then.
long long printStreamSheets(formats::PrinterByteSource& stream, Paper paper, SheetRange drawn,
                            const FinishedSheet& finished);

}  // namespace veldris::print
