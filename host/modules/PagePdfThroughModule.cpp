// The program's way to the PDF writer: through the PDF module.
#include "host/convert/PagePdf.h"
#include "host/modules/HostModule.h"
#include "host/modules/ModuleEntries.h"

namespace veldris::host {

std::vector<std::uint8_t> encodePagesPdf(const std::vector<print::PrintedPage>& pages) {
    std::string failure;
    const auto encode = moduleFunction<EncodePagesPdfEntry*>(kPdfModule, kEncodePagesPdfEntry, failure);
    if (!encode) throw PdfError(failure);
    std::vector<std::uint8_t> pdf;
    if (!encode(&pages, &pdf, &failure)) throw PdfError(failure);
    return pdf;
}

}  // namespace veldris::host
