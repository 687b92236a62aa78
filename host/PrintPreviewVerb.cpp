// Runs print-preview: decode the printer's bytes, then write the pages as PDF or PNG.
#include "host/PrintPreviewVerb.h"

#include <algorithm>
#include <cctype>

#include "host/FileBytes.h"
#include "host/convert/PagePdf.h"
#include "host/convert/PngCodec.h"

namespace veldris::host {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
constexpr std::uint32_t kPaperColour = 0xFFFFFF;
constexpr std::uint32_t kInkColour = 0x000000;

std::string lowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::filesystem::path numberedPage(const std::filesystem::path& first, std::size_t number) {
    if (number == 1) return first;
    std::filesystem::path page = first;
    page.replace_filename(first.stem().string() + "-" + std::to_string(number) + first.extension().string());
    return page;
}

}  // namespace

void writePrintPreview(std::span<const std::uint8_t> stream, const std::filesystem::path& page, print::Paper paper,
                       bool asPdf) {
    const std::vector<print::PrintedPage> pages = print::printStreamPages(stream, paper);
    if (pages.empty()) throw NothingPrinted();
    if (asPdf) {
        writeFileBytes(page, encodePagesPdf(pages));
        return;
    }
    std::vector<std::vector<std::uint8_t>> images;
    for (const print::PrintedPage& sheet : pages)
        images.push_back(encodeIndexedPng(sheet.width, sheet.height, sheet.ink, kPaperColour, kInkColour));
    for (std::size_t i = 0; i < images.size(); ++i) writeFileBytes(numberedPage(page, i + 1), images[i]);
}

int runPrintPreview(const CommandLine& line, std::ostream& messages) {
    const std::filesystem::path& stream = line.files[0];
    const std::filesystem::path& page = line.files[1];
    const std::string extension = lowerExtension(page);
    if (extension != ".pdf" && extension != ".png") {
        messages << "veldris: print-preview writes a .pdf or .png file, not " << page.filename().string() << '\n';
        return kUsage;
    }
    try {
        writePrintPreview(readFileBytes(stream), page, line.paper, extension == ".pdf");
    } catch (const NothingPrinted& failure) {
        messages << "veldris: " << stream.string() << ": " << failure.what() << '\n';
        return kFailure;
    } catch (const formats::PrinterStreamError& failure) {
        messages << "veldris: " << stream.string() << ": " << failure.what() << " (nothing written)\n";
        return kFailure;
    } catch (const std::runtime_error& failure) {
        messages << "veldris: " << failure.what() << '\n';
        return kFailure;
    }
    return kDone;
}

}  // namespace veldris::host
