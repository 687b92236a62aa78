#pragma once
// Printed pages as a PDF through Cairo: one PDF page per sheet, at the sheet's paper size, each
// dot an exact square of the page image. Pages are added one at a time and Cairo hands the
// document on as it makes it, so a document of any length holds one page in memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

#include "print/PrinterPage.h"

namespace veldris::host {

class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using PdfBytesOut = std::function<void(std::span<const std::uint8_t>)>;

class PagePdfWriter {
public:
    // The document's bytes go to `write` as they are made.
    explicit PagePdfWriter(PdfBytesOut write);
    ~PagePdfWriter();
    PagePdfWriter(const PagePdfWriter&) = delete;
    PagePdfWriter& operator=(const PagePdfWriter&) = delete;

    // Both pass on what `write` threw, and throw PdfError when Cairo fails.
    void addPage(const print::PrintedPage& page);
    // Ends the document; a document without pages is refused with PdfError.
    void finish();

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace veldris::host
