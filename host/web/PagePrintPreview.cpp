#include "host/web/PagePrintPreview.h"

#include <emscripten.h>

#include <algorithm>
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

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int veldrisPrintPreview(int number, int a4) {
    using namespace veldris;
    std::vector<std::uint8_t> stream;
    try {
        stream = platform::FileSystem().readWhole(kPrinterFile);
    } catch (const platform::DeviceError& failure) {
        fail(failure.cause());
        return 0;
    }
    std::vector<print::PrintedPage> pages;
    try {
        pages = print::printStreamPages(stream, a4 ? print::Paper::A4 : print::Paper::Letter);
    } catch (const formats::PrinterStreamError& failure) {
        fail(failure.what());
        return 0;
    }
    // The desktop's print-preview says the same of a stream that prints no page.
    if (pages.empty()) {
        fail("nothing in it prints a page");
        return 0;
    }
    const int count = static_cast<int>(pages.size());
    const int chosen = std::clamp(number, 1, count);
    const print::PrintedPage& page = pages[static_cast<std::size_t>(chosen - 1)];
    pagePreviewPage(page.ink.data(), page.width, page.height, chosen, count);
    return count;
}
