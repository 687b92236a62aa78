// Writes and reads the run form of a frame and draws the crops of a difference.
#include "tests/scenarios/PictureText.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace veldris::scenarios {

namespace {

// The position of a mark is the colour value of its pixel, so the order matters: # is colour 1
// here but colour 3 in the four-colour set. OwnPicturesRoundTripTest.cpp looks values up in its
// own copy of both strings, and isMark lists the same characters; a change has to reach all three.
constexpr char kTwoColourMarks[] = ".#";
constexpr char kFourColourMarks[] = ".:+#";
// The crop shown on a mismatch: small enough for a terminal, large enough to see a shape.
constexpr int kCropWidth = 48;
constexpr int kCropHeight = 16;
// Columns and rows of context kept to the left of and above the first difference.
constexpr int kCropMargin = 4;
// Further differing rows are only counted, which keeps the message short.
constexpr int kRowsListed = 3;

// Pads to three digits, so 7 becomes 007. parseRunText compares against this text, and the marker
// line under the crop counts on its width.
std::string rowNumber(int y) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", y);
    return digits;
}

// Each run is as long as it can be, so equal rows give equal text. A row ..##. becomes "2. 2# 1.":
// x moves from 0 to 2, 4 and 5, and the counts add up to the width.
std::string runsOfRow(const PixelGrid& grid, int y) {
    std::string line;
    int x = 0;
    while (x < grid.width) {
        const char mark = grid.at(x, y);
        int length = 1;
        while (x + length < grid.width && grid.at(x + length, y) == mark) ++length;
        if (!line.empty()) line += ' ';
        line += std::to_string(length);
        line += mark;
        x += length;
    }
    return line;
}

// Accepts the marks of both modes, since the run form does not say which mode it came from.
bool isMark(char c) { return c == '.' || c == ':' || c == '+' || c == '#'; }

}  // namespace

std::optional<PixelGrid> pixelGrid(const platform::ScreenDevice& screen) {
    const int mode = screen.screenMode();
    if (mode != 1 && mode != 2) return std::nullopt;
    const char* marks = mode == 2 ? kTwoColourMarks : kFourColourMarks;
    PixelGrid grid;
    grid.width = screen.pixelWidth();
    grid.height = screen.pixelHeight();
    grid.marks.reserve(static_cast<std::size_t>(grid.width * grid.height));
    // Row by row, the order in which PixelGrid::at computes its index. The mask keeps the colour
    // within the marks of the mode, 0 to 1 or 0 to 3.
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) grid.marks.push_back(marks[screen.getPixel(x, y) & (mode == 2 ? 1 : 3)]);
    return grid;
}

std::string runText(const PixelGrid& grid) {
    std::string text = "picture " + std::to_string(grid.width) + " x " + std::to_string(grid.height) +
                       ", one line per row: a count of pixels and its mark\n";
    for (int y = 0; y < grid.height; ++y) text += rowNumber(y) + " " + runsOfRow(grid, y) + "\n";
    return text;
}

std::optional<PixelGrid> parseRunText(const std::string& text) {
    std::istringstream in(text);
    std::string word, by, height;
    PixelGrid grid;
    // The height is read as a number and so stops at the comma that runText puts behind it; the
    // getline below drops the rest of the heading.
    if (!(in >> word >> grid.width >> by >> grid.height) || word != "picture" || by != "x") return std::nullopt;
    // Sizes are limited before any row is read, as they come from a file that may be edited by
    // hand.
    if (grid.width <= 0 || grid.height <= 0 || grid.width > 4096 || grid.height > 4096) return std::nullopt;
    std::string line;
    std::getline(in, line);  // the rest of the heading
    for (int y = 0; y < grid.height; ++y) {
        if (!std::getline(in, line)) return std::nullopt;
        std::istringstream runs(line);
        std::string number;
        runs >> number;
        // Rows must stand in order without gaps; a skipped, repeated or blank line fails here.
        // Text after the last row is not looked at.
        if (number != rowNumber(y)) return std::nullopt;
        int filled = 0;
        std::string run;
        while (runs >> run) {
            const char mark = run.back();
            int length = 0;
            try {
                // The count is everything before the mark. A lone mark leaves an empty string,
                // which makes stoi throw, as does a number too large for an int.
                length = std::stoi(run.substr(0, run.size() - 1));
            } catch (const std::exception&) {
                return std::nullopt;
            }
            if (!isMark(mark) || length <= 0 || filled + length > grid.width) return std::nullopt;
            grid.marks.insert(grid.marks.end(), static_cast<std::size_t>(length), mark);
            filled += length;
        }
        // Too many pixels were refused inside the loop; this refuses too few, so a grid that is
        // returned has width x height marks.
        if (filled != grid.width) return std::nullopt;
    }
    return grid;
}

std::string pictureDifference(const PixelGrid& expected, const PixelGrid& actual) {
    if (expected == actual) return {};
    // Both grids are read at the same x and y below, which only makes sense when their sizes
    // agree.
    if (expected.width != actual.width || expected.height != actual.height)
        return "the picture is " + std::to_string(actual.width) + " x " + std::to_string(actual.height) +
               ", expected " + std::to_string(expected.width) + " x " + std::to_string(expected.height) + "\n";

    std::ostringstream out;
    int listed = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height; ++y) {
        int differing = 0, leftmost = -1;
        for (int x = 0; x < expected.width; ++x)
            if (expected.at(x, y) != actual.at(x, y)) {
                if (leftmost < 0) leftmost = x;
                ++differing;
            }
        if (differing == 0) continue;
        // Set once, at the topmost differing row. The grids have equal sizes but are not equal, so
        // some row gets here and both values are valid after the loop.
        if (firstY < 0) firstX = leftmost, firstY = y;
        if (listed < kRowsListed) {
            out << "row " << y << ": " << differing << " pixel(s) differ from x " << leftmost << "\n"
                << "  expected " << runsOfRow(expected, y) << "\n"
                << "  actual   " << runsOfRow(actual, y) << "\n";
        }
        // Counts on past the rows printed: with five differing rows, three are shown and the line
        // below reports 2 more.
        ++listed;
    }
    if (listed > kRowsListed) out << "... " << listed - kRowsListed << " more row(s) differ\n";

    // The crop starts left of every difference in the rows it shows, not only the first row's.
    for (int y = firstY; y < std::min(expected.height, firstY + kCropHeight); ++y)
        for (int x = 0; x < firstX; ++x)
            if (expected.at(x, y) != actual.at(x, y)) {
                // Lowering firstX also shortens the scan of the rows that follow, so it ends as
                // the smallest differing x among them.
                firstX = x;
                break;
            }
    // The crop is moved, not cut, at the edges. In a 640-pixel row a firstX of 321 gives left 317,
    // 2 gives 0, and 630 gives 592 instead of 626, so 48 columns still fit. The max keeps the
    // upper bound from falling below 0 when the picture is narrower than the crop.
    const int left = std::clamp(firstX - kCropMargin, 0, std::max(0, expected.width - kCropWidth));
    const int top = std::clamp(firstY - kCropMargin, 0, std::max(0, expected.height - kCropHeight));
    const int right = std::min(expected.width, left + kCropWidth);
    const int bottom = std::min(expected.height, top + kCropHeight);
    out << "x " << left << ".." << right - 1 << ", y " << top << ".." << bottom - 1
        << " (expected | actual, ^ marks a differing column)\n";
    for (int y = top; y < bottom; ++y) {
        std::string shownExpected, shownActual;
        for (int x = left; x < right; ++x) {
            shownExpected += expected.at(x, y);
            shownActual += actual.at(x, y);
        }
        out << rowNumber(y) << " " << shownExpected << " | " << shownActual
            << (shownExpected == shownActual ? "" : "  <") << "\n";
    }
    // One character per column, set when any row of the crop differs there. It is printed under
    // both halves: four spaces match the row number and its blank, three match the " | " between
    // the halves.
    std::string columns;
    for (int x = left; x < right; ++x) {
        bool differs = false;
        for (int y = top; y < bottom && !differs; ++y) differs = expected.at(x, y) != actual.at(x, y);
        columns += differs ? '^' : ' ';
    }
    out << "    " << columns << "   " << columns << "\n";
    return out.str();
}

}  // namespace veldris::scenarios
