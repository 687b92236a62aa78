// The PDF module's entry: the Cairo writer of host/convert/PagePdf.cpp.
#include "host/convert/PagePdf.h"
#include "host/modules/ModuleEntries.h"

VELDRIS_MODULE_ENTRY bool veldrisEncodePagesPdf(const std::vector<veldris::print::PrintedPage>* pages,
                                                std::vector<std::uint8_t>* pdf, std::string* failure) {
    static_assert(std::is_same_v<decltype(veldrisEncodePagesPdf), veldris::host::EncodePagesPdfEntry>);
    try {
        *pdf = veldris::host::encodePagesPdf(*pages);
        return true;
    } catch (const std::exception& error) {
        *failure = error.what();
        return false;
    }
}
