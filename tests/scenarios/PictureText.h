#pragma once
// The graphics frame as text a reviewer can read in a diff: one line per pixel row, written as
// runs ("321. 3# 316." is 321 dark pixels, 3 lit, 316 dark), and small ASCII-art crops of the
// place where two frames part.
#include <optional>
#include <string>
#include <vector>

#include "platform/ScreenDevice.h"

namespace veldris::scenarios {

// One mark per pixel, row by row: '.' dark, '#' lit in the two-colour mode; '.', ':', '+', '#'
// for the four colours of the four-colour mode.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<char> marks;

    char at(int x, int y) const { return marks[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// The frame of a graphics mode; nullopt in the text modes, which have no pixels to show.
std::optional<PixelGrid> pixelGrid(const platform::ScreenDevice& screen);

// The run form: a heading line naming the size, then "NNN " and the runs for every row.
std::string runText(const PixelGrid& grid);
// Reads the run form back; nullopt when a line does not add up to the width it names.
std::optional<PixelGrid> parseRunText(const std::string& text);

// Where the two frames part: the first differing rows in run form, and the region around the
// first difference drawn twice, expected beside actual. Empty when they are equal.
std::string pictureDifference(const PixelGrid& expected, const PixelGrid& actual);

}  // namespace veldris::scenarios
