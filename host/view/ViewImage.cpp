/*
 * Renders the screen to a frame, lays it out for the size asked for and draws it in full into a
 * new image, with a scaler that lives for this one call.
 */
#include "host/view/ViewImage.h"

#include "host/view/CpuSharpScaler.h"

namespace veldris::host {

platform::Frame viewImage(const platform::ScreenDevice& screen, const ScreenView& view, int width, int height,
                          ScaleMode mode) {
    platform::Frame frame;
    platform::renderFrame(screen, frame, false);
    platform::Frame image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    // Screen mode 0 is passed as not zoomable and so shows whole.
    const ViewLayout layout = view.layout(frame.width, frame.height, width, height, mode, screen.screenMode() != 0);
    CpuSharpScaler scaler;
    scaler.draw(frame, image.pixels.data(), width * 4, width, height, layout, true);
    return image;
}

}  // namespace veldris::host
