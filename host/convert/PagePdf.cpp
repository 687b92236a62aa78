// The PDF writer: each sheet's dots as a one-bit mask painted black, scaled from page dots to points.
#include "host/convert/PagePdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <bit>
#include <cstring>

namespace veldris::host {

namespace {

constexpr double kPointsPerInch = 72.0;

cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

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

std::vector<std::uint8_t> encodePagesPdf(const std::vector<print::PrintedPage>& pages) {
    std::vector<std::uint8_t> out;
    if (pages.empty()) throw PdfError("no pages to write");
    const double scale = kPointsPerInch / print::kPageDotsPerInch;
    cairo_surface_t* document = cairo_pdf_surface_create_for_stream(collect, &out, pages[0].width * scale,
                                                                    pages[0].height * scale);
    cairo_t* cr = cairo_create(document);
    for (const print::PrintedPage& page : pages) {
        cairo_pdf_surface_set_size(document, page.width * scale, page.height * scale);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_surface_t* mask = maskOf(page);
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_mask(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(mask);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(document);
    const cairo_status_t finished = cairo_surface_status(document);
    cairo_surface_destroy(document);
    if (drawn != CAIRO_STATUS_SUCCESS) throw PdfError(std::string("cannot make PDF: ") + cairo_status_to_string(drawn));
    if (finished != CAIRO_STATUS_SUCCESS)
        throw PdfError(std::string("cannot make PDF: ") + cairo_status_to_string(finished));
    return out;
}

}  // namespace veldris::host
