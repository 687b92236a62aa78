#pragma once
// What the mouse did, as the hosts report it: the left button pressed over a pixel of the
// screen, the pointer moved with it held, the button let go, the right button pressed. The mouse
// is no key: it travels through the keyboard buffer beside the keys, and only a reader that asks
// for it gets it (the pen, picking a point, the main loop); every other reader passes it over, so
// a screen that gives the mouse no meaning never sees it.
namespace veldris::platform {

struct MouseEvent {
    enum class Kind {
        Press,       // the left button went down over (x, y)
        Drag,        // the pointer moved to (x, y) with the left button held
        Release,     // the left button came up at (x, y)
        RightPress,  // the right button went down over (x, y)
    };
    Kind kind = Kind::Press;
    int x = 0;  // the pixel of the 640 x 200 screen under the pointer
    int y = 0;

    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

}  // namespace veldris::platform
