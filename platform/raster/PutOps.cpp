/*
 * Merges new bits into the bytes of a pixel row under a put action, keeping the other pixels that
 * share a byte. A pixel is one masked byte update; a longer span is a masked first byte, whole
 * bytes between and a masked last byte. Nothing is clipped here, so callers must pass bit
 * positions inside the row.
 */
#include "platform/raster/PutOps.h"

#include "platform/ScreenDevice.h"

namespace veldris::platform::raster {

namespace {

// The meaning of the five actions, for a byte of the screen and the image's byte over it.
constexpr std::uint8_t combine(PutAction action, std::uint8_t screen, std::uint8_t image) {
    switch (action) {
        case PutAction::Pset: return image;
        case PutAction::Preset: return static_cast<std::uint8_t>(~image);
        case PutAction::And: return screen & image;
        case PutAction::Or: return screen | image;
        case PutAction::Xor: return screen ^ image;
    }
    return screen;
}

constexpr std::uint8_t masked(PutAction action, std::uint8_t screen, std::uint8_t image, std::uint8_t mask) {
    return static_cast<std::uint8_t>((screen & ~mask) | (combine(action, screen, image) & mask));
}

template <PutAction A>
void spanLoop(std::uint8_t* dst, int count, const std::uint8_t* src, std::uint8_t head, std::uint8_t tail) {
    // Both ends lie in one byte, so the masks are intersected: bits 2 to 5 give 0x3F & 0xFC =
    // 0x3C. Applying them in turn would make Xor cancel itself where they overlap.
    if (count == 1) {
        dst[0] = masked(A, dst[0], src[0], head & tail);
        return;
    }
    dst[0] = masked(A, dst[0], src[0], head);
    for (int i = 1; i < count - 1; ++i) dst[i] = combine(A, dst[i], src[i]);
    dst[count - 1] = masked(A, dst[count - 1], src[count - 1], tail);
}

}  // namespace

void applyPixel(std::uint8_t* row, int bit, int bitsPerPixel, unsigned value, PutAction action) {
    // Bit 7 is leftmost: a two-bit pixel at bit 2 gets shift 4 and mask 0x30.
    const int shift = 8 - bitsPerPixel - (bit & 7);
    const auto mask = static_cast<std::uint8_t>(((1u << bitsPerPixel) - 1) << shift);
    std::uint8_t& byte = row[bit >> 3];
    byte = masked(action, byte, static_cast<std::uint8_t>(value << shift), mask);
}

void applySpan(std::uint8_t* row, int bitStart, int bitEnd, const std::uint8_t* image, PutAction action) {
    // An empty span must stop here, as spanLoop writes at least one byte.
    if (bitEnd <= bitStart) return;
    const int first = bitStart >> 3;
    const int count = ((bitEnd - 1) >> 3) - first + 1;
    const auto head = static_cast<std::uint8_t>(0xFFu >> (bitStart & 7));
    // With bitEnd 16 the last bit is 15, so tail is 0xFF and the following byte stays untouched.
    const auto tail = static_cast<std::uint8_t>(0xFFu << (7 - ((bitEnd - 1) & 7)));
    std::uint8_t* dst = row + first;
    switch (action) {
        case PutAction::Pset: spanLoop<PutAction::Pset>(dst, count, image, head, tail); break;
        case PutAction::Preset: spanLoop<PutAction::Preset>(dst, count, image, head, tail); break;
        case PutAction::And: spanLoop<PutAction::And>(dst, count, image, head, tail); break;
        case PutAction::Or: spanLoop<PutAction::Or>(dst, count, image, head, tail); break;
        case PutAction::Xor: spanLoop<PutAction::Xor>(dst, count, image, head, tail); break;
    }
}

}  // namespace veldris::platform::raster
