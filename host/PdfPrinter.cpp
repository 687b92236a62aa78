// The temporary printer stream and its rendering into the PDF at the end.
#include "host/PdfPrinter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "host/PrintPreviewVerb.h"

namespace veldris::host {

PdfPrinter::PdfPrinter(std::filesystem::path pdf, print::Paper paper) : pdf_(std::move(pdf)), paper_(paper) {
    std::string pattern = (std::filesystem::temp_directory_path() / "veldris-printer-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error(std::string("cannot make the printer's stream file: ") + std::strerror(errno));
    ::close(fd);
    stream_ = pattern;
}

PdfPrinter::~PdfPrinter() {
    std::error_code ignored;
    std::filesystem::remove(stream_, ignored);
}

std::string PdfPrinter::finish() {
    try {
        std::error_code code;
        if (std::filesystem::file_size(stream_, code) == 0 && !code) return {};
        // Every sheet of the run's jobs, however many: each is written as it is finished.
        PrinterStreamFile stream(stream_);
        writePrintPreview(stream, pdf_, paper_, true, {}, std::numeric_limits<long long>::max());
    } catch (const std::runtime_error& failure) {
        return std::string("printer PDF: ") + failure.what();
    }
    return {};
}

}  // namespace veldris::host
