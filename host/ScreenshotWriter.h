#pragma once
// The screen as a PNG file at its own resolution, in the colours the window shows.
#include <filesystem>
#include <stdexcept>

#include "platform/FrameRenderer.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {

class ScreenshotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScreenshotError when the file cannot be written.
void writePng(const std::filesystem::path& file, const platform::Frame& frame);
void writeScreenshot(const std::filesystem::path& file, const platform::ScreenDevice& screen);

}  // namespace veldris::host
