#pragma once
// The pointer and the buttons of a host's mouse as the mouse events of the program: a left
// press over the screen, the drags to every new pixel while the button stays down (along the
// screen's edge when the pointer leaves it), the release, and a right press over the screen.
// What each screen makes of them is the program's affair; off the screen the mouse says nothing.
// Positions are pixels of the 640 x 200 screen; the hosts map their pointers onto it.
#include <optional>

#include "platform/Mouse.h"

namespace veldris::host {

// A pointer position on the screen's pixels: the nearest pixel of the picture, and whether the
// pointer is on the picture at all.
struct PointerPixel {
    int x = 0;
    int y = 0;
    bool inside = false;
};

// Maps a pointer position in an output where the screen is shown in the rectangle `shown*`.
PointerPixel pointerPixel(int pointerX, int pointerY, int shownX, int shownY, int shownWidth, int shownHeight);

class MouseTranslator {
public:
    // The pointer moved; while the left button is held it is a drag to its new pixel.
    std::optional<platform::MouseEvent> moveTo(PointerPixel pointer);
    std::optional<platform::MouseEvent> pressLeft();
    std::optional<platform::MouseEvent> releaseLeft();
    std::optional<platform::MouseEvent> pressRight();

private:
    platform::MouseEvent at(platform::MouseEvent::Kind kind) const { return {kind, pointer_.x, pointer_.y}; }

    PointerPixel pointer_;
    bool held_ = false;  // the left button went down over the screen and is still down
};

}  // namespace veldris::host
