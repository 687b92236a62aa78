// The slide show command and its menu.
#include "slides/SlideShow.h"

#include "core/DrawingArea.h"
#include "core/StatusRow.h"
#include "input/MenuBar.h"
#include "platform/DeviceError.h"
#include "slides/PlaySlides.h"
#include "slides/SlideDelayPrompt.h"
#include "slides/SlideFiles.h"
#include "slides/SlideListEditor.h"

namespace veldris::slides {

namespace {

// The picture as it was, on a cleared graphics screen, and the marker over it.
void givePictureBack(core::ProgramState& state) {
    auto& screen = state.screen;
    if (screen.screenMode() != 2) {
        screen.setColors(7, 0);
        screen.setScreenMode(2);
    }
    core::showPictureAgain(state);
}

void runSlideShow(core::ProgramState& state) {
    // The list lives for this visit only; the delay stays from one visit to the next.
    formats::SlideList list;
    state.graph.graphAbort = 0;
    for (;;) {
        const std::string choice = input::menuBar(state, "  Keyboard   Disk file    eXit    ", "KDX");
        if (choice == "K") {
            slideListEditor(state, list);
            slideMenu(state, list);
            return;
        }
        if (choice == "D") {
            loadSlideFile(state, list);
            slideMenu(state, list);
            return;
        }
        if (choice == "X") return;
        // An empty key at the end of a played macro asks again.
    }
}

}  // namespace

void slideMenu(core::ProgramState& state, formats::SlideList& list) {
    if (state.graph.graphAbort != formats::kGraphAborted) {
        for (;;) {
            const std::string choice = input::menuBar(state, "   Begin      Edit       Delay      Save       eXit    ",
                                                      "BEDSX");
            if (choice == "B")
                playSlides(state, list, state.slideDelay);
            else if (choice == "E")
                slideListEditor(state, list);
            else if (choice == "D")
                slideDelayPrompt(state);
            else if (choice == "S")
                saveSlideFile(state, list);
            else if (choice == "X")
                break;
        }
    }
    state.graph.graphAbort = 0;
    state.errorFlag = 0;
}

void slideShow(core::ProgramState& state) {
    core::toggleMarker(state);
    core::holdPicture(state);
    try {
        runSlideShow(state);
    } catch (const platform::DeviceError&) {
        // A failure abandons the slide show, but not the user's picture.
        givePictureBack(state);
        throw;
    }
    givePictureBack(state);
}

}  // namespace veldris::slides
