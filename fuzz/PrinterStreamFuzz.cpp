// A printer stream of any bytes, as the page preview decodes it: sheets, or a PrinterStreamError
// that names the byte where the decoding stopped.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "print/PrinterPage.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const print::Paper paper : {print::Paper::Letter, print::Paper::A4}) {
        try {
            const print::PageSize sheet = print::pageSize(paper);
            long long handed = 0;
            formats::PrinterBytes stream(fuzz::bytesOf(data, size));
            // The first sheets are drawn, the rest only counted, as a preview of a long stream does.
            const long long count = print::printStreamSheets(
                stream, paper, {1, 3}, [&](long long number, const print::PrintedPage& page) {
                    fuzz::require(number == ++handed, "sheets come in order");
                    fuzz::require(page.width == sheet.width && page.height == sheet.height, "every page is a sheet");
                    fuzz::require(page.ink.size() == static_cast<std::size_t>(page.width) * page.height,
                                  "a dot a byte");
                });
            fuzz::require(handed == std::min<long long>(count, 3), "every sheet drawn is handed on");
        } catch (const formats::PrinterStreamError& stopped) {
            fuzz::require(stopped.offset() <= size, "the stop lies inside the stream");
        }
    }
    return 0;
}
