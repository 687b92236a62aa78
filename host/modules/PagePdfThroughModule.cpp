// The program's PDF writer: the PDF module's, which it loads with the first document.
#include "host/convert/PagePdf.h"
#include "host/modules/HostModule.h"
#include "host/modules/ModuleEntries.h"

namespace veldris::host {

struct PagePdfWriter::Document {
    std::unique_ptr<PdfDocument> inModule;
};

PagePdfWriter::PagePdfWriter(PdfBytesOut write) : document_(std::make_unique<Document>()) {
    std::string failure;
    const auto open = moduleFunction<OpenPdfEntry*>(kPdfModule, kOpenPdfEntry, failure);
    if (!open) throw PdfError(failure);
    document_->inModule.reset(open(std::move(write)));
}

PagePdfWriter::~PagePdfWriter() = default;

void PagePdfWriter::addPage(const print::PrintedPage& page) { document_->inModule->addPage(page); }

void PagePdfWriter::finish() { document_->inModule->finish(); }

}  // namespace veldris::host
