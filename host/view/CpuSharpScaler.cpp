// Draws the view on the processor, changed pixels only (see CpuSharpScaler.h).
#include "host/view/CpuSharpScaler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace veldris::host {

namespace {

// a and b mixed, b weighing w / 256, channel by channel (two channels at a time).
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, unsigned w) {
    // Equal pixels and a zero weight hand back a untouched, top byte included; a mixed pixel gets
    // FF there.
    if (a == b || w == 0) return a;
    const unsigned v = 256 - w;
    // Red and blue lie 16 bits apart and the weights add up to 256, so a channel's sum is at most
    // 255 * 256 = 65280 and cannot carry into the other. A channel of 0 mixed with 255 at w = 64
    // gives 63.
    const std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// The frame pixel an output pixel shows most of.
int nearest(const ScaleTap& tap) { return tap.weight >= 128 ? tap.second : tap.first; }

// The lines of the grid along one axis of a band: where the pixel an output pixel shows most of
// is another than its neighbour's before it, a line; an eighth line where that pixel begins a
// cell of eight.
void markGrid(const std::vector<ScaleTap>& taps, std::uint8_t* lines) {
    // Starts at 1 because the first output pixel has no neighbour before it; the band's leading
    // edge gets no line.
    for (std::size_t k = 1; k < taps.size(); ++k) {
        const int pixel = nearest(taps[k]);
        // The taps arrive already shifted to frame pixels, so the eighth lines stay on the frame's
        // cells of eight while the view scrolls.
        if (pixel != nearest(taps[k - 1])) lines[k] = pixel % 8 == 0 ? 2 : 1;
    }
}

}  // namespace

// The pixels returned count from 0 within the band; prepare shifts them to the frame. Needs frame
// and factor of at least 1. With frame 2, factor 2 and 3 smoothed output pixels, the middle one
// has u = 1.5, between enlarged pixels 1 and 2, so it blends pixels 0 and 1 at weight 128; the
// outer two each show one pixel alone.
std::vector<ScaleTap> scaleTaps(int frame, int factor, int shown, bool smoothed) {
    std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(shown, 0)));
    const int enlarged = frame * factor;
    for (int k = 0; k < shown; ++k) {
        ScaleTap& t = taps[static_cast<std::size_t>(k)];
        if (!smoothed) {
            // The limit repeats the last pixel when more output is asked for than the blocks fill.
            t.first = t.second = std::min(k / factor, frame - 1);
            continue;
        }
        // The centre of output pixel k in the enlarged frame, between two enlarged pixels' centres.
        const double u = (k + 0.5) * enlarged / shown - 0.5;
        const int i0 = std::clamp(static_cast<int>(std::floor(u)), 0, enlarged - 1);
        const int i1 = std::min(i0 + 1, enlarged - 1);
        t.first = i0 / factor;
        t.second = i1 / factor;
        // Two enlarged pixels of the same frame pixel need no blend. A fraction just under 1 can
        // round to 256, which blend takes as the second pixel alone.
        t.weight = t.first == t.second ? 0 : static_cast<int>(std::lround((u - std::floor(u)) * 256));
        // Left of the first centre the floor is -1 but i0 was held at 0, so the fraction belongs
        // to another pair. With 2 pixels at factor 1 on 4, k = 0 gives u = -0.25 and would wrongly
        // weigh pixel 1 by 192.
        if (u < 0) t.weight = 0;
    }
    return taps;
}

// Joins to one range that also covers the gap between the two. Empty spans are left out because
// their bounds are mere markers and would widen the result.
void CpuSharpScaler::Span::add(const Span& other) {
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    first = std::min(first, other.first);
    last = std::max(last, other.last);
}

// Rebuilds every table draw relies on; they hold until the layout or the output size changes. The
// frame must have the size the layout was made for.
void CpuSharpScaler::prepare(const platform::Frame& frame, int width, int height, const ViewLayout& layout) {
    layout_ = layout;
    // The size actually drawn to replaces the layout's own, as draw compares its arguments with
    // these.
    layout_.outputWidth = width;
    layout_.outputHeight = height;
    prepared_ = true;
    const PixelRect& shown = layout.shown;
    const std::size_t across = static_cast<std::size_t>(std::max(shown.width, 0));
    const std::size_t down = static_cast<std::size_t>(std::max(shown.height, 0));
    columns_.assign(layout.bands.size(), {});
    rowBand_.assign(static_cast<std::size_t>(frame.height), -1);
    rows_.assign(down, {});
    outputRowBand_.assign(down, -1);
    gridColumns_.assign(across, 0);
    gridColumnList_.clear();
    gridRows_.assign(down, 0);
    for (std::size_t b = 0; b < layout.bands.size(); ++b) {
        const ViewBand& band = layout.bands[b];
        const FrameScaling& s = band.scaling;
        // Every band spans the picture's width; they lie one under the other.
        BandColumns& c = columns_[b];
        // Limited to the picture's width, since the grid columns and the scaled rows have just
        // that many entries.
        c.taps = scaleTaps(band.columns, s.factorX, std::min(s.shown.width, shown.width), s.smoothed);
        // A frame column no output pixel shows keeps these bounds, which min and max in outputSpan
        // pass over.
        c.firstOutput.assign(static_cast<std::size_t>(band.columns), INT_MAX);
        c.lastOutput.assign(static_cast<std::size_t>(band.columns), -1);
        for (std::size_t k = 0; k < c.taps.size(); ++k) {
            ScaleTap& t = c.taps[k];
            // A pixel weighing nothing in the blend does not count for it.
            for (const int column : {t.first, t.weight > 0 ? t.second : t.first}) {
                auto& first = c.firstOutput[static_cast<std::size_t>(column)];
                auto& last = c.lastOutput[static_cast<std::size_t>(column)];
                first = std::min(first, static_cast<int>(k));
                last = std::max(last, static_cast<int>(k));
            }
            // Shifted only now: the two tables above are indexed from the band's first column,
            // while scaleRow and markGrid need frame columns.
            t.first += band.firstColumn;
            t.second += band.firstColumn;
        }
        for (int r = band.firstRow; r < band.firstRow + band.rows && r < frame.height; ++r)
            rowBand_[static_cast<std::size_t>(r)] = static_cast<int>(b);
        // The band's rows as frame rows.
        std::vector<ScaleTap> rowTaps = scaleTaps(band.rows, s.factorY, s.shown.height, s.smoothed);
        for (ScaleTap& t : rowTaps) {
            t.first += band.firstRow;
            t.second += band.firstRow;
        }
        // Tables for output rows count from the top of the picture, not of the output.
        const int top = s.shown.y - shown.y;
        for (std::size_t k = 0; k < rowTaps.size(); ++k) {
            const int y = top + static_cast<int>(k);
            if (y < 0 || y >= shown.height) continue;
            rows_[static_cast<std::size_t>(y)] = rowTaps[k];
            outputRowBand_[static_cast<std::size_t>(y)] = static_cast<int>(b);
        }
        // Compares addresses, so band has to refer into the layout passed in and not into the copy
        // in layout_.
        if (layout.grid && &band == layout.drawingBand()) {
            markGrid(c.taps, gridColumns_.data());
            for (std::size_t x = 0; x < across; ++x)
                if (gridColumns_[x]) gridColumnList_.push_back(static_cast<int>(x));
            // markGrid writes an entry for each tap without clipping, so the rows must lie wholly
            // within the picture.
            if (top >= 0 && top + rowTaps.size() <= down) markGrid(rowTaps, gridRows_.data() + top);
        }
    }
    scaledRows_.assign(static_cast<std::size_t>(frame.height) * across, 0);
}

// Takes frame columns and gives the picture columns they reach, neighbours that only blend them in
// included. The result is empty when none of them is shown.
CpuSharpScaler::Span CpuSharpScaler::outputSpan(int band, int firstColumn, int lastColumn) const {
    const BandColumns& c = columns_[static_cast<std::size_t>(band)];
    const int from = layout_.bands[static_cast<std::size_t>(band)].firstColumn;
    Span span{INT_MAX, -1};
    for (int column = firstColumn; column <= lastColumn; ++column) {
        span.first = std::min(span.first, c.firstOutput[static_cast<std::size_t>(column - from)]);
        span.last = std::max(span.last, c.lastOutput[static_cast<std::size_t>(column - from)]);
    }
    return span;
}

// Fills only the span and leaves the rest of the row as earlier calls scaled it, which draw counts
// on when it blends a changed row with an unchanged one. An empty span does nothing.
void CpuSharpScaler::scaleRow(const platform::Frame& frame, int row, const Span& span) {
    const std::vector<ScaleTap>& taps =
        columns_[static_cast<std::size_t>(rowBand_[static_cast<std::size_t>(row)])].taps;
    const std::uint32_t* src = frame.pixels.data() + static_cast<std::size_t>(row) * frame.width;
    std::uint32_t* dst = scaledRows_.data() + static_cast<std::size_t>(row) * layout_.shown.width;
    const int last = std::min(span.last, static_cast<int>(taps.size()) - 1);
    for (int x = span.first; x <= last; ++x) {
        const ScaleTap& t = taps[static_cast<std::size_t>(x)];
        dst[x] = blend(src[t.first], src[t.second], static_cast<unsigned>(t.weight));
    }
}

std::vector<OutputBand> CpuSharpScaler::draw(const platform::Frame& frame, std::uint32_t* pixels, int pitch, int width,
                                             int height, const ViewLayout& layout, bool full) {
    std::vector<OutputBand> bands;
    // A layout made for another frame size would index outside the pixels, so nothing is drawn or
    // reported.
    if (frame.width <= 0 || frame.height <= 0 || layout.frameWidth != frame.width || layout.frameHeight != frame.height)
        return bands;
    // The first call always ends up here, so previous_ is filled before anything is compared with
    // it.
    if (full || !prepared_ || !(layout.shown == layout_.shown) || layout.bands != layout_.bands ||
        layout.grid != layout_.grid || layout.frameWidth != layout_.frameWidth ||
        layout.frameHeight != layout_.frameHeight || width != layout_.outputWidth || height != layout_.outputHeight) {
        full = true;
        prepare(frame, width, height, layout);
    }
    const PixelRect& shown = layout_.shown;

    // For each frame row shown, the output columns that show its pixels which changed since the
    // frame drawn last time; those are scaled across again.
    std::vector<Span> changed(static_cast<std::size_t>(frame.height));
    const std::size_t rowPixels = static_cast<std::size_t>(frame.width);
    for (int r = 0; r < frame.height; ++r) {
        const int b = rowBand_[static_cast<std::size_t>(r)];
        if (b < 0) continue;
        const ViewBand& band = layout_.bands[static_cast<std::size_t>(b)];
        int first = band.firstColumn;
        int last = band.firstColumn + band.columns - 1;
        if (!full) {
            // Trims equal pixels from both ends only: changes at columns 10 and 500 count as 10 to
            // 500. An unchanged row keeps its empty span.
            const std::uint32_t* now = frame.pixels.data() + r * rowPixels;
            std::uint32_t* before = previous_.data() + r * rowPixels;
            while (first <= last && now[first] == before[first]) ++first;
            while (last >= first && now[last] == before[last]) --last;
            if (first > last) continue;
            // Only the pixels compared here are ever compared again until the layout changes,
            // which draws in full: the changed ones are all the last frame needs to take.
            std::copy(now + first, now + last + 1, before + first);
        }
        Span& span = changed[static_cast<std::size_t>(r)];
        span = outputSpan(b, first, last);
        scaleRow(frame, r, span);
    }
    // A full draw skipped the comparison, so the whole frame is taken over for the next call.
    if (full) previous_ = frame.pixels;

    // The pitch counts bytes and may exceed the width in pixels, hence the step over a byte
    // pointer.
    const auto outputRow = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
    };
    if (full)
        for (int y = 0; y < height; ++y) std::fill_n(outputRow(y), width, 0xFF000000u);

    // Shown rows that take a changed frame row, gathered into bands of neighbouring rows.
    const std::size_t across = static_cast<std::size_t>(shown.width);
    // The picture columns that fall inside the output. With shown.x = 100, a picture 800 wide and
    // an output 640 wide, right is 539, which lands on output column 639.
    const int left = std::max(shown.x, 0) - shown.x;
    const int right = std::min(shown.x + shown.width, width) - shown.x - 1;
    const ViewBand* drawing = layout_.grid ? layout_.drawingBand() : nullptr;
    const int gridBand = drawing ? static_cast<int>(drawing - layout_.bands.data()) : -1;
    for (int y = 0; y < shown.height; ++y) {
        const ScaleTap& t = rows_[static_cast<std::size_t>(y)];
        const int b = outputRowBand_[static_cast<std::size_t>(y)];
        if (b < 0) continue;
        // A change in either of the two frame rows alters the blend, so their spans are joined.
        Span span = changed[static_cast<std::size_t>(t.first)];
        span.add(changed[static_cast<std::size_t>(t.second)]);
        span.first = std::max(span.first, left);
        span.last = std::min(span.last, right);
        const int outY = shown.y + y;
        if (span.empty() || outY < 0 || outY >= height) continue;
        const std::uint32_t* a = scaledRows_.data() + static_cast<std::size_t>(t.first) * across;
        const std::uint32_t* c = scaledRows_.data() + static_cast<std::size_t>(t.second) * across;
        std::uint32_t* out = outputRow(outY) + shown.x;
        if (t.weight == 0 || t.first == t.second) {
            std::memcpy(out + span.first, a + span.first,
                        static_cast<std::size_t>(span.last - span.first + 1) * sizeof(std::uint32_t));
        } else {
            for (int x = span.first; x <= span.last; ++x) out[x] = blend(a[x], c[x], static_cast<unsigned>(t.weight));
        }
        // The grid goes over pixels just rewritten across this same span; laid on pixels left from
        // an earlier call, it would mix in the grey a second time.
        if (b == gridBand) {
            // A row line covers the whole span, so column lines are not laid over it at the
            // crossings.
            if (const std::uint8_t line = gridRows_[static_cast<std::size_t>(y)]) {
                for (int x = span.first; x <= span.last; ++x) out[x] = gridPixel(out[x], line == 2);
            } else {
                // The binary search needs the list in ascending order, as prepare builds it.
                const auto from = std::lower_bound(gridColumnList_.begin(), gridColumnList_.end(), span.first);
                for (auto x = from; x != gridColumnList_.end() && *x <= span.last; ++x)
                    out[*x] = gridPixel(out[*x], gridColumns_[static_cast<std::size_t>(*x)] == 2);
            }
        }
        OutputBand row{shown.x + span.first, outY, span.last - span.first + 1, 1};
        // Rows directly below one another grow one rectangle to the width of both: columns 5 to 9
        // on row 10 and 20 to 24 on row 11 become x 5, width 20, height 2.
        if (!bands.empty() && bands.back().y + bands.back().height == outY) {
            OutputBand& last = bands.back();
            const int from = std::min(last.x, row.x);
            const int to = std::max(last.x + last.width, row.x + row.width);
            last.x = from;
            last.width = to - from;
            ++last.height;
        } else {
            bands.push_back(row);
        }
    }
    // The border was painted too, so the whole output is reported.
    if (full) bands.assign(1, OutputBand{0, 0, width, height});
    return bands;
}

}  // namespace veldris::host
