#pragma once
// Grey to two colours: by a threshold, or by Floyd-Steinberg error diffusion.
#include <optional>

#include "host/convert/PictureImages.h"

namespace veldris::host {

// A pixel is lit when its grey is above the threshold (0-255). Without one, the threshold is
// the image's mean grey; an image of one grey throughout has nothing to tell apart, and is lit
// when that grey is in the brighter half.
TwoColourImage thresholdToTwoColours(const GreyImage& image, std::optional<int> threshold);

// Each pixel lit when its grey with the error carried to it is above the middle grey; the
// difference goes on to the neighbours to the right and below (7/16, 3/16, 5/16, 1/16).
TwoColourImage ditherToTwoColours(const GreyImage& image);

}  // namespace veldris::host
