/*
 * Checks how the text of a key script becomes a list of items: keys, held as the bytes they stand
 * for, and directives with a file name or a number. parseKeyScript takes a whole string, while
 * KeyScriptReader draws one item at a time from a stream, and EndlessScript measures how far ahead
 * it reads. Long scripts test that items and places survive the edges between the pieces read.
 * Refused scripts are compared by their full message, so wording, line and column are all fixed
 * here.
 */
#include "host/headless/KeyScript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace veldris::host {
namespace {

// An extended key is two bytes, a zero and the scan code: ext(72) is zero and 'H'. The zero is
// built by count because a "\0" literal would give an empty string.
std::string ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// For scripts of keys alone: a directive among them fails the test, but the loop goes on, since
// ASSERT cannot be used in a function that returns a value.
std::vector<std::string> keysOf(const std::string& script) {
    std::vector<std::string> keys;
    for (const ScriptItem& item : parseKeyScript(script)) {
        EXPECT_EQ(item.kind, ScriptItem::Kind::Key);
        keys.push_back(item.key);
    }
    return keys;
}

struct Named {
    const char* name;
    // A std::string, because extended keys begin with a zero byte that would end a C string.
    std::string key;
};

class KeyNameCase : public ::testing::TestWithParam<Named> {};

TEST_P(KeyNameCase, StandsForItsKey) {
    EXPECT_EQ(keysOf(std::string("{") + GetParam().name + "}"), std::vector<std::string>{GetParam().key});
}

// Names match in any case, so "ALT+q" equals "Alt+Q". {chr N} gives the single byte N, while {scan
// N} gives the extended pair, so {scan 59} is the same key as F1. The last case makes the script
// "{{}", which is how an opening brace is typed.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyNameCase,
    ::testing::Values(Named{"Enter", "\r"}, Named{"Esc", "\x1b"}, Named{"Tab", "\t"}, Named{"Backspace", "\b"},
                      Named{"Space", " "}, Named{"Up", ext(72)}, Named{"Down", ext(80)}, Named{"Left", ext(75)},
                      Named{"Right", ext(77)}, Named{"Home", ext(71)}, Named{"End", ext(79)}, Named{"PgUp", ext(73)},
                      Named{"PgDn", ext(81)}, Named{"Ins", ext(82)}, Named{"Del", ext(83)}, Named{"F1", ext(59)},
                      Named{"F3", ext(61)}, Named{"F10", ext(68)}, Named{"Shift+Tab", ext(15)},
                      Named{"Ctrl+Home", ext(119)}, Named{"Ctrl+End", ext(117)}, Named{"Ctrl+PgUp", ext(132)},
                      Named{"Ctrl+PgDn", ext(118)}, Named{"Alt+A", ext(30)}, Named{"Alt+Q", ext(16)},
                      Named{"Alt+M", ext(50)}, Named{"Alt+Z", ext(44)}, Named{"Alt+F1", ext(104)},
                      Named{"Alt+F10", ext(113)}, Named{"Alt+=", ext(131)}, Named{"Alt+1", ext(120)},
                      Named{"Alt+9", ext(128)}, Named{"Alt+0", ext(129)}, Named{"enter", "\r"}, Named{"ALT+q", ext(16)},
                      Named{"pgdn", ext(81)}, Named{"chr 255", "\xff"}, Named{"chr 0", std::string(1, '\0')},
                      Named{"scan 59", ext(59)}, Named{"{", "{"}));

TEST(KeyScript, EveryCharacterIsItsOwnKeyAndLineBreaksAreIgnored) {
    // A closing brace with no opening one before it is a plain key, and the space after the line
    // break is kept.
    EXPECT_EQ(keysOf("dB\r\n x}\n"), (std::vector<std::string>{"d", "B", " ", "x", "}"}));
}

// A long macro recorded as one line: every named key is found, in order, and the plain
// characters between them keep their places.
TEST(KeyScript, AVeryLongSingleLineKeepsEveryKey) {
    std::string script;
    constexpr int kPairs = 100000;
    // Pairs of 8 and 5 bytes alternate, 650,000 bytes in all without a line break.
    for (int i = 0; i < kPairs; ++i) script += i % 2 == 0 ? "{Right}d" : "{F3}x";
    const std::vector<ScriptItem> items = parseKeyScript(script);
    ASSERT_EQ(items.size(), 2u * kPairs);
    for (int i = 0; i < kPairs; ++i) {
        // Pair i is items 2i and 2i + 1. ASSERT stops at the first wrong one, since a lost item
        // would shift all that follow.
        ASSERT_EQ(items[2 * i].key, i % 2 == 0 ? ext(77) : ext(61)) << "pair " << i;
        ASSERT_EQ(items[2 * i + 1].key, i % 2 == 0 ? "d" : "x") << "pair " << i;
    }
}

// The line end is looked for only up to the closing brace, and still found there.
TEST(KeyScript, ABraceOpenAtTheLineEndIsRefusedAfterALongLine) {
    // Closing braces do follow, but the line break comes first and decides.
    const std::string script = std::string(5000, 'a') + "{Enter\n}" + std::string(5000, 'b') + "}";
    EXPECT_THROW(parseKeyScript(script), KeyScriptError);
}

// A script far longer than the pieces it is read in: characters of two bytes, CR LF and braces
// of every length stand across the pieces' edges, and the place of a mistake at the end is
// still counted right.
TEST(KeyScript, ItemsAcrossThePiecesOfALongScriptKeepTheirKeysAndPlaces) {
    std::string script;
    std::vector<std::string> expected;
    const std::string names[] = {"{F3}", "{Ctrl+Home}", "{chr 200}", "{Enter}"};
    const std::string keys[] = {ext(61), ext(119), "\xC8", "\r"};
    int lines = 1;
    // Four names and a break every seventh turn repeat after 28 turns, or 281 bytes. That is an
    // odd length, so edges at multiples of a power of two keep falling on different parts of the
    // pattern.
    for (int i = 0; script.size() < 300000; ++i) {
        script += "\xC3\xA9";  // é
        // Two bytes in the script, but one key: é is 0x82 in code page 437.
        expected.push_back("\x82");
        script += names[i % 4];
        expected.push_back(keys[i % 4]);
        if (i % 7 == 0) {
            script += "\r\n";
            ++lines;
        }
    }
    EXPECT_EQ(keysOf(script), expected);
    try {
        // The added line break puts the mistake on line `lines` + 1, behind a and b.
        parseKeyScript(script + "\nab{Foo}");
        FAIL() << "accepted";
    } catch (const KeyScriptError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "key script: unknown key name {Foo} at line " + std::to_string(lines + 1) + ", column 3");
    }
}

// An endless script, made as it is read: the reader takes it a piece at a time.
class EndlessScript : public std::streambuf {
public:
    // The pattern must not be empty, or underflow would loop for ever.
    explicit EndlessScript(std::string pattern) : pattern_(std::move(pattern)) {}
    std::size_t handedOut() const { return handedOut_; }

protected:
    // Repeats the pattern until the piece has at least 4096 bytes, so a piece ends where a pattern
    // ends: 456 times 9 bytes, or 4104, for the script below. It has no end mark to give, so a
    // reader that wanted the whole script would not come back.
    int_type underflow() override {
        piece_.clear();
        while (piece_.size() < 4096) piece_ += pattern_;
        handedOut_ += piece_.size();
        // The stream reads from piece_ itself, which stays unchanged until the next call.
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        return traits_type::to_int_type(piece_[0]);
    }

private:
    std::string pattern_;
    std::string piece_;
    std::size_t handedOut_ = 0;
};

TEST(KeyScriptReader, ReadsAsFarAsTheItemsWantedNeed) {
    EndlessScript endless("{Right}x\n");
    std::istream in(&endless);
    KeyScriptReader reader(in);
    // The pattern's 9 bytes give two items, as its line break gives none: even items are {Right},
    // odd ones x.
    for (int i = 0; i < 100000; ++i) {
        const std::optional<ScriptItem> item = reader.next();
        ASSERT_TRUE(item);
        ASSERT_EQ(item->key, i % 2 == 0 ? ext(77) : "x") << i;
    }
    // 100,000 items are 450,000 bytes of script; the reader is a piece ahead at most.
    EXPECT_LT(endless.handedOut(), 450000u + 2 * 65536u);
}

TEST(KeyScript, BracesHoldAtMostTheirLongestAndTheLongestPath) {
    // The limit counts what stands between the braces: "png " takes 4 bytes and the path the rest.
    // One byte more is refused, as a case further down shows.
    const std::string path(kLongestBraces - 4, 'a');
    const std::vector<ScriptItem> items = parseKeyScript("{png " + path + "}x");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::Png);
    EXPECT_EQ(items[0].file, path);
    EXPECT_EQ(items[1].key, "x");
}

TEST(KeyScript, TypedTextInUtf8BecomesCodePage437) {
    // The frame corner takes three bytes in UTF-8, yet it too becomes a single key.
    EXPECT_EQ(keysOf("é╔"), (std::vector<std::string>{"\x82", "\xc9"}));
}

TEST(KeyScript, DirectivesKeepTheirPlaceAndFileNames) {
    // Directive names match in any case, and spaces around a file name are dropped while those
    // inside it stay.
    const std::vector<ScriptItem> items = parseKeyScript(
        "a{png out/First.png}{PIK  pic.pik }{text screen.txt}{title t.txt}{drop /tmp/Photo of a house.png}b");
    const std::vector<ScriptItem> expected = {
        {ScriptItem::Kind::Key, "a", {}},       {ScriptItem::Kind::Png, {}, "out/First.png"},
        {ScriptItem::Kind::Pik, {}, "pic.pik"}, {ScriptItem::Kind::Text, {}, "screen.txt"},
        {ScriptItem::Kind::Title, {}, "t.txt"}, {ScriptItem::Kind::Drop, {}, "/tmp/Photo of a house.png"},
        {ScriptItem::Kind::Key, "b", {}},
    };
    EXPECT_EQ(items, expected);
}

TEST(KeyScript, ViewDirectivesSayTheZoomTheGridAndTheFile) {
    const std::vector<ScriptItem> items = parseKeyScript("{zoom 8}{Zoom 1}{grid on}{GRID OFF}{view out/v.png}");
    ASSERT_EQ(items.size(), 5u);
    // Zoom and grid both carry their value in x, with the grid as 1 for on and 0 for off.
    const std::pair<ScriptItem::Kind, int> expected[] = {{ScriptItem::Kind::Zoom, 8},
                                                         {ScriptItem::Kind::Zoom, 1},
                                                         {ScriptItem::Kind::Grid, 1},
                                                         {ScriptItem::Kind::Grid, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].kind, expected[i].first) << i;
        EXPECT_EQ(items[i].x, expected[i].second) << i;
    }
    EXPECT_EQ(items[4].kind, ScriptItem::Kind::View);
    EXPECT_EQ(items[4].file, "out/v.png");
}

struct Broken {
    // A std::string, since one of the scripts holds a zero byte.
    std::string script;
    const char* message;
};

class BrokenScriptCase : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenScriptCase, IsRefusedWithItsPlace) {
    try {
        parseKeyScript(GetParam().script);
        // Reached only if nothing was thrown; an exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "accepted " << GetParam().script;
    } catch (const KeyScriptError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenScriptCase,
    ::testing::Values(Broken{"abc\nabc {Foo}", "key script: unknown key name {Foo} at line 2, column 5"},
                      Broken{"{Enter}{Bar}", "key script: unknown key name {Bar} at line 1, column 8"},
                      Broken{"x\r\n\r\n{}", "key script: unknown key name {} at line 3, column 1"},
                      Broken{"ab{Enter", "key script: unclosed brace at line 1, column 3"},
                      Broken{"{Enter\n}", "key script: unclosed brace at line 1, column 1"},
                      Broken{"{chr 256}", "key script: bad code in {chr 256} (0 to 255) at line 1, column 1"},
                      Broken{"{scan x}", "key script: bad code in {scan x} (0 to 255) at line 1, column 1"},
                      Broken{"{png }", "key script: missing file name in {png } at line 1, column 1"},
                      Broken{"{zoom 3}", "key script: bad zoom in {zoom 3} (1, 2, 4 or 8) at line 1, column 1"},
                      Broken{"{zoom 16}", "key script: bad zoom in {zoom 16} (1, 2, 4 or 8) at line 1, column 1"},
                      Broken{"{grid maybe}", "key script: bad grid in {grid maybe} (on or off) at line 1, column 1"},
                      Broken{"{view }", "key script: missing file name in {view } at line 1, column 1"},
                      // A brace is looked at no further than the longest braces reach, whatever follows.
                      Broken{"x\n ab{png " + std::string(kLongestBraces - 3, 'a') + "}",
                             "key script: no closing brace within 8192 bytes at line 2, column 4"},
                      Broken{"{" + std::string(100000, 'a') + "}",
                             "key script: no closing brace within 8192 bytes at line 1, column 1"},
                      Broken{"{png " + std::string(kLongestBraces, 'a') + "\n}",
                             "key script: no closing brace within 8192 bytes at line 1, column 1"},
                      Broken{"{png " + std::string(100, 'a') + "\n}" + std::string(100000, 'a'),
                             "key script: unclosed brace at line 1, column 1"},
                      // Bytes that are not printable are shown, so that the place stays in the message.
                      Broken{std::string("ab{Ent\0er\x01\xE9}", 12),
                             "key script: unknown key name {Ent\\x00er\\x01\\xE9} at line 1, column 3"}));

}  // namespace
}  // namespace veldris::host
