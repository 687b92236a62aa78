#include "host/web/PagePrintPreview.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/web/PageCalls.h"
#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "print/PrinterPage.h"

namespace {

// The file the page's printer writes, in the page's folder.
constexpr const char* kPrinterFile = "LPT1.PRN";

void fail(const std::string& reason) {
    const std::string message = std::string(kPrinterFile) + ": " + reason;
    pagePreviewFailed(message.c_str());
}

// The printer file a piece at a time, as the decoder asks for it.
class PrinterFileSource : public veldris::formats::PrinterByteSource {
public:
    std::size_t read(std::uint8_t* into, std::size_t most) override {
        const std::vector<std::uint8_t> part = files_.readPart(kPrinterFile, offset_, most);
        std::copy(part.begin(), part.end(), into);
        offset_ += part.size();
        return part.size();
    }

private:
    veldris::platform::FileSystem files_;
    std::uintmax_t offset_ = 0;
};

// How many sheets the stream prints, and sheet `number` of them when it prints that many.
long long decodeSheet(veldris::print::Paper paper, long long number,
                      std::optional<veldris::print::PrintedPage>& sheet) {
    using namespace veldris;
    PrinterFileSource source;
    return print::printStreamSheets(source, paper, {number, number},
                                    [&](long long, const print::PrintedPage& finished) { sheet = finished; });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int veldrisPrintPreview(int number, int a4) {
    using namespace veldris;
    const print::Paper paper = a4 ? print::Paper::A4 : print::Paper::Letter;
    std::optional<print::PrintedPage> sheet;
    long long count = 0;
    try {
        // Decoded as it is read, keeping the chosen sheet only; a number past the last sheet
        // shows the last, which takes a second reading.
        count = decodeSheet(paper, std::max(number, 1), sheet);
        if (count > 0 && !sheet) decodeSheet(paper, count, sheet);
    } catch (const platform::DeviceError& failure) {
        fail(failure.cause());
        return 0;
    } catch (const formats::PrinterStreamError& failure) {
        fail(failure.what());
        return 0;
    }
    // The desktop's print-preview says the same of a stream that prints no page.
    if (count == 0 || !sheet) {
        fail("nothing in it prints a page");
        return 0;
    }
    const int shownCount = static_cast<int>(std::min<long long>(count, 1 << 30));
    const int chosen = static_cast<int>(std::clamp<long long>(number, 1, count));
    pagePreviewPage(sheet->ink.data(), sheet->width, sheet->height, chosen, shownCount);
    return shownCount;
}
