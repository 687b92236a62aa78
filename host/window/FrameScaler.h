#pragma once
// Draws the frame's texture into a renderer's output as a FrameScaling says: exact blocks for
// integer scaling, and for sharp scaling an enlargement by whole numbers into a texture of its
// own that is then shrunk with linear filtering onto the letterbox.
#include <SDL.h>

#include "host/view/WindowGeometry.h"

namespace veldris::host {

class FrameScaler {
public:
    explicit FrameScaler(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FrameScaler();
    FrameScaler(const FrameScaler&) = delete;
    FrameScaler& operator=(const FrameScaler&) = delete;

    // Copies `frame` (frameWidth x frameHeight pixels) into the output; clears nothing. A
    // renderer that cannot draw into textures gets plain nearest scaling instead of sharp.
    void draw(SDL_Texture* frame, int frameWidth, int frameHeight, const FrameScaling& scaling);

private:
    bool drawSharp(SDL_Texture* frame, int frameWidth, int frameHeight, const FrameScaling& scaling);

    SDL_Renderer* renderer_;
    SDL_Texture* enlarged_ = nullptr;
    int enlargedWidth_ = 0;
    int enlargedHeight_ = 0;
    bool cannotEnlarge_ = false;
};

}  // namespace veldris::host
