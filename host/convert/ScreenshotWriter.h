#pragma once
// The screen as a PNG file in the colours the window shows: at its own resolution (marked with
// the monitor's pixel shape), or at the monitor's 4:3 as the window's sharp scaling shows it.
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
void writePng(const std::filesystem::path& file, const platform::Frame& frame, bool aspect = false);
void writeScreenshot(const std::filesystem::path& file, const platform::ScreenDevice& screen, bool aspect = false);
// An image already made of the output's square pixels (the window's view), as it is.
void writeOutputPng(const std::filesystem::path& file, const platform::Frame& image);

}  // namespace veldris::host
