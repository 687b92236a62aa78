// PNG decoding and encoding in memory; the pHYs chunk is read and written here by hand, since the
// simplified interface neither reports nor writes it.
#include "host/convert/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace veldris::host {

namespace {

// Larger images are refused before anything is allocated for them: a small file can claim a
// huge size.
constexpr std::uint64_t kMostPixels = 32ull * 1024 * 1024;
constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kHeaderChunkBytes = 4 + 4 + 13 + 4;  // length, type, IHDR data, CRC
constexpr PixelShape kMonitorShape{12, 5};

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The chunk list: the pHYs chunk, if any, and whether the list runs whole to the IEND chunk. libpng
// takes a file that breaks off after its image data, but such a file was cut short all the same.
struct ChunkWalk {
    PixelShape shape;
    bool whole = false;
};

ChunkWalk walkChunks(std::span<const std::uint8_t> bytes) {
    ChunkWalk walk;
    std::size_t at = kSignatureBytes;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian(bytes.data() + at);
        const char* type = reinterpret_cast<const char*>(bytes.data() + at + 4);
        if (length > bytes.size() - at - 12) break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            const PixelShape shape{bigEndian(bytes.data() + at + 8), bigEndian(bytes.data() + at + 12)};
            if (shape.across > 0 && shape.down > 0) walk.shape = shape;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            walk.whole = true;
            break;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return walk;
}

// Puts a pHYs chunk right after the header chunk, where the format allows it.
void insertPixelShape(std::vector<std::uint8_t>& png, PixelShape shape) {
    std::vector<std::uint8_t> chunk;
    putBigEndian(chunk, 9);
    for (char c : std::string_view("pHYs")) chunk.push_back(static_cast<std::uint8_t>(c));
    putBigEndian(chunk, shape.across);
    putBigEndian(chunk, shape.down);
    chunk.push_back(0);  // the unit is unknown: only the shape is meant
    const uLong crc = crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    putBigEndian(chunk, static_cast<std::uint32_t>(crc));
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(kSignatureBytes + kHeaderChunkBytes), chunk.begin(),
               chunk.end());
}

// A linear 16-bit light value as the 8-bit sRGB grey the 8-bit files hold.
std::uint8_t sRgbOfLinear(std::uint16_t linear) {
    const double light = linear / 65535.0;
    const double encoded = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

// The least linear value whose grey is `grey` or lighter: found near the inverse of the formula,
// then settled on the formula itself, which never falls as the light rises.
int leastLinearOf(int grey) {
    const double encoded = (grey - 0.5) / 255;
    const double light = encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
    int linear = static_cast<int>(std::clamp(light * 65535, 0.0, 65535.0));
    while (linear > 0 && sRgbOfLinear(static_cast<std::uint16_t>(linear - 1)) >= grey) --linear;
    while (linear <= 65535 && sRgbOfLinear(static_cast<std::uint16_t>(linear)) < grey) ++linear;
    return linear;
}

// The formula for every 16-bit value, made once from the 255 values where the grey steps up:
// a few hundred powers instead of one a pixel.
const std::array<std::uint8_t, 65536>& sRgbOfLinearTable() {
    static const std::array<std::uint8_t, 65536> table = [] {
        std::array<std::uint8_t, 65536> t;
        int linear = 0;
        for (int grey = 1; grey <= 255; ++grey)
            for (const int end = leastLinearOf(grey); linear < end; ++linear)
                t[static_cast<std::size_t>(linear)] = static_cast<std::uint8_t>(grey - 1);
        for (; linear <= 65535; ++linear) t[static_cast<std::size_t>(linear)] = 255;
        return t;
    }();
    return table;
}

std::string failureText(const png_image& image) {
    return image.message[0] ? std::string(image.message) : std::string("not a PNG file");
}

// The full interface's callbacks: bytes into a vector, errors back to the caller's jump.
void appendOutput(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
[[noreturn]] void failWrite(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

std::vector<std::uint8_t> writeToMemory(png_image& image, const void* buffer, const void* colormap) {
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, buffer, 0, colormap))
        throw PngError("cannot encode PNG: " + failureText(image));
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, buffer, 0, colormap))
        throw PngError("cannot encode PNG: " + failureText(image));
    out.resize(size);
    return out;
}

}  // namespace

bool PixelShape::isMonitorShape() const {
    return std::uint64_t{across} * kMonitorShape.down == std::uint64_t{down} * kMonitorShape.across;
}

DecodedPng decodePng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        const std::string reason = failureText(image);
        png_image_free(&image);
        throw PngError("not a readable PNG (" + reason + ")");
    }
    if (image.width == 0 || image.height == 0 || std::uint64_t{image.width} * image.height > kMostPixels) {
        png_image_free(&image);
        throw PngError("image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       " pixels is too large");
    }
    // Grey with its alpha: transparent parts are laid over black, the unlit screen. Files of
    // 16 bits a sample are read at 16 bits (libpng's reduction to 8 bits mixes up the rows of
    // interlaced ones), which come linear and already multiplied by their alpha.
    const bool deep = (image.format & PNG_FORMAT_FLAG_LINEAR) != 0;
    image.format = deep ? PNG_FORMAT_LINEAR_Y_ALPHA : PNG_FORMAT_GA;
    std::vector<std::uint8_t> pairs(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pairs.data(), 0, nullptr)) {
        const std::string reason = failureText(image);
        png_image_free(&image);
        throw PngError("not a readable PNG (" + reason + ")");
    }
    DecodedPng decoded;
    decoded.image.width = static_cast<int>(image.width);
    decoded.image.height = static_cast<int>(image.height);
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    decoded.image.grey.resize(pixels);
    if (deep) {
        const auto* samples = reinterpret_cast<const std::uint16_t*>(pairs.data());
        const auto& sRgb = sRgbOfLinearTable();
        for (std::size_t i = 0; i < pixels; ++i) decoded.image.grey[i] = sRgb[samples[2 * i]];
    } else {
        for (std::size_t i = 0; i < pixels; ++i)
            decoded.image.grey[i] = static_cast<std::uint8_t>((pairs[2 * i] * pairs[2 * i + 1] + 127) / 255);
    }
    const ChunkWalk walk = walkChunks(bytes);
    if (!walk.whole) throw PngError("not a readable PNG (the file is cut short before its end chunk)");
    decoded.shape = walk.shape;
    return decoded;
}

std::vector<std::uint8_t> encodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::uint32_t colour0, std::uint32_t colour1) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 2;  // two entries: libpng packs the rows one bit a pixel
    const std::array<std::uint8_t, 6> colours{
        static_cast<std::uint8_t>(colour0 >> 16), static_cast<std::uint8_t>(colour0 >> 8),
        static_cast<std::uint8_t>(colour0),       static_cast<std::uint8_t>(colour1 >> 16),
        static_cast<std::uint8_t>(colour1 >> 8),  static_cast<std::uint8_t>(colour1)};
    return writeToMemory(image, indices.data(), colours.data());
}

std::vector<std::uint8_t> encodeTwoColourPng(const TwoColourImage& picture) {
    std::vector<std::uint8_t> png = encodeIndexedPng(picture.width, picture.height, picture.lit, 0x000000, 0xFFFFFF);
    insertPixelShape(png, kMonitorShape);
    return png;
}

// A PNG written through libpng's full interface: `describe` sets the header and its chunks,
// `writeRows` writes the rows. A failure anywhere in libpng comes back here by its long jump, so
// both are kept to plain values that need no clean-up.
template <typename Describe, typename WriteRows>
std::vector<std::uint8_t> writePngStream(Describe describe, WriteRows writeRows) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failWrite, ignoreWarning);
    if (!png) throw PngError("cannot encode PNG: out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw PngError("cannot encode PNG");
    }
    png_set_write_fn(png, &out, appendOutput, nullptr);
    describe(png, info);
    png_write_info(png, info);
    writeRows(png);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> encodePackedTwoColourPng(int width, std::span<const std::uint8_t* const> rows) {
    // The chunks and settings the simplified interface writes for encodeTwoColourPng's image, so
    // that both give the same file: a two-entry palette at one bit a pixel, marked sRGB, with
    // libpng's default compression and no row filters.
    std::vector<std::uint8_t> out = writePngStream(
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()), 1,
                         PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
            png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
            png_set_PLTE(png, info, palette, 2);
        },
        [&](png_structp png) {
            for (const std::uint8_t* row : rows) png_write_row(png, row);
        });
    insertPixelShape(out, kMonitorShape);
    return out;
}

std::vector<std::uint8_t> encodeGreyPng(const GreyImage& grey) {
    // The enlarged pictures are a megapixel of mostly repeated rows: libpng's full interface
    // lets them be written with the quickest compression and each row against the one above,
    // twice as fast as the simplified interface's quick setting, for a file a little larger.
    return writePngStream(
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, static_cast<png_uint_32>(grey.width), static_cast<png_uint_32>(grey.height), 8,
                         PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_set_compression_level(png, 1);
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        },
        [&](png_structp png) {
            for (int y = 0; y < grey.height; ++y)
                png_write_row(png, grey.grey.data() + static_cast<std::size_t>(y) * grey.width);
        });
}

std::vector<std::uint8_t> encodeFramePng(const platform::Frame& frame, bool monitorShape) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(frame.width) * frame.height * 3);
    for (std::size_t i = 0; i < frame.pixels.size() && i * 3 + 2 < rgb.size(); ++i) {
        const std::uint32_t pixel = frame.pixels[i];
        rgb[i * 3] = static_cast<std::uint8_t>(pixel >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(pixel);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> png = writeToMemory(image, rgb.data(), nullptr);
    // A frame of 320 pixels a row has pixels twice as wide as the 640 one.
    if (monitorShape) insertPixelShape(png, frame.width * 2 <= kPictureWidth ? PixelShape{6, 5} : kMonitorShape);
    return png;
}

}  // namespace veldris::host
