// Characters are not put on the text grid: each glyph is printed into a spare cell of the
// status row and copied from there to wherever the typing cursor stands. Double width comes
// from typing in the four-colour mode, whose pixels are two pixels wide once the screen is back
// in the two-colour mode: the picture's bytes stay the same through both switches.
#include "draw/TextCommand.h"

#include <algorithm>

#include "core/DrawingArea.h"
#include "core/PenMode.h"
#include "core/StatusRow.h"
#include "input/KeyReader.h"
#include "input/MenuBar.h"
#include "platform/Keyboard.h"

namespace veldris::draw {

namespace {

using platform::PutAction;

constexpr int kTopY = 8;
constexpr int kBottomY = 190;    // a cell's bottom row is at most 197
constexpr int kStartMaxY = 189;  // where typing starts at the lowest
constexpr int kRightLimit80 = 631;
constexpr int kRightLimit40 = 311;
constexpr int kCell = 8;
// The glyph cell: text row 1, column 39, pixels (304,0)-(311,7) in either graphics mode.
constexpr int kGlyphRow = 1;
constexpr int kGlyphColumn = 39;
constexpr int kGlyphX = 304;

constexpr char kAltKeypad21 = 21;  // Alt with 2, 1 on the keypad

struct BoxKey {
    int scanCode;
    unsigned char character;
};

constexpr BoxKey kBoxKeys[] = {
    {59, 201},  {60, 187},  {61, 200},  {62, 188},  {63, 205},  {64, 186},
    {65, 185},  {66, 202},  {67, 203},  {68, 204},  {131, 206},  // F1-F10 and Alt+=: double lines
    {104, 218}, {105, 191}, {106, 192}, {107, 217}, {108, 196}, {109, 179},
    {110, 180}, {111, 193}, {112, 194}, {113, 195}, {127, 197},  // Alt+F1-Alt+F10 and Alt+8: single lines
};

// Where the next character goes, in pixels of the mode typed in.
struct Typing {
    int x;
    int y;
    int rightLimit;  // the last x at which a whole cell fits
};

void newLine(Typing& t) {
    if (t.y + kCell <= kBottomY) t.y += kCell;
    // The next line starts at the same offset within its first cell as the text did.
    t.x %= kCell;
}

bool fits(const Typing& t, int x, int y) { return x >= 0 && x <= t.rightLimit && y >= kTopY && y <= kBottomY; }

// The arrows and the diagonal keys of the keypad; a move that would leave the range moves nothing.
bool moveCursor(Typing& t, const std::string& key) {
    if (key.size() != 2 || key[0] != '\0') return false;
    using namespace platform::scan;
    int dx = 0;
    int dy = 0;
    switch (static_cast<unsigned char>(key[1])) {
        case Up: dy = -kCell; break;
        case Down: dy = kCell; break;
        case Left: dx = -kCell; break;
        case Right: dx = kCell; break;
        case Home: dx = -kCell, dy = -kCell; break;
        case PgUp: dx = kCell, dy = -kCell; break;
        case End: dx = -kCell, dy = kCell; break;
        case PgDn: dx = kCell, dy = kCell; break;
        default: return false;
    }
    if (fits(t, t.x + dx, t.y + dy)) {
        t.x += dx;
        t.y += dy;
    }
    return true;
}

void eraseCell(platform::ScreenDevice& screen, const Typing& t) {
    screen.fillBox(t.x, t.y, t.x + kCell - 1, t.y + kCell - 1, 0);
}

void backspace(platform::ScreenDevice& screen, Typing& t) {
    const int old = t.x;
    t.x -= kCell;
    if (t.x < 0) {
        // From the start of a line to its end on the line above (the top line keeps its place).
        t.x = t.rightLimit - old;
        t.y = std::max(t.y - kCell, kTopY);
    }
    eraseCell(screen, t);
}

void typeCharacter(platform::ScreenDevice& screen, Typing& t, unsigned char character) {
    screen.locate(kGlyphRow, kGlyphColumn);
    screen.printText(std::string(1, static_cast<char>(character)));
    const platform::BlockImage glyph = screen.getBlock(kGlyphX, 0, kGlyphX + kCell - 1, kCell - 1);
    // Cleared first, so that the cell shows exactly the glyph.
    eraseCell(screen, t);
    screen.putBlock(t.x, t.y, glyph, PutAction::Xor);
    t.x += kCell;
    if (t.x > t.rightLimit) newLine(t);
}

// While a key is awaited the page is the picture with the text typed so far, without the
// cursor: kept in screenSave for the rescue (in the four-colour mode the same bytes).
void holdTypedPicture(core::ProgramState& state, const Typing& t) {
    state.screenSave = state.screen.getBlock(0, 8, t.rightLimit + kCell, 199);
    state.pictureHeld = true;
}

// Reads and acts on keys until Escape or character 21.
void typingLoop(core::ProgramState& state, Typing& t, const platform::BlockImage& cursor) {
    auto& screen = state.screen;
    for (;;) {
        holdTypedPicture(state, t);
        screen.putBlock(t.x, t.y, cursor, PutAction::Xor);
        const std::string key = input::keyReader(state);
        screen.putBlock(t.x, t.y, cursor, PutAction::Xor);

        if (key.size() == 1) {
            const char c = key[0];
            if (c == platform::key::Escape[0] || c == kAltKeypad21) return;
            if (c == platform::key::Backspace[0]) {
                backspace(screen, t);
            } else if (c == platform::key::Enter[0]) {
                newLine(t);
            } else {
                // Every other character types its own glyph, control characters too.
                typeCharacter(screen, t, static_cast<unsigned char>(c));
            }
        } else if (!moveCursor(t, key)) {
            // An extended key types its box character; one without types nothing. So does the
            // empty key a played macro ends with.
            if (const auto box = boxCharacterFor(key)) typeCharacter(screen, t, *box);
        }
    }
}

}  // namespace

std::optional<unsigned char> boxCharacterFor(const std::string& key) {
    if (key.size() != 2 || key[0] != '\0') return std::nullopt;
    const int scanCode = static_cast<unsigned char>(key[1]);
    for (const BoxKey& box : kBoxKeys)
        if (box.scanCode == scanCode) return box.character;
    return std::nullopt;
}

void typeTextCommand(core::ProgramState& state) {
    auto& screen = state.screen;
    auto& pen = state.pen;
    core::toggleMarker(state);

    const std::string choice = input::menuBar(state, " 80 column  40 column    eXit    ", "84X");
    // eXit, Escape, or a macro that ended at the menu: the pen comes back where it was.
    if (choice != "8" && choice != "4") {
        core::toggleMarker(state);
        return;
    }
    const bool doubleWidth = choice == "4";

    state.screenSave = core::copyDrawingArea(screen);
    screen.clearScreen();
    // The cleared screen takes the same picture bytes in either mode.
    screen.setScreenMode(doubleWidth ? 1 : 2);
    core::putHeldPicture(state);
    screen.locate(1, 1);
    screen.printText("Esc/Alt-21:Exit F-Keys:Line/Box Chars");

    core::setPenMode(state, core::PenMode::Move);
    pen.y = std::min(pen.y, kStartMaxY);

    // The typing cursor is a solid cell, made in the glyph cell and blanked there again.
    screen.fillBox(kGlyphX, 0, kGlyphX + kCell - 1, kCell - 1, 1);
    const platform::BlockImage cursor = screen.getBlock(kGlyphX, 0, kGlyphX + kCell - 1, kCell - 1);
    screen.locate(kGlyphRow, kGlyphColumn);
    screen.printText(" ");

    Typing t{pen.x, pen.y, doubleWidth ? kRightLimit40 : kRightLimit80};
    if (doubleWidth) t.x /= 2;
    t.x = std::min(t.x, t.rightLimit);

    typingLoop(state, t, cursor);

    t.x = std::clamp(t.x, 2, t.rightLimit);
    t.y = std::min(t.y, kBottomY);
    state.screenSave = screen.getBlock(0, 8, t.rightLimit + kCell, 199);
    screen.setScreenMode(2);
    screen.clearScreen();
    core::putHeldPicture(state);
    core::releasePicture(state);
    pen.x = doubleWidth ? t.x * 2 : t.x;
    pen.y = t.y;
    core::toggleMarker(state);
}

}  // namespace veldris::draw
