#pragma once
// A slide list's frame names and delay (the list itself is the slide file's, formats/SlideFormat.h): how a
// name finds its file and how the delay text chooses the way frames change.
#include <optional>
#include <string>
#include <string_view>

#include "formats/SlideFormat.h"

namespace veldris::slides {

constexpr int kSlideNameCells = 12;

// The highest frame whose name is not "" and does not begin with a blank; 0 when none.
int countSlides(const formats::SlideList& list);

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
