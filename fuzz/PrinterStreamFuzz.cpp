// A printer stream of any bytes, as the page preview decodes it: pages, or a PrinterStreamError
// that names the byte where the decoding stopped.
#include "fuzz/FuzzSupport.h"
#include "print/PrinterPage.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const print::Paper paper : {print::Paper::Letter, print::Paper::A4}) {
        try {
            const print::PageSize sheet = print::pageSize(paper);
            for (const print::PrintedPage& page : print::printStreamPages(fuzz::bytesOf(data, size), paper)) {
                fuzz::require(page.width == sheet.width && page.height == sheet.height, "every page is a sheet");
                fuzz::require(page.ink.size() == static_cast<std::size_t>(page.width) * page.height, "a dot a byte");
            }
        } catch (const formats::PrinterStreamError& stopped) {
            fuzz::require(stopped.offset() <= size, "the stop lies inside the stream");
        }
    }
    return 0;
}
