// Writes the fixture PNGs row by row through libpng into memory.
#include "tests/host/convert/PngFixtures.h"

#include <png.h>

#include <stdexcept>

namespace veldris::host {

namespace {

// libpng hands over its output in pieces of its own choosing; the io pointer is the vector given
// to png_set_write_fn, so the pieces join up there in order.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing is held back between writes, so a flush has no work to do.
void noFlush(png_structp) {}

// The sample of one channel at the file's depth, for a pixel that is `on` (white, or opaque).
unsigned sample(bool on, int depth) { return on ? (1u << depth) - 1 : 0; }

// Packs the samples of one row at `depth` bits each, most significant first, big-endian for 16.
std::vector<png_byte> packRow(const std::vector<unsigned>& samples, int depth) {
    std::vector<png_byte> row;
    if (depth == 16) {
        for (unsigned s : samples) {
            // High byte first, as PNG stores 16-bit samples.
            row.push_back(static_cast<png_byte>(s >> 8));
            row.push_back(static_cast<png_byte>(s));
        }
        return row;
    }
    if (depth == 8) {
        for (unsigned s : samples) row.push_back(static_cast<png_byte>(s));
        return row;
    }
    // Rounds up to whole bytes: 10 samples of 1 bit take 17 / 8 = 2 bytes. The zero fill matters
    // because samples are ORed in and the last byte may be partly unused.
    row.assign((samples.size() * depth + 7) / 8, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t bit = i * depth;
        // At depth 2, sample 5 starts at bit 10: byte 1, shifted left by 8 - 2 - 2 = 4, so a value
        // of 3 becomes 0x30.
        row[bit / 8] |= static_cast<png_byte>(samples[i] << (8 - depth - bit % 8));
    }
    return row;
}

}  // namespace

std::vector<std::uint8_t> makePngFixture(const TwoColourImage& picture, const PngFixtureKind& kind,
                                         bool transparentLit) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> rowPointers;
    // With no error handler given, a libpng error jumps back here with a nonzero value, and the
    // failure leaves as an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot make fixture " + kind.name);
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 kind.bitDepth, kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Black and white at the far ends of the palette, other colours between.
        const int entries = 1 << kind.bitDepth;
        // At depth 1 there are just two entries, and both are overwritten below.
        std::vector<png_color> palette(static_cast<std::size_t>(entries), png_color{90, 20, 200});
        palette.front() = {0, 0, 0};
        palette.back() = {255, 255, 255};
        png_set_PLTE(png, info, palette.data(), entries);
    }
    // 12 pixels across measure as much as 5 down, so 640 x 200 pixels (53.3 by 40 units) show as
    // 4:3.
    if (kind.monitorShape) png_set_pHYs(png, info, 12, 5, PNG_RESOLUTION_UNKNOWN);
    // Writes the chunks set so far, so palette and pixel shape must be set before it.
    png_write_info(png, info);
    const bool palette = kind.colourType == PNG_COLOR_TYPE_PALETTE;
    const bool colour = kind.colourType & PNG_COLOR_MASK_COLOR;
    const bool alpha = kind.colourType & PNG_COLOR_MASK_ALPHA;
    for (int y = 0; y < picture.height; ++y) {
        std::vector<unsigned> samples;
        for (int x = 0; x < picture.width; ++x) {
            const bool lit = picture.at(x, y) != 0;
            if (palette) {
                // Palette rows hold indexes, not colours: lit is the last entry, 15 at depth 4.
                samples.push_back(lit ? (1u << kind.bitDepth) - 1 : 0);
                continue;
            }
            for (int c = 0; c < (colour ? 3 : 1); ++c) samples.push_back(sample(lit, kind.bitDepth));
            // Alpha follows the colour samples of its pixel; for types without alpha,
            // `transparentLit` changes nothing.
            if (alpha) samples.push_back(sample(!(transparentLit && lit), kind.bitDepth));
        }
        rows.push_back(packRow(samples, kind.bitDepth));
    }
    for (auto& row : rows) rowPointers.push_back(row.data());
    // Takes all rows at once because Adam7 goes over the picture in several passes.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace veldris::host
