#pragma once
// How the ellipse and the arc hand their two typed radii to the device: the larger one as the
// radius, and the ratio of vertical to horizontal as the aspect, so that the shape has both.
namespace veldris::draw {

struct EllipseShape {
    int radius;
    float aspect;  // single precision, as the ratio is held
};

inline EllipseShape ellipseShape(int vertical, int horizontal) {
    return {vertical > horizontal ? vertical : horizontal,
            static_cast<float>(vertical) / static_cast<float>(horizontal)};
}

}  // namespace veldris::draw
