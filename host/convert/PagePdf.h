#pragma once
// Printed pages as a PDF through Cairo: one PDF page per sheet, at the sheet's paper size, each
// dot an exact square of the page image.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "print/PrinterPage.h"

namespace veldris::host {

class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PdfError when Cairo cannot make the document.
std::vector<std::uint8_t> encodePagesPdf(const std::vector<print::PrintedPage>& pages);

}  // namespace veldris::host
