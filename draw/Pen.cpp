#include "draw/Pen.h"

#include <algorithm>
#include <array>

#include "core/StatusRow.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

struct Step {
    int dx = 0;
    int dy = 0;
};

enum class Kind { Straight, Diagonal, Corner };

struct PenKey {
    Kind kind;
    Step step;    // Straight and Diagonal
    int repeat;   // Straight and Diagonal
    int cornerX;  // Corner
    int cornerY;
};

constexpr PenKey straight(int dx, int dy, int repeat = 1) { return {Kind::Straight, {dx, dy}, repeat, 0, 0}; }
constexpr PenKey diagonal(int dx, int dy, int repeat = 1) { return {Kind::Diagonal, {dx, dy}, repeat, 0, 0}; }
constexpr PenKey corner(int x, int y) { return {Kind::Corner, {}, 0, x, y}; }

constexpr PenKey kUpperLeft = corner(kPenMinX, kPenMinY);
constexpr PenKey kUpperRight = corner(kPenMaxX, kPenMinY);
constexpr PenKey kLowerRight = corner(kPenMaxX, kPenMaxY);
constexpr PenKey kLowerLeft = corner(kPenMinX, kPenMaxY);

const PenKey* extendedPenKey(int scanCode) {
    using namespace platform::scan;
    static constexpr PenKey up = straight(0, -1), down = straight(0, 1), left = straight(-1, 0), right = straight(1, 0),
                            upLeft = diagonal(-1, -1), upRight = diagonal(1, -1), downLeft = diagonal(-1, 1),
                            downRight = diagonal(1, 1);
    switch (scanCode) {
        case Up: return &up;
        case Down: return &down;
        case Left: return &left;
        case Right: return &right;
        case Home: return &upLeft;
        case PgUp: return &upRight;
        case End: return &downLeft;
        case PgDn: return &downRight;
        case CtrlHome: return &kUpperLeft;
        case CtrlPgUp: return &kUpperRight;
        case CtrlPgDn: return &kLowerRight;
        case CtrlEnd: return &kLowerLeft;
        default: return nullptr;
    }
}

// The digits follow the numeric keypad: 7 8 9 above, 4 6 at the sides, 1 2 3 below; the shifted
// top-row digits & ( # ! stand for the corners at the keypad positions 7 9 3 1.
const PenKey* characterPenKey(char c) {
    static constexpr PenKey fastUp = straight(0, -1, 5), fastDown = straight(0, 1, 5), fastLeft = straight(-1, 0, 12),
                            fastRight = straight(1, 0, 12), fastUpLeft = diagonal(-1, -1, 10),
                            fastUpRight = diagonal(1, -1, 10), fastDownLeft = diagonal(-1, 1, 10),
                            fastDownRight = diagonal(1, 1, 10);
    switch (c) {
        case '8': return &fastUp;
        case '2': return &fastDown;
        case '4': return &fastLeft;
        case '6': return &fastRight;
        case '7': return &fastUpLeft;
        case '9': return &fastUpRight;
        case '1': return &fastDownLeft;
        case '3': return &fastDownRight;
        case '&': return &kUpperLeft;
        case '(': return &kUpperRight;
        case '#': return &kLowerRight;
        case '!': return &kLowerLeft;
        default: return nullptr;
    }
}

const PenKey* lookUp(const std::string& key) {
    if (key.size() == 2 && key[0] == '\0') return extendedPenKey(static_cast<unsigned char>(key[1]));
    if (key.size() == 1) return characterPenKey(key[0]);
    return nullptr;
}

// One step with the marker taken away: the paint lands on the picture alone.
void straightStep(platform::ScreenDevice& screen, core::PenState& pen, Step step) {
    pen.x = std::clamp(pen.x + step.dx, kPenMinX, kPenMaxX);
    pen.y = std::clamp(pen.y + step.dy, kPenMinY, kPenMaxY);
    // Paints even when the pen stood at the edge and did not move.
    paintAtPen(screen, pen);
}

void diagonalStep(platform::ScreenDevice& screen, core::PenState& pen, Step step) {
    const bool atEdge = (step.dx < 0 && pen.x == kPenMinX) || (step.dx > 0 && pen.x == kPenMaxX) ||
                        (step.dy < 0 && pen.y == kPenMinY) || (step.dy > 0 && pen.y == kPenMaxY);
    if (!atEdge) {
        pen.y = std::clamp(pen.y + step.dy, kPenMinY, kPenMaxY);
        pen.x = std::clamp(pen.x + step.dx, kPenMinX, kPenMaxX);
        paintAtPen(screen, pen);
    }
}

}  // namespace

void paintAtPen(platform::ScreenDevice& screen, const core::PenState& pen) {
    if (pen.mode != core::PenMode::Draw && pen.mode != core::PenMode::Erase) return;
    const int w = pen.halfWidth;
    const auto [x, y] = core::penPoint(pen);
    screen.fillBox(x - w, y - w, x + w, y + w, pen.mode == core::PenMode::Draw ? 1 : 0);
}

platform::BlockImage makePenMarker() {
    platform::BlockImage marker(5, 5);
    constexpr std::array<std::uint8_t, 5> rows{0x88, 0x50, 0x20, 0x50, 0x88};
    for (int y = 0; y < 5; ++y) *marker.row(y) = rows[static_cast<std::size_t>(y)];
    return marker;
}

bool isPenKey(const std::string& key) {
    if (key.empty()) return false;
    if (key[0] == '\0') return true;
    if (key.size() != 1) return false;
    const char c = key[0];
    return (c >= '1' && c <= '9') || c == '&' || c == '(' || c == '#' || c == '!';
}

void movePen(platform::ScreenDevice& screen, core::PenState& pen, std::string& key) {
    const PenKey* penKey = lookUp(key);
    if (!penKey) return;
    key.clear();

    if (penKey->kind == Kind::Corner) {
        // A jump leaves no trace in any mode.
        core::toggleMarker(screen, pen);
        pen.x = penKey->cornerX;
        pen.y = penKey->cornerY;
        core::toggleMarker(screen, pen);
        return;
    }
    // Each repetition is a whole step, so a fast stroke is continuous. The marker goes away
    // once before the steps and comes back at the end: no one sees the screen between the steps
    // of one key, and every step paints on the picture without the marker either way.
    core::toggleMarker(screen, pen);
    for (int i = 0; i < penKey->repeat; ++i) {
        if (penKey->kind == Kind::Straight)
            straightStep(screen, pen, penKey->step);
        else
            diagonalStep(screen, pen, penKey->step);
    }
    core::toggleMarker(screen, pen);
}

}  // namespace veldris::draw
