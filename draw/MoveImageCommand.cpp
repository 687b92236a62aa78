// Lift, steer and put down a rectangle of the picture.
#include "draw/MoveImageCommand.h"

#include <algorithm>

#include "core/DrawingArea.h"
#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "draw/PickPenPoint.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

// Limits of the lifted rectangle's top-left pen position and of its far corner.
constexpr int kLowestX = 2;
constexpr int kLowestY = 8;
constexpr int kHighestRight = 635;
constexpr int kHighestBottom = 194;

struct Step {
    int dx, dy;
};

// The keypad's arrows step finely (two pixels across, one down, as the pixels are twice as high
// as wide), its digits in fives and tens.
bool stepFor(const std::string& key, Step& step) {
    if (key.size() == 2 && key[0] == '\0') {
        using namespace platform::scan;
        switch (static_cast<unsigned char>(key[1])) {
            case Home: step = {-2, -1}; return true;
            case Up: step = {0, -1}; return true;
            case PgUp: step = {2, -1}; return true;
            case Left: step = {-2, 0}; return true;
            case Right: step = {2, 0}; return true;
            case End: step = {-2, 1}; return true;
            case Down: step = {0, 1}; return true;
            case PgDn: step = {2, 1}; return true;
            default: return false;
        }
    }
    if (key.size() != 1) return false;
    switch (key[0]) {
        case '7': step = {-10, -5}; return true;
        case '8': step = {0, -5}; return true;
        case '9': step = {10, -5}; return true;
        case '4': step = {-10, 0}; return true;
        case '6': step = {10, 0}; return true;
        case '1': step = {-10, 5}; return true;
        case '2': step = {0, 5}; return true;
        case '3': step = {10, 5}; return true;
        default: return false;
    }
}

// A step towards the left or top stops at the limit; one that starts past the limit (a
// rectangle picked at the very edge) stays where it is rather than jump the other way.
int stepTowardsLow(int at, int d, int limit) { return std::max(at + d, std::min(at, limit)); }
// A step towards the right or bottom that would pass the limit is not made at all.
int stepTowardsHigh(int at, int d, int extent, int limit) { return at + d + extent <= limit ? at + d : at; }

int stepAxis(int at, int d, int extent, int low, int high) {
    if (d < 0) return stepTowardsLow(at, d, low);
    if (d > 0) return stepTowardsHigh(at, d, extent, high);
    return at;
}

bool isPutDown(const std::string& key) { return key == " " || key == platform::extendedKey(platform::scan::F3); }

}  // namespace

LiftedPosition steerLifted(LiftedPosition at, int w, int h, const std::string& key) {
    Step step{};
    if (!stepFor(key, step)) return at;
    return {stepAxis(at.x, step.dx, w, kLowestX, kHighestRight), stepAxis(at.y, step.dy, h, kLowestY, kHighestBottom)};
}

void moveImageCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& pen = state.pen;
    core::setPenMode(state, core::PenMode::Move);

    core::writeStatusRow(state, "Hit [SPACEBAR] to set upper left corner or [ESC] to exit.");
    if (!pickPenPoint(state)) return core::clearStatusRow(state);
    const int firstX = pen.x, firstY = pen.y;
    core::writeStatusRow(state, "Hit [SPACEBAR] to set lower right corner or [ESC] to exit.");
    if (!pickPenPoint(state)) return core::clearStatusRow(state);

    // Only Space or F3 goes on from here; Escape is not a way out any more.
    core::writeStatusRow(state, "Hit [SPACEBAR] to pick up the picture.");
    while (!isPutDown(input::keyReader(state))) {
    }

    core::toggleMarker(state);
    const int x1 = std::min(firstX, pen.x), x2 = std::max(firstX, pen.x);
    const int y1 = std::min(firstY, pen.y), y2 = std::max(firstY, pen.y);
    const int w = x2 - x1, h = y2 - y1;
    // While the copy floats, the picture as it was before the lift is what the rescue keeps.
    core::holdPicture(state);
    const platform::BlockImage lifted = screen.getBlock(x1 + 2, y1 + 2, x2 + 2, y2 + 2);
    pen.x = x1;
    pen.y = y1;

    core::clearStatusRow(state);
    screen.locate(1, 1);
    screen.printText("\x18\x19\x1a\x1b");
    screen.printText("Move     [SPACEBAR]: Put Down", true);

    auto toggleLifted = [&] {
        const core::Point at = core::penPoint(pen);
        screen.putBlock(at.x, at.y, lifted, platform::PutAction::Xor);
    };
    for (;;) {
        const std::string key = input::keyReader(state);
        // The first time this takes the rectangle out of its old place (combined with itself),
        // later it takes the floating copy away.
        toggleLifted();
        if (isPutDown(key)) break;
        const LiftedPosition next = steerLifted({pen.x, pen.y}, w, h, key);
        pen.x = next.x;
        pen.y = next.y;
        toggleLifted();
    }
    // Put down: combined with what lies there.
    toggleLifted();
    core::releasePicture(state);
    core::toggleMarker(state);
    core::clearStatusRow(state);
}

}  // namespace veldris::draw
