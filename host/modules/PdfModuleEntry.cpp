// The PDF module's entry: the Cairo writer of host/convert/PagePdf.cpp.
#include <type_traits>

#include "host/modules/ModuleEntries.h"

namespace veldris::host {
namespace {

// Puts the writer behind the PdfDocument interface, so the caller reaches it through virtual calls
// alone.
class CairoPdfDocument final : public PdfDocument {
public:
    explicit CairoPdfDocument(PdfBytesOut write) : writer_(std::move(write)) {}
    void addPage(const print::PrintedPage& page) override { writer_.addPage(page); }
    void finish() override { writer_.finish(); }

private:
    PagePdfWriter writer_;
};

}  // namespace
}  // namespace veldris::host

VELDRIS_MODULE_ENTRY veldris::host::PdfDocument* veldrisOpenPdf(veldris::host::PdfBytesOut write) {
    // A signature that drifts from the type the caller casts the looked-up entry to fails the
    // build here instead of at the call.
    static_assert(std::is_same_v<decltype(veldrisOpenPdf), veldris::host::OpenPdfEntry>);
    return new veldris::host::CairoPdfDocument(std::move(write));
}
