#pragma once
// What a dot-matrix printer puts on paper for a byte stream: the ESC/P commands the print jobs
// send (bit images, line spacing, carriage return, line feed, form feed) decoded into page
// bitmaps at 360 dots an inch. Other known commands are stepped over by their lengths; an
// unknown or cut-short command stops the decoding with its byte offset rather than guessing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// The pages the stream prints, from the top of the first sheet: a page is there when something
// is printed on it, the paper moved on it, or a form feed ended it. Throws PrinterStreamError,
// also for a stream that feeds the paper on past 64 sheets.
std::vector<PrintedPage> printStreamPages(std::span<const std::uint8_t> stream, Paper paper);

}  // namespace veldris::print
