// Sharp enlargement and area resampling.
#include "host/convert/Resample.h"

#include <algorithm>
#include <cmath>

#include "host/view/CpuSharpScaler.h"

namespace veldris::host {

namespace {

// Screen pixel size in units of the 4:3 picture: 4/640 wide, 3/200 tall, as 1/3200 parts.
constexpr double kScreenPixelWidth = 5.0;
constexpr double kScreenPixelHeight = 12.0;

// Mixes two values by a weight in 256ths of the second, rounded.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weightSecond) {
    return (a * static_cast<std::uint32_t>(256 - weightSecond) + b * static_cast<std::uint32_t>(weightSecond) + 128) >>
           8;
}

// The sharp enlargement over any pixel type; `mixPixels` mixes two pixels by a weight.
template <class Pixel, class Mix>
void sharpResample(const Pixel* source, int sourceWidth, int sourceHeight, Pixel* target, int width, int height,
                   Mix mixPixels) {
    // The whole-number enlargement at or above the output size, as the window makes it.
    const int factorX = std::max(1, (width + sourceWidth - 1) / sourceWidth);
    const int factorY = std::max(1, (height + sourceHeight - 1) / sourceHeight);
    // The window's own taps (host/view/CpuSharpScaler.h): two positions inside one source pixel
    // are that pixel alone, with no mix asked for, so rows of one pixel repeat as they are.
    const std::vector<ScaleTap> columns = scaleTaps(sourceWidth, factorX, width, true);
    const std::vector<ScaleTap> rows = scaleTaps(sourceHeight, factorY, height, true);
    // Each output row is mixed from its two source rows at the source's width first, then
    // spread across: most output columns take one source column as it is.
    // Most output rows are the one above them again (a source row enlarged several times):
    // those are copied whole.
    std::vector<Pixel> mixed(static_cast<std::size_t>(sourceWidth));
    for (int y = 0; y < height; ++y) {
        const ScaleTap& row = rows[static_cast<std::size_t>(y)];
        if (y > 0 && row == rows[static_cast<std::size_t>(y - 1)]) {
            Pixel* out = target + static_cast<std::size_t>(y) * width;
            std::copy(out - width, out, out);
            continue;
        }
        const Pixel* upper = source + static_cast<std::size_t>(row.first) * sourceWidth;
        const Pixel* lower = source + static_cast<std::size_t>(row.second) * sourceWidth;
        const Pixel* line = upper;
        if (row.weight != 0) {
            for (int x = 0; x < sourceWidth; ++x)
                mixed[static_cast<std::size_t>(x)] = mixPixels(upper[x], lower[x], row.weight);
            line = mixed.data();
        }
        Pixel* out = target + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const ScaleTap& column = columns[static_cast<std::size_t>(x)];
            out[x] = column.weight == 0 ? line[column.first]
                                        : mixPixels(line[column.first], line[column.second], column.weight);
        }
    }
}

}  // namespace

platform::Frame sharpScale(const platform::Frame& frame, int width, int height) {
    platform::Frame out;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    if (frame.width <= 0 || frame.height <= 0) return out;
    sharpResample(frame.pixels.data(), frame.width, frame.height, out.pixels.data(), width, height,
                  [](std::uint32_t a, std::uint32_t b, int weight) {
                      return 0xFF000000u | mix(a >> 16 & 0xFF, b >> 16 & 0xFF, weight) << 16 |
                             mix(a >> 8 & 0xFF, b >> 8 & 0xFF, weight) << 8 | mix(a & 0xFF, b & 0xFF, weight);
                  });
    return out;
}

GreyImage sharpScale(const GreyImage& image, int width, int height) {
    GreyImage out;
    out.width = width;
    out.height = height;
    out.grey.assign(static_cast<std::size_t>(width) * height, 0);
    if (image.width <= 0 || image.height <= 0) return out;
    sharpResample(
        image.grey.data(), image.width, image.height, out.grey.data(), width, height,
        [](std::uint8_t a, std::uint8_t b, int weight) { return static_cast<std::uint8_t>(mix(a, b, weight)); });
    return out;
}

bool isScreenGrid(int width, int height) {
    return (width == kPictureWidth && height == kPictureHeight) || (width == kAspectWidth && height == kAspectHeight);
}

Placement fitToScreen(int width, int height, PixelShape shape) {
    if (width <= 0 || height <= 0) return {};
    if (isScreenGrid(width, height)) return {0, 0, kPictureWidth, kPictureHeight};
    if (shape.isMonitorShape() && width <= kPictureWidth && height <= kPictureHeight)
        return {(kPictureWidth - width) / 2, (kPictureHeight - height) / 2, width, height};
    // The size the image shows at, in the same units as the screen's pixels.
    const double shownWidth = width / static_cast<double>(shape.across);
    const double shownHeight = height / static_cast<double>(shape.down);
    const double screenWidth = kPictureWidth * kScreenPixelWidth;
    const double screenHeight = kPictureHeight * kScreenPixelHeight;
    const double scale = std::min(screenWidth / shownWidth, screenHeight / shownHeight);
    const int fittedWidth = std::clamp(static_cast<int>(std::lround(shownWidth * scale / kScreenPixelWidth)), 1,
                                       kPictureWidth);
    const int fittedHeight = std::clamp(static_cast<int>(std::lround(shownHeight * scale / kScreenPixelHeight)), 1,
                                        kPictureHeight);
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
    struct Share {
        int source;
        float weight;
    };
    std::vector<std::vector<Share>> sharesOf(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double from = x * stepX, to = (x + 1) * stepX;
        for (int sx = static_cast<int>(from); sx < image.width && sx < to; ++sx) {
            const double weight = (std::min<double>(sx + 1, to) - std::max<double>(sx, from)) / stepX;
            if (weight > 0) sharesOf[static_cast<std::size_t>(x)].push_back({sx, static_cast<float>(weight)});
        }
    }
    std::vector<float> across(static_cast<std::size_t>(width) * image.height, 0.0f);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.grey.data() + static_cast<std::size_t>(y) * image.width;
        float* target = across.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const Share& share : sharesOf[static_cast<std::size_t>(x)]) sum += share.weight * row[share.source];
            target[x] = sum;
        }
    }
    for (int y = 0; y < height; ++y) {
        const double from = y * stepY, to = (y + 1) * stepY;
        std::vector<double> sum(static_cast<std::size_t>(width), 0.0);
        for (int sy = static_cast<int>(from); sy < image.height && sy < to; ++sy) {
            const double weight = (std::min<double>(sy + 1, to) - std::max<double>(sy, from)) / stepY;
            if (weight <= 0) continue;
            const float* row = across.data() + static_cast<std::size_t>(sy) * width;
            for (int x = 0; x < width; ++x) sum[static_cast<std::size_t>(x)] += weight * row[x];
        }
        for (int x = 0; x < width; ++x)
            out.grey[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(
                std::clamp(std::lround(sum[static_cast<std::size_t>(x)]), 0L, 255L));
    }
    return out;
}

GreyImage sampleAtPixelCentres(const GreyImage& image, int width, int height) {
    GreyImage out;
    out.width = width;
    out.height = height;
    out.grey.assign(static_cast<std::size_t>(width) * height, 0);
    if (image.width <= 0 || image.height <= 0) return out;
    // The centre of output pixel i lies at (2i + 1) / 2 output pixels, which is inside input
    // pixel (2i + 1) x inSize / (2 x outSize): whole numbers, so no rounding picks a neighbour.
    auto source = [](int i, int inSize, int outSize) {
        return static_cast<int>((2LL * i + 1) * inSize / (2LL * outSize));
    };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = image.grey.data() +
                                  static_cast<std::size_t>(source(y, image.height, height)) * image.width;
        for (int x = 0; x < width; ++x)
            out.grey[static_cast<std::size_t>(y) * width + x] = row[source(x, image.width, width)];
    }
    return out;
}

}  // namespace veldris::host
