#pragma once
// Resampling for the picture converters: the window's sharp enlargement as a still image, and
// the fitting of any image into the screen with the old monitor's pixel shape.
#include "host/convert/PictureImages.h"
#include "host/convert/PngCodec.h"
#include "platform/FrameRenderer.h"

namespace veldris::host {

// The size the --aspect pictures have: the monitor's 4:3 at the window's largest first size.
inline constexpr int kAspectWidth = 1280;
inline constexpr int kAspectHeight = 960;

// As the window's sharp scaling shows it: every pixel enlarged to an exact block by whole
// numbers, then shrunk linearly onto width x height, so every row and column gets the same share.
// The output is filled whole: its shape is the caller's choice.
platform::Frame sharpScale(const platform::Frame& frame, int width, int height);
GreyImage sharpScale(const GreyImage& image, int width, int height);

// An image of exactly the screen's own 640 x 200 pixels or of the --aspect picture's 1280 x 960 is
// the whole screen, whatever pixel shape it claims: each screen pixel is read from the image's
// pixel under its centre (sampleAtPixelCentres), so that patterns as fine as the screen's pixels
// (a checkerboard, lines one pixel wide) come back as they were.
bool isScreenGrid(int width, int height);

// Where an image of the given size and pixel shape lands inside the 640 x 200 screen: as large
// as fits while it keeps the shape it shows, centred. An image with the monitor's own pixel
// shape that fits is taken pixel for pixel, and a screen grid fills the screen.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement fitToScreen(int width, int height, PixelShape shape);

// Each output pixel the mean of the input area it covers (partly covered pixels weighed by the
// part), so that shrinking keeps the overall brightness.
GreyImage resampleByArea(const GreyImage& image, int width, int height);

// Each output pixel the input pixel under its centre, nothing mixed.
GreyImage sampleAtPixelCentres(const GreyImage& image, int width, int height);

}  // namespace veldris::host
