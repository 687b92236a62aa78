#pragma once
// Picks the SDL renderer for the window by what the display offers. A graphics card draws
// through SDL's accelerated renderer; where OpenGL is only a software rasteriser (Mesa's
// llvmpipe, softpipe or swrast, as on a machine or virtual display without a GPU) SDL's own
// software renderer does the same work with a fraction of the processor time, memory and
// threads, so the window uses that instead when OpenGL's renderer name tells so.
// SDL_RENDER_DRIVER, when set, is obeyed as it is.
#include <SDL.h>

#include <string_view>

namespace veldris::host {

// Whether the window is on a display that can only rasterise OpenGL in software, known without
// loading OpenGL (an X display without direct rendering), and the user asked for no renderer.
// Such a window is best drawn into its own pixels, with no renderer at all.
bool softwareOnlyDisplay(SDL_Window* window);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);

// A renderer for `window` that can draw into textures where it can; null when none can be made.
SDL_Renderer* createRenderer(SDL_Window* window);

}  // namespace veldris::host
