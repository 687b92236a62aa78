#include "host/ScreenshotWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace veldris::host {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void writePng(const std::filesystem::path& file, const platform::Frame& frame) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw ScreenshotError("cannot write " + file.string());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw ScreenshotError("cannot write " + file.string() + ": out of memory");
    }
    // Rows are built before libpng gets control, so its error jump leaves nothing half-made.
    std::vector<png_byte> rgb(static_cast<std::size_t>(frame.width) * frame.height * 3);
    for (std::size_t i = 0; i < frame.pixels.size() && i * 3 + 2 < rgb.size(); ++i) {
        const std::uint32_t pixel = frame.pixels[i];
        rgb[i * 3] = static_cast<png_byte>(pixel >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(pixel >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(pixel);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) rows[y] = rgb.data() + static_cast<std::size_t>(y) * frame.width * 3;

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ScreenshotError("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(out.get()) != 0) throw ScreenshotError("cannot write " + file.string());
}

void writeScreenshot(const std::filesystem::path& file, const platform::ScreenDevice& screen) {
    platform::Frame frame;
    platform::renderFrame(screen, frame, false);
    writePng(file, frame);
}

}  // namespace veldris::host
