// The macro editor and the macros it stores, through the whole program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "macros/MacroEditor.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

// The colon stands at place 65, counted from 0, and a blank follows it; the test of refused
// answers relies on this.
const std::string kPrompt = "Choose Macro Key (A to Z) or strike [ENTER] without a key to exit: ";

// The page number is part of the fixed text, so this fits only runs that stay on page 1. With the
// label Move the line is 65 characters long.
std::string statusLine(const std::string& label) {
    return "    [Esc]: Menu System     [H]: Help Screen      Page:  1    " + label;
}

TEST(RecordForLetter, GivesEachLetterTheRecordOfItsAltKeyAndNoneRecord27) {
    std::set<int> records;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int record = macros::recordForLetter(letter);
        EXPECT_EQ(record, macros::recordForLetter(static_cast<char>(letter - 'A' + 'a'))) << letter;
        records.insert(record);
    }
    // 26 different numbers with 1 as the lowest and 26 as the highest leave no gap, so each record
    // from 1 to 26 belongs to exactly one letter.
    EXPECT_EQ(records.size(), 26u);
    EXPECT_EQ(*records.begin(), 1);
    EXPECT_EQ(*records.rbegin(), 26);
    EXPECT_EQ(macros::recordForLetter('Q'), 1);
    EXPECT_EQ(macros::recordForLetter('A'), 11);
    EXPECT_EQ(macros::recordForLetter('M'), 26);
    // 0 stands for no record. The bracket is the character right after Z, so it tests the upper
    // end of the range.
    for (char other : {'1', '[', ' ', '\0'}) EXPECT_EQ(macros::recordForLetter(other), 0) << other;
}

TEST(MacroLine, EnterAndTabAreShownAsPointersAndStoredAsThemselves) {
    // Five characters and 70 zeros make the 75 of a full record.
    const std::string stored = std::string("a\rb\tc") + std::string(70, '\0');
    const std::string shown = macros::shownMacroLine(stored);
    // The literal is split because a hex escape takes in every hex digit that follows it: written
    // in one piece, the b and the c would become part of the numbers.
    EXPECT_EQ(shown.substr(0, 5),
              "a\x11"
              "b\x10"
              "c");
    EXPECT_EQ(macros::storedMacroLine(shown), stored);
}

class MacroEditorTest : public ProgramTest {
protected:
    // Record `record` of VELDRIS.MAC as the file holds it.
    std::string record(int record) {
        const auto bytes = readFile("VELDRIS.MAC");
        // Records count from 1 and take 75 bytes each, so record 2 covers bytes 75 to 149.
        const std::size_t start = static_cast<std::size_t>(75 * (record - 1));
        // A file that ends inside the record gives a marker text, which keeps the iterators below
        // within the vector and makes the comparison fail legibly.
        if (bytes.size() < start + 75) return "<short file>";
        return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(start + 75));
    }
    // Builds a file that ends with the given record and has zeros in all the places before it and
    // after the keys. The keys may be 75 characters at most, since the record is the last thing in
    // the vector and a longer text would be copied past its end.
    void writeMacro(int record, const std::string& keys) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(75 * record), 0);
        std::copy(keys.begin(), keys.end(), bytes.begin() + 75 * (record - 1));
        writeFile("VELDRIS.MAC", bytes);
    }
    // The folder and the pattern file usable by the unprivileged user the run is made as.
    void openToEveryone() {
        // The file has to exist before its permissions are set, because
        // std::filesystem::permissions throws for a missing path.
        writeFile("VELDRIS.PAT", std::string());
        std::filesystem::permissions(folder(), std::filesystem::perms::all);
        std::filesystem::permissions(folder() / "VELDRIS.PAT", std::filesystem::perms::all);
    }
    static std::string zeros(std::size_t n) { return std::string(n, '\0'); }
};

// Each case types into an empty line of record 1 and compares all 75 bytes, so what an editing key
// does to the far end of the line counts too.
TEST_F(MacroEditorTest, EditingStoresTheLineInTheRecordOfTheLetter) {
    struct Case {
        const char* keys;  // after the letter's Enter, before Escape
        std::string stored;
    };
    // Typing replaces what is under the cursor: abc, Home, x gives xbc. Deleting pulls the rest to
    // the left and puts a blank, not a zero, in place 75: abc and Backspace give ab, 72 zeros and
    // a blank. Backspace at the start does nothing and adds no blank. Places the cursor passes
    // over stay zero, so a, Right twice and b leave two zeros between the letters.
    const Case cases[] = {
        {"abc", "abc" + zeros(72)},
        {"AbC", "AbC" + zeros(72)},
        {"a{Enter}b{Tab}", "a\rb\t" + zeros(71)},
        {"{Backspace}a", "a" + zeros(74)},
        {"abc{Backspace}", "ab" + zeros(72) + " "},
        {"abc{Left}{Backspace}", "ac" + zeros(72) + " "},
        {"abc{Home}{Del}", "bc" + zeros(72) + " "},
        {"abc{Home}x", "xbc" + zeros(72)},
        {"{End}z", zeros(74) + "z"},
        {"{End}{Del}", zeros(74) + " "},
        {"a{Right}{Right}b", "a" + zeros(2) + "b" + zeros(71)},
        {"{Left}a", "a" + zeros(74)},
        {"a{F1}b", "a" + zeros(1) + "b" + zeros(72)},
        {"{chr 21}", "\x15" + zeros(74)},
    };
    for (const Case& c : cases) {
        // Without this a case would start from the line the last one stored, and its leftover
        // letters would spoil the comparison.
        std::filesystem::remove(folder() / "VELDRIS.MAC");
        // The bracket opens the editor, q and Enter choose record 1, and Escape stores the line.
        run(std::string("[q{Enter}") + c.keys + "{Esc}");
        EXPECT_EQ(record(1), c.stored) << c.keys;
    }
}

TEST_F(MacroEditorTest, BothKeysOpenItAndEachLetterHasItsRecord) {
    run("]w{Enter}x{Esc}");
    run("[M{Enter}y{Esc}");
    run("[a{Enter}z{Esc}");
    EXPECT_EQ(record(2), "x" + zeros(74));
    EXPECT_EQ(record(26), "y" + zeros(74));
    EXPECT_EQ(record(11), "z" + zeros(74));
    // The file reaches to the highest record written, 26 * 75 = 1950 bytes, and storing record 11
    // after record 26 does not shorten it.
    EXPECT_EQ(readFile("VELDRIS.MAC").size(), 26u * 75u) << "record 27 is never written";
}

TEST_F(MacroEditorTest, TheRecordIsWrittenEvenUnchanged) {
    run("[e{Enter}{Esc}");
    // E has record 3, so leaving an untouched line makes a file of 225 zeros, with records 1 and 2
    // filled in before it.
    EXPECT_EQ(readFile("VELDRIS.MAC"), std::vector<std::uint8_t>(3 * 75, 0));
    writeMacro(1, "keep");
    std::vector<std::uint8_t> longer = readFile("VELDRIS.MAC");
    // 300 bytes are four records. The x bytes in records 2 to 4 would show a write that cut the
    // file or cleared what lies behind record 1.
    longer.resize(300, 'x');
    writeFile("VELDRIS.MAC", longer);
    run("[q{Enter}{Esc}");
    EXPECT_EQ(readFile("VELDRIS.MAC"), longer) << "the record written back as it was, the rest kept";
}

TEST_F(MacroEditorTest, SeventyFiveCharactersFillTheLineAndTheNextBeeps) {
    const std::string line(75, 'u');
    const auto result = run("[q{Enter}" + line + "v{Esc}");
    EXPECT_EQ(record(1), line);
    // The v is character 76: it leaves the line as it was and sounds one tone.
    ASSERT_EQ(result.tones.size(), 1u);
    EXPECT_DOUBLE_EQ(result.tones[0].frequency, 999);
    EXPECT_DOUBLE_EQ(result.tones[0].ticks, 1);
    // After 74 characters the v takes the last place, so the full line alone makes no sound.
    const auto shorter = run("[q{Enter}" + std::string(74, 'u') + "v{Esc}");
    EXPECT_TRUE(shorter.tones.empty());
}

TEST_F(MacroEditorTest, TheScreenShowsTheLineOverTheKeyChart) {
    const auto result = run("[r{Enter}");
    EXPECT_EQ(rowText(result.screen, 3), "               Type in the macro for Alt - R on the line below:");
    EXPECT_EQ(rowText(result.screen, 5), "") << "the zeros of a new record show as blanks over the underscores";
    EXPECT_EQ(rowText(result.screen, 7), "               \x11 = Return     \x10 = Tab     [Alt]-21 (\x15) = Escape");
    EXPECT_EQ(rowText(result.screen, 9), "               Use numbers 1 2 3 4 6 7 8 9 for cursor movement.");
    EXPECT_EQ(rowText(result.screen, 10), "               See the numeric keypad for cursor key directions.");
    EXPECT_EQ(rowText(result.screen, 14).substr(0, 12), " \xBA A  Clipbo");
    EXPECT_EQ(rowText(result.screen, 23).substr(0, 12), " \xBA ?  Pause ");
    EXPECT_EQ(result.screen.charAt(13, 2), 0xC9);
    EXPECT_EQ(result.screen.charAt(24, 79), 0xBC);
    // The title starts after 15 blanks, so column 16 holds its first letter.
    EXPECT_EQ(result.screen.cell(3, 16).fg, 0);
    EXPECT_EQ(result.screen.cell(3, 16).bg, 7);
    EXPECT_EQ(result.screen.cursor().row, 5);
    EXPECT_EQ(result.screen.cursor().column, 3);
}

TEST_F(MacroEditorTest, EnterAndTabShowAsPointersAndComeBackSo) {
    const auto typing = run("[q{Enter}a{Enter}b{Tab}");
    EXPECT_EQ(rowText(typing.screen, 5),
              "  a\x11"
              "b\x10");
    // The line starts in column 3, and four characters have been typed: 3 + 4 = 7. Enter and Tab
    // each take one place.
    EXPECT_EQ(typing.screen.cursor().column, 7);
    run("[q{Enter}a{Enter}b{Tab}{Esc}");
    // This run knows the line only from the file, so the pointers were stored as Enter and Tab and
    // turned back for display.
    const auto again = run("[q{Enter}");
    EXPECT_EQ(rowText(again.screen, 5),
              "  a\x11"
              "b\x10");
}

TEST_F(MacroEditorTest, TheAnswerDecidesWhetherAnythingIsEdited) {
    const auto asking = run("[ab");
    EXPECT_EQ(rowText(asking.screen, 1), kPrompt + "ab");
    // Only an answer of exactly one letter opens the editor; these are empty, too long, or a
    // single character that is no letter.
    for (const char* answer : {"", "ab", "1", "[", " "}) {
        const auto result = run(std::string("[") + answer + "{Enter}");
        // The status line is written over the prompt; what stood behind its end stays.
        const std::string row = rowText(result.screen, 1);
        // The status line covers places 0 to 64, so the prompt shows again from its colon on. For
        // the answer ab the rest reads colon, blank, ab; for an empty or blank answer only the
        // colon is left, as the row text has no trailing blanks.
        EXPECT_EQ(row.substr(0, 65), statusLine("Move")) << "'" << answer << "'";
        EXPECT_EQ(row.substr(65), std::string(":") + (std::string(answer).find_first_not_of(' ') == std::string::npos
                                                          ? ""
                                                          : std::string(" ") + answer))
            << "'" << answer << "': the rest of the prompt stays";
        EXPECT_FALSE(fileExists("VELDRIS.MAC")) << answer;
    }
}

TEST_F(MacroEditorTest, ThePictureComesBackWithTheMarker) {
    const auto drawn = run("d666");
    const auto edited = run("d666[q{Enter}abc{Esc}");
    EXPECT_EQ(edited.screen.videoMemory(), drawn.screen.videoMemory());
    EXPECT_EQ(rowText(edited.screen, 1), statusLine("Draw"));
}

TEST_F(MacroEditorTest, ARescueDuringTheEditorKeepsThePicture) {
    const auto drawn = drawnPicture("d666");
    // The program is closed while the editor covers the screen, so the rescue file must hold the
    // picture and not the text shown at that moment.
    const auto result = run("d666[q{Enter}ab{close}{close}");
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawn);
}

TEST_F(MacroEditorTest, AStoredMacroPlaysOnItsAltKey) {
    const auto drawn = run("d666");
    run("[r{Enter}d666{Esc}");
    // A separate run, which can take the macro only from the file the run before it left. Playing
    // it must give the same screen as typing d666.
    const auto played = run("{Alt+R}");
    EXPECT_EQ(played.screen.videoMemory(), drawn.screen.videoMemory());
    EXPECT_EQ(rowText(played.screen, 1), statusLine("Draw"));
}

TEST_F(MacroEditorTest, AFullLinePlaysAllItsCharactersAndABlankLeftByDelete) {
    // 74 blanks after the d, then Del at the start: the line shifts and a blank fills place 75.
    run("[q{Enter}6d" + std::string(73, ' ') + "{Home}{Del}{Esc}");
    // The 6, the d and 73 blanks fill the line. Del takes away the 6, the rest moves up one place,
    // and the new blank at the end makes 74.
    EXPECT_EQ(record(1), "d" + std::string(74, ' '));
    const auto result = run("{Alt+Q}6&");
    EXPECT_EQ(rowText(result.screen, 1), statusLine("Draw"));
    // Columns 321 to 332 are 12 pixels with both ends counted, so a count of 12 means that the
    // stretch has no gap.
    EXPECT_EQ(litPixels(result.screen, 321, 99, 332, 99), 12) << "the macro ended and the 6 drew";
}

TEST_F(MacroEditorTest, TheEditorIsNotFedByAPlayingMacroAndStopsIt) {
    writeMacro(4, "[");
    writeMacro(4, std::string("[") + "d6");
    // The macro opens the editor; the letter and the line come from the keyboard.
    run("{Alt+R}w{Enter}k{Esc}");
    // The macro still held d and 6 when the editor opened. The k in record 2 shows that neither
    // was taken as the answer or as text for the line.
    EXPECT_EQ(record(2), "k" + zeros(74));
    const auto after = run("{Alt+R}w{Enter}{Esc}");
    EXPECT_EQ(rowText(after.screen, 1), statusLine("Move")) << "the rest of the macro was not played";
}

TEST_F(MacroEditorTest, AnAltKeyTypedWhileAMacroPlaysIsIgnored) {
    std::vector<std::uint8_t> bytes(4 * 75, 0);
    bytes[0] = 'e';  // Alt+Q
    const std::string r = "?d6";
    std::copy(r.begin(), r.end(), bytes.begin() + 3 * 75);  // Alt+R: a pause answered at the keyboard
    writeFile("VELDRIS.MAC", bytes);
    // The question mark makes the macro wait for a key, and Alt+Q is that key. Had it started its
    // own macro, the e in record 1 would have put Erase in the status line.
    const auto result = run("{Alt+R}{Alt+Q}&");
    EXPECT_EQ(rowText(result.screen, 1), statusLine("Draw")) << "Alt+Q answered the pause and started nothing";
    EXPECT_EQ(litPixels(result.screen, 321, 99, 332, 99), 12);
}

TEST_F(MacroEditorTest, OtherKeysReadRecord27) {
    std::vector<std::uint8_t> bytes(27 * 75, 0);
    // Record 27 starts at byte 26 * 75 = 1950. No letter leads to it in the editor, so the test
    // writes the file itself.
    bytes[26 * 75] = 'e';
    writeFile("VELDRIS.MAC", bytes);
    for (const char* key : {"{Alt+F1}", "5", "{F10}"}) {
        const auto result = run(std::string(key));
        EXPECT_EQ(rowText(result.screen, 1), statusLine("Erase")) << key;
    }
}

TEST_F(MacroEditorTest, AMacroReadsFromAReadOnlyFileInAReadOnlyFolder) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    openToEveryone();
    // A short file: record 2 has its first three bytes only.
    std::vector<std::uint8_t> bytes(78, 0);
    // Record 2 starts at byte 75 and the file ends after byte 77, so the macro must play its three
    // keys and treat the missing 72 bytes as its end.
    bytes[75] = 'd';
    bytes[76] = '6';
    bytes[77] = '6';
    writeFile("VELDRIS.MAC", bytes);
    ::chmod((folder() / "VELDRIS.MAC").c_str(), 0444);
    ::chmod(folder().c_str(), 0555);
    // The folder gets its write permission back right after this run, before the first ASSERT: one
    // that fails leaves the test at once, and files cannot be removed from a folder without that
    // permission.
    const auto result = runUnprivileged(optionsFor("{Alt+W}"), folder());
    ::chmod(folder().c_str(), 0755);
    ASSERT_FALSE(result.screenRows.empty());
    EXPECT_EQ(result.screenRows[0], statusLine("Draw"));
    EXPECT_EQ(readFile("VELDRIS.MAC"), bytes) << "the file is as it was";
}

TEST_F(MacroEditorTest, AMacroFileThatCannotBeReadIsAnEmptyMacro) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    writeMacro(2, "d6");
    ::chmod((folder() / "VELDRIS.MAC").c_str(), 0);
    // Opens the folder and the pattern file only, so the macro file keeps the mode 0 it was just
    // given.
    openToEveryone();
    const auto result = runUnprivileged(optionsFor("{Alt+W}m"), folder());
    ASSERT_FALSE(result.screenRows.empty());
    EXPECT_EQ(result.exitStatus, 0) << "the program goes on";
    EXPECT_EQ(result.screenRows[0], statusLine("Move"));
}

TEST_F(MacroEditorTest, AFolderInPlaceOfTheFileIsAnEmptyMacro) {
    std::filesystem::create_directory(folder() / "VELDRIS.MAC");
    // Draw comes from the d typed after Alt+W, so the failed read neither ends the program nor
    // swallows the next key.
    const auto result = run("{Alt+W}d");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(rowText(result.screen, 1), statusLine("Draw"));
}

TEST_F(MacroEditorTest, AFailedWriteIsReportedAndThePictureStays) {
    const auto drawn = run("d666");
    // A folder under this name cannot be opened for writing by any user, so this failure needs no
    // unprivileged run.
    std::filesystem::create_directory(folder() / "VELDRIS.MAC");
    const auto message = run("d666[q{Enter}abc{Esc}");
    EXPECT_EQ(rowText(message.screen, 1), "Cannot write VELDRIS.MAC: a folder is in the way.  Strike a key...");
    // The blank at the end answers the message; the run before it stops while the message is still
    // waiting.
    const auto after = run("d666[q{Enter}abc{Esc} ");
    EXPECT_EQ(after.screen.videoMemory(), drawn.screen.videoMemory());
    EXPECT_EQ(rowText(after.screen, 1), statusLine("Draw"));
}

TEST_F(MacroEditorTest, AReadOnlyMacroFileIsReportedAsSuch) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    writeMacro(1, "old");
    openToEveryone();
    ::chmod((folder() / "VELDRIS.MAC").c_str(), 0444);
    const auto result = runUnprivileged(optionsFor("[q{Enter}new{Esc}"), folder());
    ASSERT_FALSE(result.screenRows.empty());
    // The cause is named in the message: here the permission, where a folder under the same name
    // gives another text.
    EXPECT_EQ(result.screenRows[0], "Cannot write VELDRIS.MAC: permission denied.  Strike a key...");
    // The failed write must not leave a cleared or half-written record behind.
    EXPECT_EQ(record(1), "old" + zeros(72));
}

}  // namespace
}  // namespace veldris::testing
