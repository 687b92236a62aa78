#pragma once
// `veldris print-preview`: a printer file rendered as the paper would show it, and the same for
// the print jobs of a run with --printer pdf:FILE.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <stdexcept>

#include "host/CommandLine.h"
#include "print/PrinterPage.h"

namespace veldris::host {

// A stream without a page to show: nothing printed on it, no form feed.
class NothingPrinted : public std::runtime_error {
public:
    NothingPrinted() : std::runtime_error("nothing in it prints a page") {}
};

// The stream's pages into `page`: a PDF, or PNG files (the first page `page`, the next
// NAME-2.png and so on). Throws std::runtime_error (a PrinterStreamError
// with the byte offset, NothingPrinted, or a write failure); nothing is written for a stream that cannot be read.
void writePrintPreview(std::span<const std::uint8_t> stream, const std::filesystem::path& page, print::Paper paper,
                       bool asPdf);

// 0 done, 1 a failure told on `messages`, 2 a page file that is neither .pdf nor .png.
int runPrintPreview(const CommandLine& line, std::ostream& messages);

}  // namespace veldris::host
