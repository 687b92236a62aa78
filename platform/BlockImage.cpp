/*
 * Builds bitmaps whose one byte vector holds header and rows together, and converts them from and
 * to plain bytes and 16-bit words. The sizing constructor writes the header and zeroed rows; solid
 * and fromBytes start from it and fromWords goes through fromBytes, so the same size limit guards
 * them all.
 */
#include "platform/BlockImage.h"

#include <algorithm>
#include <cstring>

#include "platform/DeviceError.h"

namespace veldris::platform {

namespace {

// Larger images than this cannot come from the screen (a whole video memory is 16 KB); a
// header asking for more is refused rather than allocated.
constexpr std::size_t kMaxImageBytes = std::size_t{1} << 24;

}  // namespace

BlockImage::BlockImage(int bitWidth, int height)
    : bitWidth_(std::clamp(bitWidth, 0, 0xFFFF)), height_(std::clamp(height, 0, 0xFFFF)) {
    // At 10 by 3 a row takes 2 bytes, so 6 data bytes follow the 4 of the header. The check comes
    // before the allocation.
    const std::size_t dataBytes = static_cast<std::size_t>(rowBytes()) * static_cast<std::size_t>(height_);
    if (dataBytes > kMaxImageBytes) throw DeviceError(error::IllegalFunctionCall, "image too large");
    bytes_.assign(4 + dataBytes, 0);
    bytes_[0] = static_cast<std::uint8_t>(bitWidth_ & 0xFF);
    bytes_[1] = static_cast<std::uint8_t>(bitWidth_ >> 8);
    bytes_[2] = static_cast<std::uint8_t>(height_ & 0xFF);
    bytes_[3] = static_cast<std::uint8_t>(height_ >> 8);
}

BlockImage BlockImage::solid(int bitWidth, int height) {
    BlockImage image(bitWidth, height);
    // Whole bytes are filled: at width 10 the six spare bits of each row are set too, and
    // operator== compares them.
    std::fill(image.bytes_.begin() + 4, image.bytes_.end(), std::uint8_t{0xFF});
    return image;
}

BlockImage BlockImage::fromBytes(std::span<const std::uint8_t> bytes) {
    auto at = [&](std::size_t i) -> int { return i < bytes.size() ? bytes[i] : 0; };
    BlockImage image(at(0) | (at(1) << 8), at(2) | (at(3) << 8));
    const std::size_t n = std::min(bytes.size(), image.bytes_.size());
    // The constructor has already written the header. Input past the declared size is dropped, and
    // the test keeps n - 4 from wrapping on short input.
    if (n > 4) std::memcpy(image.bytes_.data() + 4, bytes.data() + 4, n - 4);
    return image;
}

BlockImage BlockImage::fromWords(std::span<const std::uint16_t> words) {
    std::vector<std::uint8_t> bytes(words.size() * 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    return fromBytes(bytes);
}

std::vector<std::uint16_t> BlockImage::toWords() const {
    // Rounded up: 7 bytes make 4 words, the last with a zero high byte.
    std::vector<std::uint16_t> words((bytes_.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < bytes_.size(); ++i)
        words[i / 2] = static_cast<std::uint16_t>(words[i / 2] | (bytes_[i] << (i % 2 ? 8 : 0)));
    return words;
}

}  // namespace veldris::platform
