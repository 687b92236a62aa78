/*
 * Takes a picture of the emulated screen: writeScreenshot renders one frame from the device, and
 * writePng packs its pixels into RGB bytes and has libpng write them. A failed write surfaces as
 * ScreenshotError carrying libpng's message.
 */
#include "host/ScreenshotWriter.h"

#include <png.h>

#include <vector>

namespace veldris::host {

void writePng(const std::filesystem::path& file, const platform::Frame& frame) {
    std::vector<png_byte> rgb(static_cast<std::size_t>(frame.width) * frame.height * 3);
    // Both buffers bound the loop: a frame with too few pixels leaves the rest black, and surplus
    // pixels are dropped.
    for (std::size_t i = 0; i < frame.pixels.size() && i * 3 + 2 < rgb.size(); ++i) {
        const std::uint32_t pixel = frame.pixels[i];
        // The casts keep the low eight bits, so 0x00123456 becomes 0x12, 0x34, 0x56.
        rgb[i * 3] = static_cast<png_byte>(pixel >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(pixel >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(pixel);
    }
    // The simplified interface reports failures by its result, with no error jump to guard.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        throw ScreenshotError("cannot write " + file.string() + (reason.empty() ? "" : ": " + reason));
    }
}

void writeScreenshot(const std::filesystem::path& file, const platform::ScreenDevice& screen) {
    platform::Frame frame;
    platform::renderFrame(screen, frame, false);
    writePng(file, frame);
}

}  // namespace veldris::host
