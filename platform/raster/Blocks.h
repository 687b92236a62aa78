#pragma once
// Block transfers between the video memory and BlockImages, in bits along the rows (so the
// same routine serves both graphics modes). The caller has checked that the rectangle lies
// on the screen.
#include "platform/BlockImage.h"
#include "platform/raster/VideoMemory.h"

namespace veldris::platform {
enum class PutAction;
}

namespace veldris::platform::raster {

// Bits [bitX, bitX + bitCount) of rows y ... y + height - 1 as an image of bit width bitCount.
BlockImage readBlock(const Surface& surface, int bitX, int y, int bitCount, int height);

// Combines the image with the video memory, its top-left bit at bit bitX of row y.
void writeBlock(const Surface& surface, int bitX, int y, const BlockImage& image, PutAction action);

}  // namespace veldris::platform::raster
