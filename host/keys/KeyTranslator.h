#pragma once
// SDL keyboard events in, key strings of the old keyboard out, through the key mapping the web
// page shares (host/keys/KeyMapping.h says how keys are chosen). Printable characters come from
// SDL's text input events.
#include <SDL.h>

#include <string>
#include <vector>

#include "host/keys/KeyMapping.h"

namespace veldris::host {

class KeyTranslator {
public:
    // The keys this event produces (usually none or one).
    std::vector<std::string> translate(const SDL_Event& event);
    // Forgets held keys: the window lost the keyboard and will not see their release.
    void reset() { mapping_.reset(); }

private:
    KeyMapping mapping_;
};

}  // namespace veldris::host
