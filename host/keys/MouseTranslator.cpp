// Mouse gestures into the program's mouse events.
#include "host/keys/MouseTranslator.h"

#include <algorithm>

namespace veldris::host {

using Kind = platform::MouseEvent::Kind;

std::optional<platform::MouseEvent> MouseTranslator::moveTo(PointerPixel pointer) {
    const bool samePixel = pointer.x == pointer_.x && pointer.y == pointer_.y;
    // Stored even with no button down, because presses and releases carry no position and report
    // this one.
    pointer_ = pointer;
    // A move within one pixel moves nothing on the screen.
    if (!held_ || samePixel) return std::nullopt;
    return at(Kind::Drag);
}

std::optional<platform::MouseEvent> MouseTranslator::pressLeft() {
    if (!pointer_.inside) return std::nullopt;
    held_ = true;
    return at(Kind::Press);
}

std::optional<platform::MouseEvent> MouseTranslator::releaseLeft() {
    // A release counts only after a press that began on the picture, but the pointer may have left
    // it since; the event then carries the nearest edge pixel.
    if (!held_) return std::nullopt;
    held_ = false;
    return at(Kind::Release);
}

std::optional<platform::MouseEvent> MouseTranslator::pressRight() {
    if (!pointer_.inside) return std::nullopt;
    return at(Kind::RightPress);
}

PointerPixel pointerPixel(int pointerX, int pointerY, int shownX, int shownY, int shownWidth, int shownHeight) {
    if (shownWidth <= 0 || shownHeight <= 0) return {};
    const long long dx = pointerX - shownX;
    const long long dy = pointerY - shownY;
    PointerPixel pixel;
    pixel.inside = dx >= 0 && dy >= 0 && dx < shownWidth && dy < shownHeight;
    // Scales, then clamps: at width 1280, dx 1279 gives 639 and dx 1400 gives 700, cut to 639. A
    // dx of -1 truncates to 0, so inside is judged from the unscaled offsets.
    pixel.x = static_cast<int>(std::clamp<long long>(dx * 640 / shownWidth, 0, 639));
    pixel.y = static_cast<int>(std::clamp<long long>(dy * 200 / shownHeight, 0, 199));
    return pixel;
}

}  // namespace veldris::host
