/*
 * Types whole key sequences into the program and judges each run by what it leaves on the screen:
 * the status text in row 1 and the lit pixels of the picture. Each call of run takes one key
 * string from start to end, so a test that needs a mode or a stroke first puts those keys at the
 * front. The macro tests write VELDRIS.MAC before they run, because the Alt keys take their keys
 * from that file.
 */
#include <gtest/gtest.h>

#include "program/Dispatcher.h"
#include "program/MainLoop.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

std::string statusLine(int page, const std::string& label) {
    return "    [Esc]: Menu System     [H]: Help Screen      Page:  " + std::to_string(page) + "    " + label;
}

class MainLoopTest : public ProgramTest {
protected:
    // A VELDRIS.MAC whose record `record` holds `keys`, zero-padded to 75 bytes.
    void writeMacro(int record, const std::string& keys) {
        // Records count from 1 and the file ends with the one written: record 4 fills bytes 225 to
        // 299 of 300. The keys must fit in 75 characters, since a longer string would be copied
        // past the end of the vector.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(75 * record), 0);
        std::copy(keys.begin(), keys.end(), bytes.begin() + 75 * (record - 1));
        writeFile("VELDRIS.MAC", bytes);
    }
};

TEST_F(MainLoopTest, ModeKeysChangeTheLabelAtOnceInEitherCase) {
    struct Case {
        const char* keys;
        const char* label;
    };
    // Move is the label at the start, so m alone would prove nothing; it is typed after d to make
    // the change visible.
    for (const Case& c : {Case{"d", "Draw"}, Case{"E", "Erase"}, Case{"dm", "Move"}, Case{"De", "Erase"}}) {
        const auto result = run(c.keys);
        EXPECT_EQ(rowText(result.screen, 1), statusLine(1, c.label)) << c.keys;
    }
}

// The whole row is compared, so a label written without clearing the old one would fail as
// "Drawe".
TEST_F(MainLoopTest, ALongerLabelIsOverwrittenWhole) {
    const auto result = run("ed");
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw"));
}

TEST_F(MainLoopTest, UnboundKeysOnlyRewriteTheStatusLine) {
    const auto stroke = run("d6");
    for (const char* keys : {"0", " ", "{Enter}", "{Tab}", "{Backspace}", ",", "*", "{chr 21}"}) {
        const auto result = run(std::string("d6") + keys);
        EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw")) << keys;
        EXPECT_EQ(result.screen.dumpVideoMemory(), stroke.screen.dumpVideoMemory()) << keys;
    }
}

TEST_F(MainLoopTest, ThePauseWaitsForAKeyThatIsNotACommand) {
    const auto paused = run("?");
    EXPECT_EQ(rowText(paused.screen, 1), "Strike a key to continue ...");
    // The d is spent on ending the pause, which leaves the starting label, Move, in place.
    const auto resumed = run("?d");
    EXPECT_EQ(rowText(resumed.screen, 1), statusLine(1, "Move"));
}

TEST_F(MainLoopTest, ThePauseIsAnsweredFromTheKeyboardNotFromAMacro) {
    writeMacro(4, "?d");
    // The typed x ends the pause and the macro's d then selects Draw. If the pause took the d
    // instead, x would be read as the quit command.
    const auto result = run("{Alt+R}x");
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw"));
}

// The dispatcher looks a key up, so a key claimed twice would run only one of its commands.
TEST_F(MainLoopTest, NoKeyIsClaimedByTwoEntriesOfTheDispatchTable) {
    for (int code = 0; code < 256; ++code) {
        int claims = 0;
        for (const auto& entry : program::dispatchTable())
            claims += entry.keys.find(static_cast<char>(code)) != std::string_view::npos ? 1 : 0;
        // No claim at all is allowed, since many codes are unbound.
        EXPECT_LE(claims, 1) << "key " << code;
    }
}

TEST_F(MainLoopTest, AnAltKeyPlaysItsMacroThroughTheKeyReader) {
    writeMacro(4, "d666");  // Alt+R
    const auto result = run("{Alt+R}&");
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw"));
    // Each 6 draws 12 pixels, so three of them light 321 to 356.
    EXPECT_EQ(litPixels(result.screen, 321, 99, 356, 99), 36);
}

TEST_F(MainLoopTest, KeysTypedDuringAMacroWaitUntilItEnds) {
    writeMacro(4, "d6");
    // The macro draws 321..332; the keys typed meanwhile then erase back from 331.
    const auto result = run("{Alt+R}e4&");
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Erase"));
    // Erasing 12 pixels back from 331 leaves only 332 lit, which holds only if the macro's stroke
    // was finished first.
    EXPECT_EQ(litPixels(result.screen, 321, 99, 332, 99), 1);
}

TEST_F(MainLoopTest, AFullRecordPlaysAllItsCharacters) {
    // One d, 73 unbound spaces and the 6 make exactly 75 characters, so no zero byte ends the
    // record.
    std::string keys = "d" + std::string(73, ' ') + "6";
    writeMacro(1, keys);  // Alt+Q
    const auto result = run("{Alt+Q}&");
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 12 + 9) << "the last character drew, then the pen left";
    EXPECT_EQ(litPixels(result.screen, 321, 99, 332, 99), 12);
}

TEST_F(MainLoopTest, AnUnusedKeyInsideAMacroStartsNoOtherMacro) {
    writeMacro(27, "e");
    std::vector<std::uint8_t> bytes(75 * 27, 0);
    const std::string first = "5d6";
    std::copy(first.begin(), first.end(), bytes.begin());
    const std::string unbound = "e";
    std::copy(unbound.begin(), unbound.end(), bytes.begin() + 75 * 26);
    writeFile("VELDRIS.MAC", bytes);
    const auto result = run("{Alt+Q}");
    // Had the 5 switched to record 27, its e would have left Erase here.
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw"));
    // Without a macro playing, "5" reads record 27.
    const auto five = run("5");
    EXPECT_EQ(rowText(five.screen, 1), statusLine(1, "Erase"));
}

TEST_F(MainLoopTest, AMissingMacroFileIsAnEmptyMacroAndIsNotCreated) {
    const auto result = run("{Alt+Z}d");
    EXPECT_FALSE(fileExists("VELDRIS.MAC")) << "playing a macro only ever reads the file";
    EXPECT_EQ(rowText(result.screen, 1), statusLine(1, "Draw"));
}

}  // namespace
}  // namespace veldris::testing
