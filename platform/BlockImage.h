#pragma once
// A rectangular bitmap in the get/put layout that also reaches the program's files:
// word 0 the bit width, word 1 the height (both little-endian), then the rows top to bottom,
// each packed to whole bytes with the leftmost pixel in the most significant bit.
#include <cstdint>
#include <span>
#include <vector>

namespace veldris::platform {

class BlockImage {
public:
    BlockImage() = default;
    // An all-zero image of the given size.
    BlockImage(int bitWidth, int height);
    // An image of the given size with every pixel lit.
    static BlockImage solid(int bitWidth, int height);

    // Reads the layout from bytes (header included); missing row bytes read as zero.
    static BlockImage fromBytes(std::span<const std::uint8_t> bytes);
    // Reads the layout from 16-bit words, as the program's image arrays hold it.
    static BlockImage fromWords(std::span<const std::uint16_t> words);

    int bitWidth() const { return bitWidth_; }
    int height() const { return height_; }
    int rowBytes() const { return (bitWidth_ + 7) / 8; }
    bool empty() const { return bitWidth_ == 0 || height_ == 0; }

    std::uint8_t* row(int y) { return bytes_.data() + 4 + y * rowBytes(); }
    const std::uint8_t* row(int y) const { return bytes_.data() + 4 + y * rowBytes(); }

    // The whole layout, header included.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint16_t> toWords() const;

    bool operator==(const BlockImage& other) const { return bytes_ == other.bytes_; }

private:
    int bitWidth_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(4, 0);
};

}  // namespace veldris::platform
