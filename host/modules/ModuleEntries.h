#pragma once
// The one function each module offers, by name and type, for the program that loads it and the
// module that defines it. Both are built from the same sources with the same compiler and share
// the C++ runtime, so the C++ types pass as they are, and so do exceptions, as within one
// program: a module shows nothing else, and the types of its exceptions are told apart by name.
#include <string>

#include "host/WindowSession.h"
#include "host/convert/PagePdf.h"
#include "print/PrinterPage.h"

namespace veldris::host {

// openWindow (host/WindowSession.h): a new window session, or null with the failure.
using OpenWindowEntry = WindowSession*(const WindowChoices* choices, std::string* failure);
inline constexpr const char* kOpenWindowEntry = "veldrisOpenWindow";

// A PagePdfWriter (host/convert/PagePdf.h) in the PDF module: its calls throw as its own do.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual void addPage(const print::PrintedPage& page) = 0;
    virtual void finish() = 0;
};
// A new document whose bytes go to `write`.
using OpenPdfEntry = PdfDocument*(PdfBytesOut write);
inline constexpr const char* kOpenPdfEntry = "veldrisOpenPdf";

}  // namespace veldris::host

// How a module makes its entry seen by the program; everything else in it stays its own.
#define VELDRIS_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
