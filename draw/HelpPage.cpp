/*
 * Supplies the fixed text of the help page and draws nothing itself. The framed rows come as one
 * table and the row below the frame as a separate string, in two character types: the table is
 * UTF-8 and has to be converted for the screen, while the last row is plain ASCII. Neither
 * function keeps changing state, so they can be called in any order.
 */
#include "draw/HelpPage.h"

namespace veldris::draw {

// Written in UTF-8 here for reading; shown through code page 437.
const std::array<const char8_t*, 24>& helpPageRows() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. A row left out would still compile and leave a null pointer at the end of the table.
    // Width counts characters, not bytes: a frame character takes three bytes in UTF-8, and the
    // escaped backslash makes its row look one character too long here.
    static const std::array<const char8_t*, 24> rows{
        u8"╔════════════════════════════════════════════════════════════════════════════╗",
        u8"║ DRAW, MOVE, OR ERASE SLOWLY   Pen Movement Keys  DRAW, MOVE, OR ERASE FAST ║",
        u8"║ ---------------------------  ┌─────┬─────┬─────┐ ------------------------- ║",
        u8"║ Use the cursor keys on the   │     │     │     │ [SHIFT] + number = FAST   ║",
        u8"║ numeric keypad to move the   │  7  │  8  │  9  │ [Ctrl] + number = Corner  ║",
        u8"║ pen in the direction you     ├─────┼─────┼─────┤ [&] = Upper left corner   ║",
        u8"║ choose. This chart shows     │     │     │     │ [(] = Upper right corner  ║",
        u8"║ the direction each key       │  4  │     │  6  │ [#] = Lower right corner  ║",
        u8"║ moves the drawing pen.       ├─────┼─────┼─────┤ [!] = Lower left corner   ║",
        u8"║                              │     │     │     │                           ║",
        u8"║ Note #1: To move diagonally, │  1  │  2  │  3  │ Note #2: With NumLock on, ║",
        u8"║          use keys 1 3 7 & 9. └─────┴─────┴─────┘          FAST is default. ║",
        u8"╠══════════════════════════════ QUICK COMMAND KEYS ══════════════════════════╣",
        u8"║ A  Clipboard          J  Blank Pen Marker           S  Save Screen to Disk ║",
        u8"║ B  Draw Box           K  DOS Commands (C> Prompt)   T  Type in Text        ║",
        u8"║ C  Draw Circle        L  Load a Screen File         U  Draw Curve          ║",
        u8"║ D  Draw               M  Move Pen w/o Drawing       V  Switch Visual Page  ║",
        u8"║ E  Erase              N  Blank the Screen           W  Move Part of Screen ║",
        u8"║ F  Reverse Video      O  Draw an Ellipse            X  Quit Program        ║",
        u8"║ G  Graph              P  Print the Screen           Y  Slide Show          ║",
        u8"║ H  Help Screen        Q  Save Part of Screen        Z  Pattern Area        ║",
        u8"║ I  Import/Scale       R  Pen Width                  \\  Line Segment        ║",
        u8"║ ?  Pause Program   [ or ]  Edit Macro             Esc or /  Menu System    ║",
        u8"╚════════════════════ Strike any key to return to program ═══════════════════╝",
    };
    return rows;
}

const char* helpPageDesktopRow() {
    // 78 characters with the leading blank, as wide as the framed rows; ASCII reads the same in
    // code page 437.
    return " Ctrl+Z Undo  Ctrl+Y Redo  Mouse Moves and Draws  F11 or Alt+Enter Full Screen";
}

}  // namespace veldris::draw
