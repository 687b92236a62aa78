#pragma once
// Playing a slide list full screen: on a timer once through, or stepped by keys.
#include "core/ProgramState.h"
#include "slides/SlideList.h"

namespace veldris::slides {

inline constexpr const char* kSlideHelpLine =
    "  [ESC]=Exit  [PgUp]=Previous  [Home]=First  [End]=Last  [Any other key]=Next";

// Shows frame `frame` (1-based) of the list on a cleared screen: its picture, or the message
// that it has none or that its file is not a picture. True when a picture was shown.
bool showSlide(core::ProgramState& state, const formats::SlideList& list, int frame);

// The show itself. Returns with the screen cleared.
void playSlides(core::ProgramState& state, const formats::SlideList& list, const std::string& delay);

}  // namespace veldris::slides
