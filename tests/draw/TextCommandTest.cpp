// Typing text through the whole program: where each glyph lands, the wrap at the right edge
// and on the last line, Backspace, the cursor keys, the box characters and double width.
#include "draw/TextCommand.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Font8x8.h"
#include "platform/Keyboard.h"
#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// The row as it stands outside typing. Comparing the whole of it also checks the pen's mode, the
// word that starts at index 61.
constexpr const char* kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";

// A glyph at its place in the final two-colour picture: at (x, y), each pixel `width` wide.
struct Placed {
    // Unsigned because the code indexes the font directly: a box character such as 206 would be
    // negative in a signed char.
    unsigned char character;
    int x, y;
    int width = 1;
};

// Only lit bits are painted, the highest bit leftmost, so a glyph never clears what lies under it.
// At x 318 with width 2, bit 3 fills x 324 and 325.
void drawGlyphs(platform::ScreenDevice& s, const std::vector<Placed>& glyphs) {
    for (const Placed& g : glyphs) {
        const platform::Glyph& rows = platform::font8x8()[g.character];
        for (int row = 0; row < 8; ++row)
            for (int bit = 0; bit < 8; ++bit)
                if ((rows[static_cast<std::size_t>(row)] >> (7 - bit)) & 1)
                    s.fillBox(g.x + bit * g.width, g.y + row, g.x + bit * g.width + g.width - 1, g.y + row, 1);
    }
}

// Positions are those of the 640-pixel picture even for text typed in 40 columns, since the
// picture is compared after the return to mode 2. The marker is added last, at the pen's final
// corner.
platform::BlockImage typed(const std::vector<Placed>& glyphs, int penX, int penY) {
    return expectedDrawingArea([&](platform::ScreenDevice& s) { drawGlyphs(s, glyphs); }, penX, penY);
}

// The glyphs are those left at the end, not those typed: letters removed by Backspace are not
// listed.
struct TypingCase {
    const char* name;
    const char* keys;
    std::vector<Placed> glyphs;
    int penX, penY;  // where the pen is left
};

// GoogleTest finds this by argument lookup and shows the keys when a case fails, instead of the
// bytes of the struct.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.keys; }

class TextCommandTest : public ProgramTest {};
class TypingCases : public TextCommandTest, public ::testing::WithParamInterface<TypingCase> {};

// The mode check matters for the double-width cases, which type in another screen mode and must
// come back from it.
TEST_P(TypingCases, EachGlyphLandsWhereTheTypingCursorStood) {
    const TypingCase& c = GetParam();
    const auto result = run(c.keys);
    EXPECT_EQ(result.screen.screenMode(), 2);
    EXPECT_TRUE(samePicture(result.screen, typed(c.glyphs, c.penX, c.penY)));
    EXPECT_EQ(rowText(result.screen, 1), kStatusLine);
}

// The positions follow from 8-pixel cells. The last x that typing uses is 631, and a new line
// starts at the old x modulo 8: Enter at 318 goes to 6, and a wrap from 631 goes to 7. Backspace
// at x 2 goes to 631 - 2 = 629, one line up. In 40 columns the same rules run on halved x, with
// 311 as the last: the corner's 635 becomes 317, is held to 311 and shows at 622, and the wrap to
// 7 shows at 14.
INSTANTIATE_TEST_SUITE_P(
    Typing, TypingCases,
    ::testing::Values(
        TypingCase{"AtThePen", "t8Hi{Esc}", {{'H', 318, 97}, {'i', 326, 97}}, 334, 97},
        TypingCase{"CharacterTwentyOneEnds", "T8a{chr 21}", {{'a', 318, 97}}, 326, 97},
        TypingCase{
            "EnterStartsTheNextLineAtTheSameOffset", "t8a{Enter}b{Esc}", {{'a', 318, 97}, {'b', 6, 105}}, 14, 105},
        // The upper right corner: typing starts at the last x where a cell fits.
        TypingCase{"PastTheRightEdgeOntoTheNextLine", "{Ctrl+PgUp}t8ab{Esc}", {{'a', 631, 8}, {'b', 7, 16}}, 15, 16},
        // The lower right corner: typing starts at y 189, and that last line is typed over.
        TypingCase{"TheLastLineIsTypedOver", "{Ctrl+PgDn}t8ab{Esc}", {{'a', 631, 189}, {'b', 7, 189}}, 15, 189},
        TypingCase{
            "EnterOnTheLastLineOnlyGoesBackToTheOffset", "{Ctrl+PgDn}44t8{Enter}c{Esc}", {{'c', 3, 189}}, 11, 189},
        TypingCase{"BackspaceErasesTheCellBefore",
                   "t8abc{Backspace}{Backspace}d{Esc}",
                   {{'a', 318, 97}, {'d', 326, 97}},
                   334,
                   97},
        // From the start of a line to L minus the old x on the line above.
        TypingCase{"BackspaceAtALineStart", "&{Down}{Right}{Right}t8{Down}{Backspace}e{Esc}", {{'e', 629, 9}}, 5, 17},
        TypingCase{"BackspaceOnTheTopLineStaysThere", "&t8{Backspace}f{Esc}", {{'f', 631, 8}}, 7, 16},
        TypingCase{"CursorKeysStayInRange",
                   "&t8{Up}{Left}{Home}{PgUp}{End}g{PgDn}{Right}{Down}{Up}h{Esc}",
                   {{'g', 0, 8}, {'h', 24, 16}},
                   32,
                   16},
        TypingCase{"ADiagonalThatWouldLeaveMovesNothing",
                   "{Ctrl+PgUp}t8{PgUp}{PgDn}{Right}{Down}i{Esc}",
                   {{'i', 631, 16}},
                   7,
                   24},
        TypingCase{"FunctionKeysTypeBoxCharacters",
                   "t8{F3}{Alt+F5}{F1}{Alt+8}{Alt+=}{Esc}",
                   {{200, 318, 97}, {196, 326, 97}, {201, 334, 97}, {197, 342, 97}, {206, 350, 97}},
                   358,
                   97},
        TypingCase{"ControlCharactersTypeTheirGlyphs",
                   "t8{chr 7}{Tab}{chr 1}{Esc}",
                   {{7, 318, 97}, {9, 326, 97}, {1, 334, 97}},
                   342,
                   97},
        TypingCase{"OtherExtendedKeysTypeNothing",
                   "t8j{Alt+Q}{scan 133}{Ins}k{Esc}",
                   {{'j', 318, 97}, {'k', 326, 97}},
                   334,
                   97},
        // 40 columns: the pen's x is halved while typing, and every glyph pixel is two wide.
        TypingCase{"DoubleWidth", "t4b{Esc}", {{'b', 318, 97, 2}}, 334, 97},
        TypingCase{"DoubleWidthPastTheRightEdge", "{Ctrl+PgUp}t4xy{Esc}", {{'x', 622, 8, 2}, {'y', 14, 16, 2}}, 30, 16},
        TypingCase{"FromTheShapesMenu", "/st8z{Esc}", {{'z', 318, 97}}, 326, 97}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextCommandTest, TheMenusExitLeavesThePictureAndThePenAsTheyWere) {
    const auto before = run("d66");
    // Both letter cases of x and Escape must leave the width menu, and none of them may end Draw
    // mode.
    for (const char* keys : {"d66tx", "d66t{Esc}", "d66tX"}) {
        const auto after = run(keys);
        EXPECT_TRUE(samePicture(after.screen, drawingArea(before.screen))) << keys;
        // Index 61 is where the mode word begins in the status row.
        EXPECT_EQ(rowText(after.screen, 1).substr(61), "Draw") << keys;
    }
}

TEST_F(TextCommandTest, WhileTypingTheCursorIsASolidCellAndTheRowTellsTheKeys) {
    const auto typing = run("t8");
    EXPECT_EQ(rowText(typing.screen, 1), "Esc/Alt-21:Exit F-Keys:Line/Box Chars");
    // The cell is 8 by 8, so all 64 pixels are lit. The same count over the whole drawing area
    // below leaves no room for the marker's 9 pixels.
    EXPECT_EQ(litPixels(typing.screen, 318, 97, 325, 104), 64);
    // The marker is off the picture while typing.
    EXPECT_EQ(litPixels(typing.screen, 0, 8, 639, 199), 64);

    const auto wide = run("t4");
    EXPECT_EQ(wide.screen.screenMode(), 1);
    // The text has 37 characters, so it fits the 40-column row unshortened.
    EXPECT_EQ(rowText(wide.screen, 1), "Esc/Alt-21:Exit F-Keys:Line/Box Chars");
}

TEST_F(TextCommandTest, ThePictureShowsThroughBothModesAndTypingLeavesThePenInMoveMode) {
    // A stroke drawn first stays as it was around the typed text, in either width.
    for (const char* width : {"8", "4"}) {
        // The pen corner starts at (0, 8) and goes down to y 10, which puts the pen point at (2,
        // 12). Four steps of 12 draw from x 3 to 50; the starting pixel at 2 is not drawn. The
        // three steps after Escape take the corner from 48 to 84, and would lengthen the line if
        // Draw mode were still on.
        const auto result = run(std::string("&{Down}{Down}d6666t") + width + "{Esc}666");
        const auto expected = expectedDrawingArea([](platform::ScreenDevice& s) { s.drawLine(3, 12, 50, 12, 1); },
                                                  48 + 36, 10);
        EXPECT_TRUE(samePicture(result.screen, expected)) << width;
        EXPECT_EQ(rowText(result.screen, 1), kStatusLine) << width;
    }
}

TEST_F(TextCommandTest, AMacroTypesItsCharactersOnceEach) {
    std::string record = "t8abc\x1b";
    // The six keys are followed by 69 zero bytes, which must type nothing.
    record.resize(75, '\0');
    writeFile("VELDRIS.MAC", record);
    const auto result = run("{Alt+Q}");
    EXPECT_TRUE(samePicture(result.screen, typed({{'a', 318, 97}, {'b', 326, 97}, {'c', 334, 97}}, 342, 97)));
}

// The macro runs out while the width menu is waiting for a choice. The result must be the same as
// leaving the menu: mode 2, only the marker, and the usual status row.
TEST_F(TextCommandTest, AMacroEndingAtTheWidthMenuTypesNothing) {
    std::string record = "t";
    record.resize(75, '\0');
    writeFile("VELDRIS.MAC", record);
    const auto result = run("{Alt+Q}");
    EXPECT_EQ(result.screen.screenMode(), 2);
    EXPECT_TRUE(samePicture(result.screen, markerOnlyAt(kStartPenX, kStartPenY)));
    EXPECT_EQ(rowText(result.screen, 1), kStatusLine);
}

TEST_F(TextCommandTest, AForcedCloseWhileTypingRescuesThePictureWithTheTypedText) {
    for (const char* width : {"8", "4"}) {
        const std::string keys = std::string("d666t") + width + "ab";
        // The session is cut off without Escape, yet the rescued file must equal the picture that
        // a proper Escape would have left.
        const auto result = run(keys + "{close}{close}");
        EXPECT_NE(result.exitStatus, 0) << width;
        // Without the typing cursor, and with the text typed so far.
        EXPECT_EQ(readFile("RESCUE1.PIK"), drawnPicture(keys + "{Esc}")) << width;
        // Otherwise the second width could pass on the file left by the first.
        std::filesystem::remove(folder() / "RESCUE1.PIK");
    }
}

TEST(BoxCharacters, EveryFunctionKeyOfTheTableAndNothingElse) {
    using platform::extendedKey;
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(59)), 201);
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(68)), 204);
    // Codes 131 and 127 lie outside the two runs of ten checked in the loop, so they are tested by
    // themselves.
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(131)), 206);
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(104)), 218);
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(113)), 195);
    EXPECT_EQ(draw::boxCharacterFor(extendedKey(127)), 197);
    const unsigned char table[] = {201, 187, 200, 188, 205, 186, 185, 202, 203, 204};
    const unsigned char single[] = {218, 191, 192, 217, 196, 179, 180, 193, 194, 195};
    // Both runs are consecutive and share the order of the shapes: n = 2 pairs key 61 with 200,
    // the double lower left corner, and key 106 with 192, the single one.
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(draw::boxCharacterFor(extendedKey(59 + n)), table[n]) << n;
        EXPECT_EQ(draw::boxCharacterFor(extendedKey(104 + n)), single[n]) << n;
    }
    // Code 72 is cursor up, which lies between the two runs, and 16 is Alt+Q. Neither may give a
    // character, since cursor up has to move the typing cursor and Alt+Q must type nothing.
    EXPECT_FALSE(draw::boxCharacterFor(extendedKey(72)));
    EXPECT_FALSE(draw::boxCharacterFor(extendedKey(16)));
    EXPECT_FALSE(draw::boxCharacterFor("A"));
    EXPECT_FALSE(draw::boxCharacterFor(""));
}

}  // namespace
}  // namespace veldris::testing
