/*
 * Checks how keys reach the program from two sources, a playing macro held in the program state
 * and the keyboard, and how the menu bar turns them into a choice. A test fills macroBuffer or
 * queues keys through machine.type, then calls the code under test with the shared state. The
 * macro is read before the keyboard, and its end comes out as one empty string. The menu cases
 * build on the same fixture, so the menu bar draws on the machine's screen and takes its keys from
 * the same queue.
 */
#include "input/KeyReader.h"

#include <gtest/gtest.h>

#include "input/MenuBar.h"
#include "platform/Keyboard.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

using platform::extendedKey;
namespace scan = platform::scan;

class KeyReaderTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
};

TEST_F(KeyReaderTest, AFullMacroPlaysAllSeventyFiveCharactersThenEndsOnce) {
    std::string macro;
    // The alphabet repeats every 26 places, so place 26 is A again and place 74 is W. Neighbours
    // always differ, so a skipped or doubled character shows.
    for (int i = 0; i < 75; ++i) macro += static_cast<char>('A' + i % 26);
    state.macroBuffer = macro;
    // Queued before the macro is read, so the k would come out early if the reader turned to the
    // keyboard too soon.
    machine.type({"k"});
    for (int i = 0; i < 75; ++i) ASSERT_EQ(input::keyReader(state), std::string(1, macro[static_cast<std::size_t>(i)]));
    EXPECT_EQ(input::keyReader(state), "") << "the end of the macro";
    EXPECT_EQ(state.macroBuffer, "");
    EXPECT_EQ(state.macroPosition, 0);
    EXPECT_EQ(input::keyReader(state), "k") << "the keyboard, which waited meanwhile";
}

TEST_F(KeyReaderTest, AMacroEndsAtItsFirstZeroByte) {
    // The length 5 keeps the bytes after the zero; without it the string would stop at ab. With 70
    // more zeros it fills the 75 places of a record.
    state.macroBuffer = std::string("ab\0cd", 5) + std::string(70, '\0');
    EXPECT_EQ(input::keyReader(state), "a");
    EXPECT_EQ(input::keyReader(state), "b");
    EXPECT_EQ(input::keyReader(state), "");
    state.macroBuffer = std::string(75, '\0');
    EXPECT_EQ(input::keyReader(state), "") << "an empty record ends at once";
}

TEST_F(KeyReaderTest, KeyboardKeysComeOutUnchanged) {
    machine.type({"a", "A", extendedKey(scan::F3), "\x1b"});
    EXPECT_EQ(input::keyReader(state), "a");
    EXPECT_EQ(input::keyReader(state), "A");
    EXPECT_EQ(input::keyReader(state), extendedKey(scan::F3));
    EXPECT_EQ(input::keyReader(state), "\x1b");
}

TEST_F(KeyReaderTest, YesIsYOrF3) {
    for (const std::string& key : std::vector<std::string>{"Y", "y", extendedKey(scan::F3)})
        EXPECT_TRUE(input::isYes(key));
    // The last entry, yes, shows that the whole key is compared and not its first letter.
    for (const std::string& key : std::vector<std::string>{"n", "", " ", "\r", extendedKey(scan::F1), "yes"})
        EXPECT_FALSE(input::isYes(key));
}

struct MenuCase {
    const char* name;
    std::vector<std::string> keys;
    const char* letters;
    std::string choice;
};

class MenuBarChoice : public KeyReaderTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuBarChoice, GivesTheChosenLetter) {
    machine.type(GetParam().keys);
    EXPECT_EQ(
        input::menuBar(state, "  one        two        three      four       five       six   ", GetParam().letters),
        GetParam().choice);
    // Nothing may be left over: a menu that ended before the last key of the case would leave it
    // in the queue.
    EXPECT_EQ(machine.host().keysLeft(), 0u);
    EXPECT_EQ(litPixels(machine.screen(), 0, 0, 639, 7), 0) << "the status row is cleared";
}

// With the letters POLCFX the highlight starts on P, so Right twice and Enter give L, and Left
// wraps to X. After extended key 107, Enter still gives P, which shows that the highlight did not
// move.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBarChoice,
    ::testing::Values(
        MenuCase{"EscapeIsTheLastLetter", {"\x1b"}, "POLCFX", "X"},
        MenuCase{"EscapeInThePenWidthMenu", {"\x1b"}, "135", "5"}, MenuCase{"LowerCaseLetter", {"p"}, "POLCFX", "P"},
        MenuCase{"EnterOnTheThirdItem", {extendedKey(scan::Right), extendedKey(scan::Right), "\r"}, "POLCFX", "L"},
        MenuCase{"LeftWrapsToTheLast", {extendedKey(scan::Left), "\r"}, "POLCFX", "X"},
        MenuCase{"RightWrapsToTheFirst", {extendedKey(scan::Left), extendedKey(scan::Right), "\r"}, "POLCFX", "P"},
        MenuCase{"OtherKeysAreIgnored",
                 {extendedKey(scan::Up), extendedKey(scan::Down), extendedKey(scan::Home), extendedKey(scan::F1), "9",
                  "q", "c"},
                 "POLCFX",
                 "C"},
        MenuCase{"DigitsOfTheMenu", {"3"}, "135", "3"},
        MenuCase{"AltF4IsNoLeftArrow", {extendedKey(107), "\r"}, "POLCFX", "P"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyReaderTest, TheEndOfAMacroIsAChoiceOfNothing) {
    state.macroBuffer = "q" + std::string(74, '\0');
    EXPECT_EQ(input::menuBar(state, " x ", "POLCFX"), "") << "q is ignored, then the macro ends";
}

}  // namespace
}  // namespace veldris::testing
