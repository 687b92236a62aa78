#pragma once
// The slide list of one visit to the slide show: up to 40 picture-file names in display order.
// How a name finds its file and how the delay text chooses the way frames change.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace veldris::slides {

constexpr int kMaxSlides = 40;
constexpr int kSlideNameCells = 12;

struct SlideList {
    std::array<std::string, kMaxSlides> names{};  // frame i is names[i - 1]; "" = no file
    int count = 0;                                 // frames that play
};

// The highest frame whose name is not "" and does not begin with a blank; 0 when none.
int countSlides(const SlideList& list);

// The picture file a frame's name stands for: blanks around the name dropped, ".PIK" added to a
// name without an extension, and nothing for a name that is not an 8.3 name of the current
// folder (a path, a device, a character the file rules refuse). "" for a name of blanks only.
std::optional<std::string> slideFileName(std::string_view name);

struct SlideTiming {
    bool byKeys = false;      // K or D anywhere: the user steps the frames
    bool helpLine = false;    // D: the help line stands on every picture shown
    double pauseSeconds = 0;  // timed shows: the number the delay starts with
};
SlideTiming slideTiming(std::string_view delay);

}  // namespace veldris::slides
