// The view's arithmetic: F12's zooms around the pen, the scrolling after it, the wheel around the
// pointer, the bands of a layout with their 4:3 pixels, the pointer mapped back through the zoom,
// and the title.
#include "host/view/ScreenView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "host/view/CpuSharpScaler.h"

namespace veldris::host {
namespace {

using platform::ScreenPoint;

// Far enough from the edges that a view centred here needs no clamping even at 2x, the largest
// zoomed part: columns 160 to 479 and rows 51 to 146.
constexpr ScreenPoint kMiddle{320, 99};

// The part of the screen a zoomed view shows, in screen pixels.
struct Shown {
    int x, y, width, height;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// googletest finds this by argument-dependent lookup when a comparison of two Shown values fails,
// so it has to stay in the same namespace as Shown.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << s.width << "x" << s.height << " from (" << s.x << ", " << s.y << ")";
}
// The height is a share of 192 rows, not 200, because the eight status rows stay outside the
// zoomed part. The divisions are exact at 1, 2, 4 and 8; 8x gives 80 x 24.
Shown shownPart(const ScreenView& view) {
    return {view.originX(), view.originY(), 640 / view.zoom(), 192 / view.zoom()};
}

TEST(ScreenView, F12GoesThroughTheZoomsAroundThePenAndBackTo1x) {
    ScreenView view;
    EXPECT_EQ(view.zoom(), 1);
    // Each origin is the pen minus half the part: at 2x 320 - 160 = 160 and 99 - 48 = 51, at 8x
    // 320 - 40 = 280 and 99 - 12 = 87.
    const Shown expected[] = {{160, 51, 320, 96}, {240, 75, 160, 48}, {280, 87, 80, 24}};
    for (const Shown& part : expected) {
        view.cycleZoom(kMiddle);
        EXPECT_EQ(shownPart(view), part) << "at " << view.zoom() << "x";
    }
    // The fourth press wraps from 8x to 1x.
    view.cycleZoom(kMiddle);
    EXPECT_EQ(view.zoom(), 1);
}

TEST(ScreenView, AZoomNearAnEdgeStaysOnTheScreen) {
    struct Case {
        ScreenPoint pen;
        Shown part;
    };
    // Centring alone would put the first view at (-38, -2). Columns are held to 0 through 640 - 80
    // = 560 and rows to 8 through 200 - 24 = 176, where 8 is the first row below the status row.
    for (const Case& c : {Case{{2, 10}, {0, 8, 80, 24}}, Case{{637, 197}, {560, 176, 80, 24}},
                          Case{{639, 12}, {560, 8, 80, 24}}, Case{{0, 199}, {0, 176, 80, 24}}}) {
        ScreenView view;
        ASSERT_TRUE(view.setZoom(8, c.pen));
        EXPECT_EQ(shownPart(view), c.part) << "pen at " << c.pen.x << "," << c.pen.y;
    }
    ScreenView view;
    // A zoom outside 1, 2, 4 and 8 is refused and the old zoom stays.
    EXPECT_FALSE(view.setZoom(3, kMiddle));
    EXPECT_EQ(view.zoom(), 1);
}

TEST(ScreenView, FollowsThePenAnEighthFromTheEdge) {
    struct Case {
        const char* what;
        ScreenPoint pen;
        int originX, originY;
    };
    // At 8x the view is 80 x 24 pixels from (280, 87); an eighth is 10 columns and 3 rows.
    const Case cases[] = {
        {"an eighth in from the left edge stays", {290, 99}, 280, 87},
        {"one pixel nearer scrolls by one", {289, 99}, 279, 87},
        {"an eighth in from the right edge stays", {349, 99}, 280, 87},
        {"one pixel beyond scrolls by one", {350, 99}, 281, 87},
        {"three rows from the top stays", {320, 90}, 280, 87},
        {"nearer the top scrolls up", {320, 89}, 280, 86},
        {"near the bottom scrolls down", {320, 108}, 280, 88},
        {"a jump far away scrolls it to an eighth in", {600, 150}, 531, 130},
        {"the screen's corner stops the view", {637, 197}, 560, 176},
    };
    // The last column that does not scroll is 280 + 79 - 10 = 349 and the last row 87 + 23 - 3 =
    // 107. The jump to (600, 150) therefore lands on 600 - 69 = 531 and 150 - 20 = 130. The corner
    // would give 568 and 177, which the screen's edges cut to 560 and 176.
    for (const Case& c : cases) {
        // A fresh view for each case, since follow() scrolls from wherever the view already is.
        ScreenView view;
        view.setZoom(8, kMiddle);
        view.follow(c.pen);
        EXPECT_EQ(view.originX(), c.originX) << c.what;
        EXPECT_EQ(view.originY(), c.originY) << c.what;
    }
}

TEST(ScreenView, WalkingThePenNeverLeavesTheView) {
    for (const int zoom : {2, 4, 8}) {
        ScreenView view;
        view.setZoom(zoom, kMiddle);
        ScreenPoint pen = kMiddle;
        // A failed ASSERT_TRUE in here leaves only the lambda, so the walks after it still run.
        auto walk = [&](int dx, int dy, int steps) {
            for (int i = 0; i < steps; ++i) {
                pen.x = std::clamp(pen.x + dx, 2, 637);
                pen.y = std::clamp(pen.y + dy, 10, 197);
                view.follow(pen);
                const Shown part = shownPart(view);
                ASSERT_TRUE(pen.x >= part.x && pen.x < part.x + part.width && pen.y >= part.y &&
                            pen.y < part.y + part.height)
                    << "at " << zoom << "x the pen at " << pen.x << "," << pen.y << " is out of the view";
            }
        };
        // The step counts overshoot on purpose: 320 + 400 is clamped to 637, so the pen also
        // pushes against the edge. The four walks reach the right, bottom, left and top limits in
        // turn, the later two in jumps of eight pixels.
        walk(1, 0, 400);
        walk(0, 1, 120);
        walk(-8, -1, 90);
        walk(0, -8, 30);
    }
}

TEST(ScreenView, ThePenStandingStillLeavesAViewTheWheelMoved) {
    ScreenView view;
    // Gives the view the pen's position before the wheel moves it, so the same position passed
    // again below counts as a pen at rest.
    view.follow(kMiddle);
    const ViewLayout whole = view.layout(640, 200, 1280, 960, ScaleMode::Sharp);
    // The pointer over the screen's pixel (40, 180), far from the pen.
    view.zoomAround(3, whole, 81, 866, kMiddle);
    const Shown before = shownPart(view);
    view.follow(kMiddle);
    EXPECT_EQ(shownPart(view), before);
    // One column of movement is enough for the view to go after the pen again, which at 8x lies
    // far outside the part around column 40.
    view.follow({kMiddle.x + 1, kMiddle.y});
    EXPECT_NE(shownPart(view), before);
}

TEST(ScreenView, TheWheelKeepsThePixelUnderThePointer) {
    struct Case {
        int outputX, outputY;
    };
    for (const Case& c : {Case{81, 866}, Case{640, 480}, Case{1200, 100}, Case{333, 700}}) {
        ScreenView view;
        ViewLayout shown = view.layout(640, 200, 1280, 960, ScaleMode::Sharp);
        const PointerPixel at1x = pointerPixel(shown, c.outputX, c.outputY);
        // Up through 2x, 4x and 8x and back down to 1x. The comparison is with the pixel found at
        // 1x each time, so small shifts from the single steps may not add up.
        for (const int steps : {1, 1, 1, -1, -1, -1}) {
            view.zoomAround(steps, shown, c.outputX, c.outputY, kMiddle);
            // The next step needs the layout now on screen, because the pointer is mapped through
            // it; the old one would name a different pixel.
            shown = view.layout(640, 200, 1280, 960, ScaleMode::Sharp);
            const PointerPixel under = pointerPixel(shown, c.outputX, c.outputY);
            // Within the pixel the pointer was on at 1x: two columns, five rows there.
            EXPECT_NEAR(under.x, at1x.x, 1) << "at " << view.zoom() << "x, pointer " << c.outputX << "," << c.outputY;
            EXPECT_NEAR(under.y, at1x.y, 1) << "at " << view.zoom() << "x, pointer " << c.outputX << "," << c.outputY;
        }
        EXPECT_EQ(view.zoom(), 1);
    }
}

TEST(ScreenView, TheWheelOverTheStatusRowZoomsAroundThePen) {
    ScreenView view;
    // At 960 device rows a frame row is 4.8 high, so y = 10 falls in row 2, inside the status row.
    // The pen becomes the centre instead: 500 - 40 = 460 and 150 - 12 = 138.
    view.zoomAround(3, view.layout(640, 200, 1280, 960, ScaleMode::Sharp), 600, 10, {500, 150});
    EXPECT_EQ(view.zoom(), 8);
    EXPECT_EQ(shownPart(view), (Shown{460, 138, 80, 24}));
    // Beyond 8x and below 1x the wheel does nothing.
    view.zoomAround(1, view.layout(640, 200, 1280, 960, ScaleMode::Sharp), 600, 500, {500, 150});
    EXPECT_EQ(view.zoom(), 8);
}

TEST(ScreenView, At1xTheLayoutIsTheWindowsOwnScaling) {
    struct Output {
        int width, height;
        ScaleMode mode;
    };
    for (const Output& o : {Output{1280, 960, ScaleMode::Sharp}, Output{1366, 768, ScaleMode::Sharp},
                            Output{1400, 1000, ScaleMode::Integer}, Output{320, 240, ScaleMode::Sharp}}) {
        const ViewLayout layout = ScreenView().layout(640, 200, o.width, o.height, o.mode);
        // Without a zoom the status row needs no band of its own; one band covers all 200 rows.
        ASSERT_EQ(layout.bands.size(), 1u);
        EXPECT_EQ(layout.bands[0], (ViewBand{0, 640, 0, 200, scaleFrame(640, 200, o.width, o.height, o.mode)}));
        EXPECT_EQ(layout.shown, layout.bands[0].scaling.shown);
    }
}

TEST(ScreenView, AZoomedLayoutShowsTheStatusRowWholeAboveThePixelsInTheMonitorsShape) {
    for (const int zoom : {2, 4, 8}) {
        for (const ScaleMode mode : {ScaleMode::Sharp, ScaleMode::Integer}) {
            ScreenView view;
            view.setZoom(zoom, kMiddle);
            // The 4:3 picture in 1400 x 1000 is 1333 x 1000 when sharp and 1280 x 1000 in integer
            // blocks. Either way a frame row is 5 device rows high, leaving 40 for the status row
            // and 960 for the drawing.
            const ViewLayout layout = view.layout(640, 200, 1400, 1000, mode);
            ASSERT_EQ(layout.bands.size(), 2u);
            const ViewBand& status = layout.bands[0];
            const ViewBand& drawing = layout.bands[1];
            EXPECT_EQ((std::array{status.firstColumn, status.columns, status.firstRow, status.rows}),
                      (std::array{0, 640, 0, 8}));
            EXPECT_EQ(drawing.columns, 640 / zoom);
            EXPECT_EQ(drawing.rows, 192 / zoom);
            // One under the other, filling the picture.
            const PixelRect& top = status.scaling.shown;
            const PixelRect& bottom = drawing.scaling.shown;
            EXPECT_EQ(top.x, layout.shown.x);
            EXPECT_EQ(top.y, layout.shown.y);
            EXPECT_EQ(top.width, layout.shown.width);
            EXPECT_EQ(bottom.y, top.y + top.height);
            EXPECT_EQ(bottom.y + bottom.height, layout.shown.y + layout.shown.height);
            // The status row as large as at 1x; every pixel below zoom times as large, as wide
            // against as high as at 1x.
            const double columnWidth = static_cast<double>(layout.shown.width) / 640;
            const double rowHeight = static_cast<double>(layout.shown.height) / 200;
            // A band ends on a whole device row, so half a row is allowed for rounding. The band
            // below takes up the difference, hence the 1% on its row height.
            EXPECT_NEAR(top.height, 8 * rowHeight, 0.5);
            EXPECT_NEAR(static_cast<double>(bottom.width) / drawing.columns, zoom * columnWidth, 1e-9);
            EXPECT_NEAR(static_cast<double>(bottom.height) / drawing.rows / (zoom * rowHeight), 1.0, 0.01);
            if (mode == ScaleMode::Integer) {
                // Exact blocks, zoom times those of 1x.
                const FrameScaling whole = scaleFrame(640, 200, 1400, 1000, mode);
                EXPECT_FALSE(drawing.scaling.smoothed);
                // The 1x factors here are 2 and 5, so 8x needs 16 and 40: 80 columns by 16 make
                // 1280, and 24 rows by 40 make 960.
                EXPECT_EQ(drawing.scaling.factorX, zoom * whole.factorX);
                EXPECT_EQ(drawing.scaling.factorY, zoom * whole.factorY);
            }
        }
    }
}

TEST(ScreenView, TheGridShowsAt4xAnd8xOnly) {
    ScreenView view;
    // Set once before the loop: the setting outlasts zoom changes, and the layout decides at each
    // zoom whether the grid appears.
    view.setGrid(true);
    for (const int zoom : {1, 2, 4, 8}) {
        view.setZoom(zoom, kMiddle);
        EXPECT_EQ(view.layout(640, 200, 1280, 960, ScaleMode::Sharp).grid, zoom >= 4) << zoom << "x";
    }
    // The loop ends at 8x, where a grid would show, so its absence comes from the toggle.
    view.toggleGrid();
    EXPECT_FALSE(view.layout(640, 200, 1280, 960, ScaleMode::Sharp).grid);
}

TEST(ScreenView, ATextScreenIsShownWhole) {
    ScreenView view;
    view.setZoom(8, kMiddle);
    // The last argument marks a screen that is not to be zoomed. It overrides the view's 8x in the
    // layout, which reports 1x and a single band.
    const ViewLayout layout = view.layout(640, 200, 1280, 960, ScaleMode::Sharp, false);
    EXPECT_EQ(layout.zoom, 1);
    EXPECT_EQ(layout.bands.size(), 1u);
}

// A checkerboard drawn at the zoom: every output pixel that shows pure white or pure black maps
// back to a frame pixel of that colour, so a click picks the pixel seen under the pointer.
TEST(ScreenView, ThePointerPicksThePixelUnderItThroughTheZoom) {
    constexpr int kWidth = 1280, kHeight = 960;
    platform::Frame frame{640, 200, std::vector<std::uint32_t>(640 * 200)};
    // Neighbours in a row or column differ, so a mapping that is off by one in either direction
    // alone finds the wrong colour.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x) frame.pixels[y * 640 + x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    for (const int zoom : {2, 4, 8}) {
        ScreenView view;
        view.setZoom(zoom, {123, 77});
        const ViewLayout layout = view.layout(640, 200, kWidth, kHeight, ScaleMode::Sharp);
        std::vector<std::uint32_t> out(kWidth * kHeight);
        CpuSharpScaler().draw(frame, out.data(), kWidth * 4, kWidth, kHeight, layout, true);
        int checked = 0;
        // Starts below the status band, which is drawn at 1x. The 4:3 output has no bars, so each
        // remaining pixel must count as inside the picture.
        for (int y = layout.bands[1].scaling.shown.y; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t seen = out[y * kWidth + x];
                // Blended pixels on the edges between two frame pixels belong to neither and are
                // skipped.
                if (seen != 0xFFFFFFFFu && seen != 0xFF000000u) continue;
                const PointerPixel p = pointerPixel(layout, x, y);
                ASSERT_TRUE(p.inside);
                ASSERT_EQ(frame.pixels[p.y * 640 + p.x], seen) << zoom << "x, output " << x << "," << y;
                ++checked;
            }
        // Keeps the test from passing on a picture that is mostly blended: over 800 of the roughly
        // 922 device rows' worth of pixels must have been compared.
        EXPECT_GT(checked, kWidth * 800) << zoom << "x";
    }
}

TEST(ScreenView, ThePointerOffThePictureMapsToTheNearestPixelShown) {
    ScreenView view;
    view.setZoom(8, kMiddle);                                                      // (280, 87) to (359, 110)
    const ViewLayout layout = view.layout(640, 200, 1600, 960, ScaleMode::Sharp);  // pillarboxed
    // The picture is 1280 wide and starts at x = 160, so x = 10 lies in the left bar and is held
    // to the first column shown.
    const PointerPixel left = pointerPixel(layout, 10, 500);
    EXPECT_FALSE(left.inside);
    EXPECT_EQ(left.x, 280);
    const PointerPixel right = pointerPixel(layout, 1590, 959);
    EXPECT_FALSE(right.inside);
    EXPECT_EQ(right.x, 359);
    EXPECT_EQ(right.y, 110);
    // Over the status row the pointer is on the whole row at 1x's scale.
    const PointerPixel status = pointerPixel(layout, 160 + 1280 - 1, 0);
    EXPECT_TRUE(status.inside);
    EXPECT_EQ(status.x, 639);
    EXPECT_EQ(status.y, 0);
}

TEST(ScreenView, TheTitleSaysTheZoomWhenItIsNot1x) {
    const std::string title = "HOUSE.PIK * \xE2\x80\x94 VELDRIS";
    // At 1x the title comes back unchanged; at other zooms the suffix goes after everything else,
    // including the mark for unsaved changes.
    EXPECT_EQ(viewTitle(title, 1), title);
    EXPECT_EQ(viewTitle(title, 4), "HOUSE.PIK * \xE2\x80\x94 VELDRIS \xE2\x80\x94 4\xC3\x97");
    EXPECT_EQ(viewTitle("VELDRIS", 8), "VELDRIS \xE2\x80\x94 8\xC3\x97");
}

}  // namespace
}  // namespace veldris::host
