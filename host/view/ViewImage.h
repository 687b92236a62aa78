#pragma once
// The view as a still image, drawn whole: what a window of that output size shows of the screen
// at the view's zoom, with its grid (the headless runner's {view}).
#include "host/view/ScreenView.h"
#include "host/view/WindowGeometry.h"
#include "platform/FrameRenderer.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {

platform::Frame viewImage(const platform::ScreenDevice& screen, const ScreenView& view, int width, int height,
                          ScaleMode mode = ScaleMode::Sharp);

}  // namespace veldris::host
