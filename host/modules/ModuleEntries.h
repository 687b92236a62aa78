#pragma once
// The one function each module offers, by name and type, for the program that loads it and the
// module that defines it. Both are built from the same sources with the same compiler, so the
// C++ types pass as they are; failures come back as text, never as exceptions.
#include <cstdint>
#include <string>
#include <vector>

#include "host/WindowSession.h"
#include "print/PrinterPage.h"

namespace veldris::host {

// openWindow (host/WindowSession.h): a new window session, or null with the failure.
using OpenWindowEntry = WindowSession*(ScaleMode scale, std::string* failure);
inline constexpr const char* kOpenWindowEntry = "veldrisOpenWindow";

// encodePagesPdf (host/convert/PagePdf.h): true with the PDF's bytes, or false with the failure.
using EncodePagesPdfEntry = bool(const std::vector<print::PrintedPage>* pages, std::vector<std::uint8_t>* pdf,
                                 std::string* failure);
inline constexpr const char* kEncodePagesPdfEntry = "veldrisEncodePagesPdf";

}  // namespace veldris::host

// How a module makes its entry seen by the program; everything else in it stays its own.
#define VELDRIS_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
