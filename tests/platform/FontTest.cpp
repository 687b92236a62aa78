// The 8 x 8 code-page 437 font generated from the console font.
#include <gtest/gtest.h>

#include <map>

#include "platform/Font8x8.h"

namespace veldris::platform {
namespace {

bool blank(const Glyph& g) { return g == Glyph{}; }

TEST(Font, OnlyCodes0And32And255AreBlank) {
    const auto& font = font8x8();
    // Comparing the two truth values checks both directions: a blank glyph at another code fails
    // just as a drawn one at 0, 32 or 255 does.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(blank(font[static_cast<std::size_t>(code)]), code == 0 || code == 32 || code == 255) << code;
}

TEST(Font, EveryOtherGlyphIsItsCharactersOwn) {
    const auto& font = font8x8();
    std::map<Glyph, int> owner;
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = font[static_cast<std::size_t>(code)];
        // The three blank codes share one picture and would be reported as duplicates.
        if (blank(g)) continue;
        // An existing entry is not replaced, so on a clash the iterator gives the first code that
        // had this picture.
        const auto [it, inserted] = owner.emplace(g, code);
        EXPECT_TRUE(inserted) << "codes " << it->second << " and " << code << " look the same";
    }
}

TEST(Font, MatchGlyphFindsEveryCharacterAndBlankIsASpace) {
    const auto& font = font8x8();
    for (int code = 0; code < 256; ++code) {
        // Codes 0 and 255 look the same as a space, so their pictures cannot lead back to them and
        // give 32.
        const int expected = (code == 0 || code == 255) ? 32 : code;
        EXPECT_EQ(matchGlyph(font[static_cast<std::size_t>(code)]), expected) << code;
    }
    EXPECT_EQ(matchGlyph(Glyph{}), 32);
    // The answer 0 can only mean no match, since the blank picture of code 0 gives 32. One stray
    // pixel, as in the next check, is enough to spoil a match.
    EXPECT_EQ(matchGlyph(Glyph{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}), 0);
    EXPECT_EQ(matchGlyph(Glyph{0x80, 0, 0, 0, 0, 0, 0, 0}), 0);
}

TEST(Font, LettersComeFromTheConsoleFont) {
    const auto& font = font8x8();
    // Each byte is a row from the top with the high bit on the left: 0x38 lights columns 2 to 4,
    // the tip of the letter.
    EXPECT_EQ(font['A'], (Glyph{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
    EXPECT_EQ(font['0'], (Glyph{0x38, 0x6C, 0xC6, 0xD6, 0xC6, 0x6C, 0x38, 0x00}));
    EXPECT_EQ(font[0xC4], (Glyph{0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}));  // ─
    EXPECT_EQ(font[0xDB], (Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));  // █
    EXPECT_EQ(font[24], (Glyph{0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x00}));    // ↑
}

TEST(Font, TitleBoxUsesDoubleLinesDistinctFromTheSingleOnes) {
    const auto& font = font8x8();
    EXPECT_EQ(font[0xC9], (Glyph{0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36}));  // ╔
    EXPECT_EQ(font[0xCD], (Glyph{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}));  // ═
    EXPECT_EQ(font[0xBA], (Glyph{0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}));  // ║
    // Both lists go through the same shapes in the same order, so index 0 compares the two upper
    // left corners. Keep them in step when changing either.
    const int doubles[] = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};
    const int singles[] = {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(font[static_cast<std::size_t>(doubles[i])], font[static_cast<std::size_t>(singles[i])]) << i;
}

TEST(Font, GlyphsTheConsoleFontLacksAreDrawn) {
    const auto& font = font8x8();
    // For most of these codes only the presence of a picture is checked; the exact rows are pinned
    // for 0x10 alone.
    for (const int code : {0x10, 0x11, 0x9E, 0xA9, 0xEC, 0xEF, 0xF0})
        EXPECT_FALSE(blank(font[static_cast<std::size_t>(code)])) << code;
    EXPECT_EQ(font[0x10], (Glyph{0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}));  // ►
    EXPECT_NE(font[0x1E], font[0x18]);                                               // ▲ is not ↑
}

}  // namespace
}  // namespace veldris::platform
