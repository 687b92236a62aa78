#pragma once
// The slide file (".SLD"): a text file whose first line is the delay and whose further lines are
// the frames' names, each a text field between double quotes, lines ending in CR LF.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace veldris::formats {

constexpr int kMaxSlides = 40;
// The delay line and the 40 names, each a field of at most 255 characters (the longest line the
// old system read) between quotes, with its line end: a longer file is no slide file.
constexpr std::size_t kLargestSlideFile = (kMaxSlides + 1) * (255 + 4);

// The slide list of one visit to the slide show: up to 40 picture-file names in display order.
struct SlideList {
    std::array<std::string, kMaxSlides> names{};  // frame i is names[i - 1]; "" = no file
    int count = 0;                                // frames that play
};

struct SlideFile {
    std::string delay;
    SlideList list;  // count = the names read, at most 40
};

// The bytes of the file: the delay line and the lines of the names of frames 1..count, each
// written as the graph files write a text field (no control characters, no double quotes).
std::vector<std::uint8_t> encodeSlideFile(const std::string& delay, const SlideList& list);

// Nothing when the bytes hold no field at all (an empty file, or only line ends and blanks).
// A field is read from its opening quote to the next one, or, written without quotes, up to the
// next comma or line end; what follows a field up to its comma or line end is passed over.
// Names after the 40th are dropped; a Ctrl-Z ends the text.
std::optional<SlideFile> decodeSlideFile(std::span<const std::uint8_t> bytes);

// The slide file `name`, read whole: nothing when it holds no slide list or is longer than
// kLargestSlideFile. Throws DeviceError when it is missing or cannot be read.
std::optional<SlideFile> readSlideFile(const platform::FileSystem& files, std::string_view name);

}  // namespace veldris::formats
