// Thresholding and dithering.
#include "host/convert/TwoColour.h"

#include <algorithm>
#include <numeric>

namespace veldris::host {

namespace {
// The test is strictly greater, so 127 stays dark and 128 is the first lit grey.
constexpr int kMiddleGrey = 127;
}

TwoColourImage thresholdToTwoColours(const GreyImage& image, std::optional<int> threshold) {
    TwoColourImage out(image.width, image.height);
    // An empty image has no least or most element to dereference and no count to divide by.
    if (image.grey.empty()) return out;
    double limit = kMiddleGrey;
    if (threshold) {
        limit = *threshold;
    } else {
        const auto [least, most] = std::minmax_element(image.grey.begin(), image.grey.end());
        // In an image of one grey the mean equals every pixel, so nothing would be above it; the
        // limit stays at 127, and an even 200 comes out all lit, an even 100 all dark.
        if (*least != *most)
            limit = std::accumulate(image.grey.begin(), image.grey.end(), 0.0) / static_cast<double>(image.grey.size());
    }
    for (std::size_t i = 0; i < image.grey.size(); ++i) out.lit[i] = image.grey[i] > limit ? 1 : 0;
    return out;
}

TwoColourImage ditherToTwoColours(const GreyImage& image) {
    TwoColourImage out(image.width, image.height);
    const int width = image.width;
    // The error of this row and the next, one spare cell at either end.
    std::vector<int> current(static_cast<std::size_t>(width) + 2, 0), next(static_cast<std::size_t>(width) + 2, 0);
    for (int y = 0; y < image.height; ++y) {
        // After the swap below, this buffer still holds the errors of the row just finished.
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < width; ++x) {
            // Errors are kept in sixteenths.
            const int value = image.at(x, y) * 16 + current[static_cast<std::size_t>(x) + 1];
            const bool lit = value > kMiddleGrey * 16;
            out.at(x, y) = lit ? 1 : 0;
            // Grey 100 with no carried error gives 1600, which is not above 2032, so it stays dark
            // and passes on 700 to the right and 300, 500 and 100 below.
            const int error = value - (lit ? 255 * 16 : 0);
            current[static_cast<std::size_t>(x) + 2] += error * 7 / 16;
            // Cells are shifted by one, so at x = 0 this lands in the spare cell and is never
            // read.
            next[static_cast<std::size_t>(x)] += error * 3 / 16;
            next[static_cast<std::size_t>(x) + 1] += error * 5 / 16;
            next[static_cast<std::size_t>(x) + 2] += error / 16;
        }
        std::swap(current, next);
    }
    return out;
}

}  // namespace veldris::host
