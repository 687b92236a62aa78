#include "platform/raster/Blocks.h"

#include <cstring>

#include "platform/ScreenDevice.h"
#include "platform/raster/PutOps.h"

namespace veldris::platform::raster {

BlockImage readBlock(const Surface& surface, int bitX, int y, int bitCount, int height) {
    BlockImage image(bitCount, height);
    const int rowBytes = image.rowBytes();
    const int first = bitX >> 3;
    const int shift = bitX & 7;
    const auto pad = static_cast<std::uint8_t>(bitCount % 8 ? 0xFFu << (8 - bitCount % 8) : 0xFFu);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* src = surface.row(y + r) + first;
        std::uint8_t* dst = image.row(r);
        if (shift == 0) {
            std::memcpy(dst, src, static_cast<std::size_t>(rowBytes));
        } else {
            // Byte i of the image takes the last 8 - shift bits of source byte i and the first
            // shift bits of the next one (which exists unless the span ends in byte i).
            const int available = kRowBytes - first;
            for (int i = 0; i < rowBytes; ++i) {
                const unsigned next = i + 1 < available ? src[i + 1] : 0u;
                dst[i] = static_cast<std::uint8_t>((src[i] << shift) | (next >> (8 - shift)));
            }
        }
        dst[rowBytes - 1] &= pad;
    }
    return image;
}

void writeBlock(const Surface& surface, int bitX, int y, const BlockImage& image, PutAction action) {
    if (image.empty()) return;
    const int bitWidth = image.bitWidth();
    const int rowBytes = image.rowBytes();
    const int shift = bitX & 7;
    std::uint8_t aligned[kRowBytes + 1];
    for (int r = 0; r < image.height(); ++r) {
        const std::uint8_t* src = image.row(r);
        std::uint8_t* dst = surface.row(y + r);
        if (shift == 0) {
            applySpan(dst, bitX, bitX + bitWidth, src, action);
            continue;
        }
        // Shift the row right so that its bytes line up with the video memory's bytes.
        aligned[0] = static_cast<std::uint8_t>(src[0] >> shift);
        for (int i = 1; i < rowBytes; ++i)
            aligned[i] = static_cast<std::uint8_t>((src[i - 1] << (8 - shift)) | (src[i] >> shift));
        aligned[rowBytes] = static_cast<std::uint8_t>(src[rowBytes - 1] << (8 - shift));
        applySpan(dst, bitX, bitX + bitWidth, aligned, action);
    }
}

}  // namespace veldris::platform::raster
