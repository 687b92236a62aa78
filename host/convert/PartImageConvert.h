#pragma once
// Part images (.CGA) to PNG and back, as pure functions on file bytes: the rectangle at its own
// pixels (or with --aspect at the shape the monitor shows it), and any PNG as a rectangle of runs.
#include <cstdint>
#include <span>
#include <vector>

#include "host/convert/PictureConvert.h"

namespace veldris::host {

// The part image's rectangle at its own pixels. Runs that reach past the rectangle's right edge
// are cut at it, as import cuts them. Throws ConvertError for a file without a rectangle, or one
// larger than the screen.
TwoColourImage partImagePixels(std::span<const std::uint8_t> partImage);

// The PNG holds partImagePixels (throwing as it does).
std::vector<std::uint8_t> partImageToPng(std::span<const std::uint8_t> partImage, bool aspect);

// The PNG fitted into the screen as pictures are (a PNG with the monitor's pixel shape that fits
// is taken pixel for pixel), its size the rectangle's. Throws PngError.
std::vector<std::uint8_t> pngToPartImage(std::span<const std::uint8_t> png, const TwoColourChoice& choice);

}  // namespace veldris::host
