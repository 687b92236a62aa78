// The temporary printer stream and its rendering into the PDF at the end.
#include "host/PdfPrinter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "host/FileBytes.h"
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
        const std::vector<std::uint8_t> bytes = readFileBytes(stream_);
        if (bytes.empty()) return {};
        writePrintPreview(bytes, pdf_, paper_, true);
    } catch (const std::runtime_error& failure) {
        return std::string("printer PDF: ") + failure.what();
    }
    return {};
}

}  // namespace veldris::host
