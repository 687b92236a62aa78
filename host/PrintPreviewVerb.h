#pragma once
// `veldris print-preview`: a printer file rendered as the paper would show it, and the same for
// the print jobs of a run with --printer pdf:FILE. The stream is decoded as it is read and each
// sheet written as soon as it is finished, so a stream of any length takes one sheet's memory.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#include "formats/PrinterStreamFormat.h"
#include "host/CommandLine.h"
#include "host/FileBytes.h"
#include "print/PrinterPage.h"

namespace veldris::host {

// The most sheets one run writes; --pages picks the others.
inline constexpr long long kMostSheetsWritten = 64;

// A stream without a page to show: nothing printed on it, no form feed.
class NothingPrinted : public std::runtime_error {
public:
    NothingPrinted() : std::runtime_error("nothing in it prints a page") {}
};

// Sheets were asked for that the stream does not print.
class NoSuchSheets : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PreviewWritten {
    long long sheets = 0;  // that the stream prints
    long long first = 0;   // the sheets written, both included
    long long last = 0;
};

// A printer file read a piece at a time, as the decoder asks for it: the verb's input, and the
// stream the printer wrote for --printer pdf:FILE. Throws FileBytesError.
class PrinterStreamFile : public formats::PrinterByteSource {
public:
    explicit PrinterStreamFile(const std::filesystem::path& file) : reader_(file) {}
    std::size_t read(std::uint8_t* into, std::size_t most) override { return reader_.read(into, most); }

private:
    FileReader reader_;
};

// The stream's sheets of `wanted` into `page`, the first `most` of them at most: a PDF, or PNG
// files (the first sheet written into `page`, sheet N into NAME-N.png). The files take their
// names only once the whole stream has been read, so nothing is written for a stream that
// cannot be read. Throws std::runtime_error: a PrinterStreamError with the byte offset,
// NothingPrinted, NoSuchSheets, or a write failure.
PreviewWritten writePrintPreview(formats::PrinterByteSource& stream, const std::filesystem::path& page,
                                 print::Paper paper, bool asPdf, print::SheetRange wanted, long long most);

// 0 done, 1 a failure told on `messages`, 2 a page file that is neither .pdf nor .png.
int runPrintPreview(const CommandLine& line, std::ostream& messages);

}  // namespace veldris::host
