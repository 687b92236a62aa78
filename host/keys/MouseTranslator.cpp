// Mouse gestures into the keys of the pen.
#include "host/keys/MouseTranslator.h"

#include <algorithm>

#include "platform/Keyboard.h"

namespace veldris::host {

namespace {

// The pen point's range: the marker stays inside the drawing area.
constexpr int kMinPointX = 2, kMaxPointX = 637, kMinPointY = 10, kMaxPointY = 197;
constexpr int kFirstDrawingRow = 8;

std::string stepKey(int dx, int dy) {
    namespace scan = platform::scan;
    int code = 0;
    if (dx < 0 && dy < 0)
        code = scan::Home;
    else if (dx > 0 && dy < 0)
        code = scan::PgUp;
    else if (dx < 0 && dy > 0)
        code = scan::End;
    else if (dx > 0 && dy > 0)
        code = scan::PgDn;
    else if (dx < 0)
        code = scan::Left;
    else if (dx > 0)
        code = scan::Right;
    else if (dy < 0)
        code = scan::Up;
    else
        code = scan::Down;
    return platform::extendedKey(code);
}

}  // namespace

bool MouseTranslator::onDrawingArea() const { return pointer_.inside && pointer_.y >= kFirstDrawingRow; }

std::vector<std::string> MouseTranslator::stepsTo(int x, int y) {
    x = std::clamp(x, kMinPointX, kMaxPointX);
    y = std::clamp(y, kMinPointY, kMaxPointY);
    std::vector<std::string> keys;
    // Diagonal steps while both directions remain, then straight ones: one pixel a key.
    while (penX_ != x || penY_ != y) {
        const int dx = (x > penX_) - (x < penX_);
        const int dy = (y > penY_) - (y < penY_);
        keys.push_back(stepKey(dx, dy));
        penX_ += dx;
        penY_ += dy;
    }
    return keys;
}

std::vector<std::string> MouseTranslator::moveTo(PointerPixel pointer) {
    pointer_ = pointer;
    if (!dragging_) return {};
    return stepsTo(pointer.x, pointer.y);
}

std::vector<std::string> MouseTranslator::pressLeft() {
    if (!onDrawingArea()) return {};
    dragging_ = true;
    penX_ = std::clamp(pointer_.x, kMinPointX, kMaxPointX);
    penY_ = std::clamp(pointer_.y, kMinPointY, kMaxPointY);
    return {platform::mouseClickKey(pointer_.x, pointer_.y)};
}

std::vector<std::string> MouseTranslator::releaseLeft() {
    dragging_ = false;
    return {};
}

std::vector<std::string> MouseTranslator::pressRight() {
    if (!onDrawingArea()) return {};
    return {platform::mouseCancelKey()};
}

PointerPixel pointerPixel(int pointerX, int pointerY, int shownX, int shownY, int shownWidth, int shownHeight) {
    if (shownWidth <= 0 || shownHeight <= 0) return {};
    const long long dx = pointerX - shownX;
    const long long dy = pointerY - shownY;
    PointerPixel pixel;
    pixel.inside = dx >= 0 && dy >= 0 && dx < shownWidth && dy < shownHeight;
    pixel.x = static_cast<int>(std::clamp<long long>(dx * 640 / shownWidth, 0, 639));
    pixel.y = static_cast<int>(std::clamp<long long>(dy * 200 / shownHeight, 0, 199));
    return pixel;
}

}  // namespace veldris::host
