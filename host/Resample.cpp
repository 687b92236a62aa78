// Sharp enlargement and area resampling.
#include "host/Resample.h"

#include <algorithm>
#include <cmath>

#include "host/WindowGeometry.h"

namespace veldris::host {

namespace {

// Screen pixel size in units of the 4:3 picture: 4/640 wide, 3/200 tall, as 1/3200 parts.
constexpr double kScreenPixelWidth = 5.0;
// Only the ratio of the two counts, as fitToScreen divides the unit out again: 640 by 200 pixels
// measure 3200 by 2400, which is 4:3.
constexpr double kScreenPixelHeight = 12.0;

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// The weights of the two rows (or columns) a linear shrink samples for output position i.
struct Tap {
    // Both are indices into the input and are equal at its far edge; the first one's weight is 1 -
    // weightSecond.
    int first;
    int second;
    double weightSecond;
};

// Maps the centre of output pixel i to the input, where pixel centres lie at whole numbers. From 4
// to 2, output 0 lands at 0.5 and mixes inputs 0 and 1 half and half; with equal sizes the second
// weight is 0.
Tap linearTap(int i, int inSize, int outSize) {
    const double centre = (i + 0.5) * inSize / outSize - 0.5;
    // Near the ends the centre can fall outside the input: from 2 to 4, output 0 lands at -0.25,
    // which would make `first` -1.
    const double clamped = std::clamp(centre, 0.0, static_cast<double>(inSize - 1));
    const int first = static_cast<int>(std::floor(clamped));
    const int second = std::min(first + 1, inSize - 1);
    return {first, second, clamped - first};
}

}  // namespace

// The enlargement by whole factors is never built: taps are taken in its coordinates and divided
// by the factor to find the source pixel. An output pixel is therefore blended only where its two
// taps fall in different source pixels.
platform::Frame sharpScale(const platform::Frame& frame, int width, int height) {
    const FrameScaling scaling = scaleFrame(frame.width, frame.height, width, height, ScaleMode::Sharp);
    const int enlargedWidth = frame.width * scaling.factorX;
    const int enlargedHeight = frame.height * scaling.factorY;
    platform::Frame out;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    std::vector<Tap> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        Tap tap = linearTap(x, enlargedWidth, width);
        // With factor 2, 3 source columns and width 5, output 1 has taps 1 and 2, so source
        // columns 0 and 1 with weight 0.3 on the latter; output 2 has taps 2 and 3, both source
        // column 1, and stays sharp.
        columns[static_cast<std::size_t>(x)] = {tap.first / scaling.factorX, tap.second / scaling.factorX,
                                                tap.weightSecond};
    }
    for (int y = 0; y < height; ++y) {
        const Tap row = linearTap(y, enlargedHeight, height);
        const std::uint32_t* upper = frame.pixels.data() + static_cast<std::size_t>(row.first / scaling.factorY) * frame.width;
        const std::uint32_t* lower =
            frame.pixels.data() + static_cast<std::size_t>(row.second / scaling.factorY) * frame.width;
        std::uint32_t* target = out.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            std::uint32_t pixel = 0xFF000000u;
            // The three low bytes are blended one by one; the top byte stays FF whatever the
            // source holds.
            for (int shift = 0; shift <= 16; shift += 8) {
                const double top = channel(upper[column.first], shift) * (1 - column.weightSecond) +
                                   channel(upper[column.second], shift) * column.weightSecond;
                const double bottom = channel(lower[column.first], shift) * (1 - column.weightSecond) +
                                      channel(lower[column.second], shift) * column.weightSecond;
                const double value = top * (1 - row.weightSecond) + bottom * row.weightSecond;
                // The weights of each blend add up to 1, so the rounded value fits its byte and
                // cannot spill into the next channel.
                pixel |= static_cast<std::uint32_t>(std::lround(value)) << shift;
            }
            target[x] = pixel;
        }
    }
    return out;
}

Placement fitToScreen(int width, int height, PixelShape shape) {
    if (width <= 0 || height <= 0) return {};
    // A picture in the monitor's own pixel shape that fits is placed dot for dot, not enlarged.
    if (shape.isMonitorShape() && width <= kPictureWidth && height <= kPictureHeight)
        return {(kPictureWidth - width) / 2, (kPictureHeight - height) / 2, width, height};
    // The size the image shows at, in the same units as the screen's pixels.
    const double shownWidth = width / static_cast<double>(shape.across);
    const double shownHeight = height / static_cast<double>(shape.down);
    const double screenWidth = kPictureWidth * kScreenPixelWidth;
    const double screenHeight = kPictureHeight * kScreenPixelHeight;
    // The smaller ratio lets both sides fit. For 100 by 100 with across and down equal, the ratios
    // are 32 and 24; 24 gives 480 by 200 screen pixels, with 80 free on the left.
    const double scale = std::min(screenWidth / shownWidth, screenHeight / shownHeight);
    // The lower limit keeps a very narrow picture from rounding to no pixels at all.
    const int fittedWidth = std::clamp(static_cast<int>(std::lround(shownWidth * scale / kScreenPixelWidth)), 1, kPictureWidth);
    const int fittedHeight =
        std::clamp(static_cast<int>(std::lround(shownHeight * scale / kScreenPixelHeight)), 1, kPictureHeight);
    return {(kPictureWidth - fittedWidth) / 2, (kPictureHeight - fittedHeight) / 2, fittedWidth, fittedHeight};
}

GreyImage resampleByArea(const GreyImage& image, int width, int height) {
    GreyImage out;
    out.width = width;
    out.height = height;
    out.grey.assign(static_cast<std::size_t>(width) * height, 0);
    if (image.width == width && image.height == height) {
        out.grey = image.grey;
        return out;
    }
    // Columns first into a float row store, then rows: each pass spreads every input pixel over
    // the outputs its extent overlaps.
    const double stepX = static_cast<double>(image.width) / width;
    const double stepY = static_cast<double>(image.height) / height;
    // Floats keep the fractions of the first pass, so rounding to whole greys happens once, at the
    // end.
    std::vector<float> across(static_cast<std::size_t>(width) * image.height, 0.0f);
    for (int x = 0; x < width; ++x) {
        const double from = x * stepX, to = (x + 1) * stepX;
        // From 3 columns to 2 the step is 1.5: output 0 takes 2/3 of column 0 and 1/3 of column 1.
        // When enlarging, an output inside one input pixel takes it with weight 1. The test
        // against image.width stops a `to` rounded slightly too high from reading past the row.
        for (int sx = static_cast<int>(from); sx < image.width && sx < to; ++sx) {
            const double weight = (std::min<double>(sx + 1, to) - std::max<double>(sx, from)) / stepX;
            if (weight <= 0) continue;
            for (int y = 0; y < image.height; ++y)
                across[static_cast<std::size_t>(y) * width + x] += static_cast<float>(weight * image.at(sx, y));
        }
    }
    for (int y = 0; y < height; ++y) {
        const double from = y * stepY, to = (y + 1) * stepY;
        // The same weighting down the columns, summed for a whole output row at a time so that
        // `across` is read row by row.
        std::vector<double> sum(static_cast<std::size_t>(width), 0.0);
        for (int sy = static_cast<int>(from); sy < image.height && sy < to; ++sy) {
            const double weight = (std::min<double>(sy + 1, to) - std::max<double>(sy, from)) / stepY;
            if (weight <= 0) continue;
            const float* row = across.data() + static_cast<std::size_t>(sy) * width;
            for (int x = 0; x < width; ++x) sum[static_cast<std::size_t>(x)] += weight * row[x];
        }
        for (int x = 0; x < width; ++x)
            out.grey[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(std::clamp(std::lround(sum[static_cast<std::size_t>(x)]), 0L, 255L));
    }
    return out;
}

}  // namespace veldris::host
