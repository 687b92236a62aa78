// Screenshots: the rendered frame, enlarged for --aspect, encoded and written whole.
#include "host/convert/ScreenshotWriter.h"

#include "host/FileBytes.h"
#include "host/convert/PngCodec.h"
#include "host/convert/Resample.h"

namespace veldris::host {

// With aspect set, the frame is first enlarged to kAspectWidth by kAspectHeight and encoded with
// false, since its pixels are already square; otherwise it keeps its own size and the true flag
// marks the pixel shape.
void writePng(const std::filesystem::path& file, const platform::Frame& frame, bool aspect) {
    try {
        const std::vector<std::uint8_t> png = aspect ? encodeFramePng(sharpScale(frame, kAspectWidth, kAspectHeight),
                                                                      false)
                                                     : encodeFramePng(frame, true);
        // Encoding has finished by now, so a failure in it leaves the file untouched.
        writeFileBytes(file, png);
    } catch (const std::runtime_error& failure) {
        // Callers such as the headless host catch ScreenshotError by name, so a plain
        // runtime_error is rewrapped with its message kept.
        throw ScreenshotError(failure.what());
    }
}

void writeOutputPng(const std::filesystem::path& file, const platform::Frame& image) {
    try {
        writeFileBytes(file, encodeFramePng(image, false));
    } catch (const std::runtime_error& failure) {
        throw ScreenshotError(failure.what());
    }
}

void writeScreenshot(const std::filesystem::path& file, const platform::ScreenDevice& screen, bool aspect) {
    platform::Frame frame;
    platform::renderFrame(screen, frame, false);
    writePng(file, frame, aspect);
}

}  // namespace veldris::host
