// Chooses between SDL's accelerated and software renderers (see RendererChoice.h).
#include "host/window/RendererChoice.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace veldris::host {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, the same in OpenGL and OpenGL ES

// The GL_RENDERER string of the renderer's context (current right after SDL made it); empty
// when the renderer does not draw with OpenGL.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string_view name = info.name;
    if (name.substr(0, 6) != "opengl") return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* text = getString(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// SDL's software renderer, drawing into the window's own shared-memory image: without the
// hint SDL would test OpenGL first (and leave Mesa's threads and memory behind).
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether an X display has no direct rendering at all (no DRI2 or DRI3, nor NVIDIA's own GLX):
// then OpenGL can only be a software rasteriser, found out without loading it. Unknown (false)
// for other displays.
bool displayWithoutDirectRendering(SDL_Window* window) {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && *forced != '0') return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return false;
    return true;
}

bool chosenByUser() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked && *asked;
}

}  // namespace

bool softwareOnlyDisplay(SDL_Window* window) { return !chosenByUser() && displayWithoutDirectRendering(window); }

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    // Sharp scaling draws into a texture; a renderer that cannot falls back to nearest scaling.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return softwareRenderer(window);
    // A display with direct rendering may still only have a software rasteriser behind it.
    if (chosenByUser() || !isSoftwareRasteriser(glRendererName(renderer))) return renderer;
    SDL_DestroyRenderer(renderer);
    SDL_Renderer* software = softwareRenderer(window);
    // Should the software renderer fail here, the accelerated one still works, only slower.
    return software ? software : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace veldris::host
