/*
 * Puts a frame texture on the renderer's current target, either in one nearest-scaled copy or in
 * two passes through an intermediate texture. draw() tries the two-pass way when smoothing is
 * asked for and falls back to the single copy when drawSharp() reports false. The intermediate
 * texture is kept between calls and replaced when the enlarged size changes.
 */
#include "host/window/FrameScaler.h"

namespace veldris::host {

FrameScaler::~FrameScaler() {
    // Destroying an SDL renderer frees its textures too, so this object has to go before its
    // renderer.
    if (enlarged_) SDL_DestroyTexture(enlarged_);
}

void FrameScaler::draw(SDL_Texture* frame, int frameWidth, int frameHeight, const FrameScaling& scaling) {
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
    if (scaling.smoothed && drawSharp(frame, frameWidth, frameHeight, scaling)) return;
    const SDL_Rect shown{scaling.shown.x, scaling.shown.y, scaling.shown.width, scaling.shown.height};
    SDL_RenderCopy(renderer_, frame, nullptr, &shown);
}

bool FrameScaler::drawSharp(SDL_Texture* frame, int frameWidth, int frameHeight, const FrameScaling& scaling) {
    if (cannotEnlarge_) return false;
    const int width = frameWidth * scaling.factorX;
    const int height = frameHeight * scaling.factorY;
    if (enlargedWidth_ != width || enlargedHeight_ != height) {
        if (enlarged_) SDL_DestroyTexture(enlarged_);
        enlarged_ = nullptr;
        // The size is noted before the texture is made, so a failed creation is not repeated on
        // every frame of that size.
        enlargedWidth_ = width;
        enlargedHeight_ = height;
        if (!SDL_RenderTargetSupported(renderer_)) {
            cannotEnlarge_ = true;
            return false;
        }
        enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (enlarged_ && SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear) != 0) {
            SDL_DestroyTexture(enlarged_);
            enlarged_ = nullptr;
        }
    }
    // Too large for the renderer: this size is shown nearest-scaled, the next size tries again.
    if (!enlarged_) return false;
    // Remembered so that the second pass lands where the caller was drawing.
    SDL_Texture* const output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, enlarged_) != 0) {
        cannotEnlarge_ = true;
        return false;
    }
    // Fills the whole enlarged texture; the whole-number factors make each frame pixel an even
    // block.
    SDL_RenderCopy(renderer_, frame, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, output);
    const SDL_Rect shown{scaling.shown.x, scaling.shown.y, scaling.shown.width, scaling.shown.height};
    SDL_RenderCopy(renderer_, enlarged_, nullptr, &shown);
    return true;
}

}  // namespace veldris::host
