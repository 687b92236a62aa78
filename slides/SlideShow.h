#pragma once
// The slide show: a list of picture files typed or loaded, edited, saved and played full screen.
// The user's picture is put aside meanwhile and comes back when the slide show ends.
#include "core/ProgramState.h"
#include "slides/SlideList.h"

namespace veldris::slides {

// The quick command "Y".
void slideShow(core::ProgramState& state);

// Begin, Edit, Delay, Save, eXit over the list; skipped when the load before it failed.
void slideMenu(core::ProgramState& state, formats::SlideList& list);

}  // namespace veldris::slides
