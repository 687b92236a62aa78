#pragma once
// The printer as a PDF (--printer pdf:FILE): the jobs' bytes go to a temporary stream file, and
// when the program ends they are rendered into the PDF as a printer would print them.
#include <filesystem>
#include <string>

#include "print/PrinterPage.h"

namespace veldris::host {

class PdfPrinter {
public:
    // Throws std::runtime_error when no temporary file can be made.
    PdfPrinter(std::filesystem::path pdf, print::Paper paper);
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    // Where the machine's printer writes.
    const std::filesystem::path& streamFile() const { return stream_; }
    // Writes the PDF when anything was printed; returns what went wrong, empty when nothing did.
    std::string finish();

private:
    std::filesystem::path pdf_;
    print::Paper paper_;
    std::filesystem::path stream_;
};

}  // namespace veldris::host
