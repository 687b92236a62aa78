// Runs print-preview: decode the printer's bytes, and write each sheet as PDF or PNG as soon as
// the paper has left it.
#include "host/PrintPreviewVerb.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/FileBytes.h"
#include "host/convert/PagePdf.h"
#include "host/convert/PictureKind.h"
#include "host/convert/PngCodec.h"
#include "platform/TextForms.h"

namespace veldris::host {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
constexpr std::uint32_t kPaperColour = 0xFFFFFF;
constexpr std::uint32_t kInkColour = 0x000000;

// The file of sheet `number` when the first sheet written goes into `first`.
std::filesystem::path numberedPage(const std::filesystem::path& first, long long number, bool isFirst) {
    // The first sheet written keeps the given name whatever its number: sheets 3 to 5 into out.png
    // become out.png, out-4.png and out-5.png.
    if (isFirst) return first;
    std::filesystem::path page = first;
    page.replace_filename(first.stem().string() + "-" + std::to_string(number) + first.extension().string());
    return page;
}

std::string sheetsText(long long first, long long last) {
    return first == last ? "sheet " + std::to_string(first)
                         : "sheets " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace

PreviewWritten writePrintPreview(formats::PrinterByteSource& stream, const std::filesystem::path& page,
                                 print::Paper paper, bool asPdf, print::SheetRange wanted, long long most) {
    print::SheetRange drawn = wanted;
    // Both ends of a range count, so a difference of `most` is already one sheet too many: 1 to
    // 100 with `most` 64 gives 99 and is cut to 1 to 64, while 1 to 64 gives 63 and stays. The sum
    // is made only when first + most is no greater than last, so a huge `most` cannot overflow it.
    if (drawn.last - drawn.first >= most) drawn.last = drawn.first + most - 1;
    // Each file is made beside its name and takes the name at the end.
    std::vector<std::unique_ptr<ReplacingFile>> files;
    // Declared after `files` so that it is destroyed first: its output function holds a reference
    // to the file in there.
    std::unique_ptr<PagePdfWriter> pdf;
    if (asPdf) {
        files.push_back(std::make_unique<ReplacingFile>(page));
        ReplacingFile& out = *files.back();
        pdf = std::make_unique<PagePdfWriter>([&out](std::span<const std::uint8_t> bytes) { out.write(bytes); });
    }
    PreviewWritten written;
    // The result counts the sheets the whole stream prints; the function is handed those in
    // `drawn`.
    written.sheets = print::printStreamSheets(
        stream, paper, drawn, [&](long long number, const print::PrintedPage& sheet) {
            // 0 stands for no sheet written yet, which needs sheet numbers that start at 1.
            if (written.first == 0) written.first = number;
            written.last = number;
            if (pdf) {
                pdf->addPage(sheet);
                return;
            }
            files.push_back(std::make_unique<ReplacingFile>(numberedPage(page, number, files.empty())));
            files.back()->write(encodeIndexedPng(sheet.width, sheet.height, sheet.ink, kPaperColour, kInkColour));
        });
    // Tested before the range, or an empty stream would be reported as printing 0 sheets, none of
    // those asked for.
    if (written.sheets == 0) throw NothingPrinted();
    if (written.first == 0)
        throw NoSuchSheets("it prints " + std::to_string(written.sheets) +
                           (written.sheets == 1 ? " sheet" : " sheets") + ", none of " +
                           sheetsText(wanted.first, wanted.last));
    // The writer's last bytes must be in the file before keep() puts it under its name.
    if (pdf) pdf->finish();
    for (const auto& file : files) file->keep();
    return written;
}

int runPrintPreview(const CommandLine& line, std::ostream& messages) {
    const std::filesystem::path& stream = line.files[0];
    const std::filesystem::path& page = line.files[1];
    const bool asPdf = platform::capitals(page.extension().string()) == ".PDF";
    if (!asPdf && pictureKindOf(page) != PictureKind::Png) {
        messages << "veldris: print-preview writes a .pdf or .png file, not " << page.filename().string() << '\n';
        return kUsage;
    }
    const print::SheetRange wanted = line.pages.value_or(print::SheetRange{});
    PreviewWritten written;
    // The special exceptions are runtime errors too, so their handlers must stand above the
    // general one, which does not name the stream.
    try {
        PrinterStreamFile source(stream);
        written = writePrintPreview(source, page, line.paper, asPdf, wanted, kMostSheetsWritten);
    } catch (const NothingPrinted& failure) {
        messages << "veldris: " << stream.string() << ": " << failure.what() << '\n';
        return kFailure;
    } catch (const NoSuchSheets& failure) {
        messages << "veldris: " << stream.string() << ": " << failure.what() << " (nothing written)\n";
        return kFailure;
    } catch (const formats::PrinterStreamError& failure) {
        messages << "veldris: " << stream.string() << ": " << failure.what() << " (nothing written)\n";
        return kFailure;
    } catch (const std::runtime_error& failure) {
        messages << "veldris: " << failure.what() << '\n';
        return kFailure;
    }
    // The sheets past the most one run writes are there all the same: the message says how to get them.
    const long long lastWanted = std::min(wanted.last, written.sheets);
    // Asking for sheets 10 to 100 of a stream of 80 writes 10 to 73; lastWanted is 80, so the
    // message offers --pages 74-80. The status is still kDone.
    if (written.last < lastWanted)
        messages << "veldris: " << stream.string() << " prints " << written.sheets << " sheets; "
                 << sheetsText(written.first, written.last) << " written, at most " << kMostSheetsWritten
                 << " a run (--pages " << written.last + 1 << "-" << lastWanted << " picks the others)\n";
    return kDone;
}

}  // namespace veldris::host
