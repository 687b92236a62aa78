#pragma once
// The mouse as a second pen. A left press on the drawing area jumps the pen to the pixel under
// the pointer (a click key); dragging with the button held sends the single-pixel pen steps
// that lead from there to the pointer, so a drag draws exactly the stroke those keys would;
// the right button sends the cancel key. Outside the drawing area the mouse does nothing.
// Positions are pixels of the 640 x 200 screen; the hosts map their pointers onto it.
#include <string>
#include <vector>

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
    // The pointer moved; while the left button is held the pen follows it, along the picture's
    // edge when the pointer leaves it.
    std::vector<std::string> moveTo(PointerPixel pointer);
    std::vector<std::string> pressLeft();
    std::vector<std::string> releaseLeft();
    std::vector<std::string> pressRight();

private:
    bool onDrawingArea() const;
    std::vector<std::string> stepsTo(int x, int y);

    PointerPixel pointer_;
    bool dragging_ = false;
    int penX_ = 0;  // the pen point the steps have reached while dragging
    int penY_ = 0;
};

}  // namespace veldris::host
