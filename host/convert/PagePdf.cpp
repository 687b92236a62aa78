// The PDF writer: each sheet's dots as a one-bit mask painted black, scaled from page dots to points.
#include "host/convert/PagePdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <bit>
#include <cstring>
#include <exception>
#include <string>

namespace veldris::host {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kScale = kPointsPerInch / print::kPageDotsPerInch;

// Cairo keeps one-bit pixels in 32-bit words in the machine's own order: the first pixel is the
// lowest bit on a little-endian machine, the highest on a big-endian one.
cairo_surface_t* maskOf(const print::PrintedPage& page) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, page.width, page.height);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) return mask;
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < page.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::memset(row, 0, static_cast<std::size_t>(stride));
        const std::uint8_t* ink = page.ink.data() + static_cast<std::size_t>(y) * page.width;
        for (int x = 0; x < page.width; ++x) {
            if (!ink[x]) continue;
            const int bit = std::endian::native == std::endian::little ? x % 32 : 31 - x % 32;
            row[x / 32] |= std::uint32_t{1} << bit;
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

}  // namespace

struct PagePdfWriter::Document {
    PdfBytesOut write;
    std::exception_ptr writeFailure;  // what `write` threw, passed on once Cairo has stopped
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool finished = false;
    bool abandoned = false;  // given up on: nothing more goes out

    static cairo_status_t deliver(void* closure, const unsigned char* data, unsigned int length) {
        auto* document = static_cast<Document*>(closure);
        if (document->abandoned || document->writeFailure) return CAIRO_STATUS_WRITE_ERROR;
        try {
            document->write({data, length});
        } catch (...) {
            document->writeFailure = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    // Passes on what went wrong so far: the writer's own failure first, else Cairo's.
    void check(cairo_status_t status) const {
        if (writeFailure) std::rethrow_exception(writeFailure);
        if (status != CAIRO_STATUS_SUCCESS)
            throw PdfError(std::string("cannot make PDF: ") + cairo_status_to_string(status));
    }

    void close() {
        if (cr) cairo_destroy(cr);
        cr = nullptr;
        if (surface) {
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
        }
        surface = nullptr;
    }
};

PagePdfWriter::PagePdfWriter(PdfBytesOut write) : document_(std::make_unique<Document>()) {
    document_->write = std::move(write);
}

PagePdfWriter::~PagePdfWriter() {
    // A document given up on goes nowhere more.
    document_->abandoned = true;
    document_->close();
}

void PagePdfWriter::addPage(const print::PrintedPage& page) {
    Document& d = *document_;
    if (d.finished) throw PdfError("cannot make PDF: the document is finished");
    if (!d.surface) {
        d.surface = cairo_pdf_surface_create_for_stream(Document::deliver, &d, page.width * kScale,
                                                        page.height * kScale);
        d.cr = cairo_create(d.surface);
    }
    cairo_t* cr = d.cr;
    cairo_pdf_surface_set_size(d.surface, page.width * kScale, page.height * kScale);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_surface_t* mask = maskOf(page);
    cairo_save(cr);
    cairo_scale(cr, kScale, kScale);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_mask(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(mask);
    cairo_restore(cr);
    cairo_show_page(cr);
    d.check(cairo_status(cr));
}

void PagePdfWriter::finish() {
    Document& d = *document_;
    if (!d.surface) throw PdfError("no pages to write");
    d.finished = true;
    const cairo_status_t drawn = cairo_status(d.cr);
    cairo_destroy(d.cr);
    d.cr = nullptr;
    cairo_surface_finish(d.surface);
    const cairo_status_t made = cairo_surface_status(d.surface);
    cairo_surface_destroy(d.surface);
    d.surface = nullptr;
    d.check(drawn);
    d.check(made);
}

}  // namespace veldris::host
