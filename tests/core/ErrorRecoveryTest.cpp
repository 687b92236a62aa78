/*
 * Feeds error numbers to the recovery code and reads the outcome from the flag, the video memory,
 * the rescue files or the exception. File errors set the flag to 5, the numbers 5 and 54 leave it
 * alone, printer errors wait for a key, and 61 and 70 rescue the pages and end the run with
 * ProgramEnd. The marker is on the screen when a test begins, so a printer test takes it off first
 * and recovery puts it back. Keys must be queued before the call, because a wait with no key left
 * also throws ProgramEnd.
 */
#include "core/ErrorRecovery.h"
#include "core/StatusRow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "draw/Pen.h"
#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ScreenRows.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

class ErrorRecoveryTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the machine and outlives it; state must come last, as
    // it refers into the machine.
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
};

TEST_F(ErrorRecoveryTest, FileErrorsSetTheFlagAndShowNothing) {
    for (int number : {53, 52, 64}) {
        // Cleared for each number, or the 5 left by the round before would let the next one pass.
        state.errorFlag = 0;
        const auto before = machine.screen().dumpVideoMemory();
        core::errorRecovery(state, number);
        EXPECT_EQ(state.errorFlag, 5) << number;
        EXPECT_EQ(machine.screen().dumpVideoMemory(), before) << number;
    }
}

TEST_F(ErrorRecoveryTest, IllegalCallsAndBadModesArePassedOverSilently) {
    for (int number : {5, 54}) {
        // A start value other than 0 tells a flag left alone from one that was cleared.
        state.errorFlag = 2;
        core::errorRecovery(state, number);
        EXPECT_EQ(state.errorFlag, 2) << number;
    }
}

TEST_F(ErrorRecoveryTest, PrinterErrorsAskForAKeyAndPutTheMarkerBack) {
    // The flag tells the caller what the user chose: 1 after Escape, 2 after another key,
    // whichever printer error it was.
    struct Case {
        int number;
        std::string key;
        int flag;
    };
    for (const Case& c :
         {Case{57, "\x1b", 1}, Case{24, "x", 2}, Case{25, "\x1b", 1}, Case{27, " ", 2}, Case{68, "\r", 2}}) {
        // Taken while the marker still shows. Recovery must end in this same state, which also
        // lets the next round start from it.
        const auto withMarker = machine.screen().dumpVideoMemory();
        // The print job took the marker away before it failed.
        core::toggleMarker(state);
        machine.type({c.key});
        core::errorRecovery(state, c.number);
        EXPECT_EQ(state.errorFlag, c.flag) << c.number;
        EXPECT_EQ(machine.screen().dumpVideoMemory(), withMarker) << "status row cleared, marker back";
    }
}

TEST_F(ErrorRecoveryTest, ThePrinterMessageIsTheOneTheUserReads) {
    core::toggleMarker(state);
    EXPECT_THROW(core::errorRecovery(state, 57), platform::ProgramEnd) << "no key left: the run ends at the wait";
    std::string row;
    // The message has 56 characters, so 22 blanks fill the row up to column 78.
    for (int column = 1; column <= 78; ++column) row += static_cast<char>(machine.screen().charAt(1, column));
    EXPECT_EQ(row, "Printer is off line. Strike any key to continue program." + std::string(22, ' '));
}

// The cause goes on the line under the message, over the top of the picture while the message
// waits; the picture is whole again once a key is struck.
TEST_F(ErrorRecoveryTest, ThePrinterMessageShowsTheCauseOnTheNextLine) {
    for (const char* cause : {"disk full", "permission denied", "no such folder"}) {
        // A new machine for each cause, since the run ends at the wait and leaves its message on
        // the screen.
        TestMachine waiting;
        waiting.screen().fillBox(0, 8, 623, 20, 1);  // a picture reaching into text row 2
        core::toggleMarker(waiting.state());         // the print job took the marker away
        EXPECT_THROW(core::errorRecovery(waiting.state(), 57, cause), platform::ProgramEnd)
            << "no key: the run ends at the wait";
        EXPECT_EQ(rowText(waiting.screen(), 1), "Printer is off line. Strike any key to continue program.");
        EXPECT_EQ(rowText(waiting.screen(), 2), cause);
    }
    // Pixels 0 to 623 are 78 columns of 8, and rows 8 to 20 cover the whole of text row 2, so a
    // cause that is not taken away again would show in the dump.
    machine.screen().fillBox(0, 8, 623, 20, 1);
    const auto before = machine.screen().dumpVideoMemory();
    core::toggleMarker(state);
    machine.type({"x"});
    core::errorRecovery(state, 68, "nobody reads it");
    EXPECT_EQ(machine.screen().dumpVideoMemory(), before) << "the row under the message is the picture's again";
}

TEST_F(ErrorRecoveryTest, OtherErrorsShowTheNumberWriteRescueFilesAndEnd) {
    machine.screen().fillBox(10, 20, 30, 40, 1);
    // Index 1 is page 2, while page 1 is what the screen holds; index 2 stays empty, so page 3
    // gets no file.
    state.pageStore[1] = machine.screen().getBlock(0, 8, 639, 199);
    // The error number is printed at the cursor, so this fixes where it is looked for below.
    machine.screen().locate(5, 1);
    try {
        core::errorRecovery(state, 61);
        FAIL() << "the program goes on";
    } catch (const platform::ProgramEnd& end) {
        EXPECT_NE(end.status, 0);
    }
    std::string shown;
    for (int column = 1; column <= 4; ++column) shown += static_cast<char>(machine.screen().charAt(5, column));
    EXPECT_EQ(shown, " 61 ");
    for (const char* name : {"RESCUE1.PIK", "RESCUE2.PIK"}) {
        // Must stop the test here: file_size throws when the file is missing.
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_EQ(std::filesystem::file_size(name), static_cast<std::uintmax_t>(formats::kPictureFileBytes));
    }
    EXPECT_FALSE(std::filesystem::exists("RESCUE3.PIK")) << "an empty page has nothing to rescue";
    // Page 2 was kept in the page store: its picture holds the box.
    std::ifstream in("RESCUE2.PIK", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Even rows come first, 80 bytes each, starting at offset 7, so row 20 begins at 7 + 10 * 80 =
    // 807. The byte after that holds x 8 to 15; the box starts at x 10, which lights the low six
    // bits, 0x3F.
    const int row20 = 7 + (20 / 2) * 80;  // even row 20
    EXPECT_EQ(static_cast<unsigned char>(bytes[static_cast<std::size_t>(row20 + 1)]) & 0x3F, 0x3F);
}

TEST_F(ErrorRecoveryTest, RescueFilesNeverReplaceOldOnes) {
    { std::ofstream("RESCUE1.PIK") << "keep me"; }
    machine.screen().fillBox(10, 20, 30, 40, 1);
    state.pageStore[2] = machine.screen().getBlock(0, 8, 639, 199);
    EXPECT_THROW(core::errorRecovery(state, 70), platform::ProgramEnd);
    std::ifstream in("RESCUE1.PIK");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
    // Page 3 gets the added 1 too, although no RESCUE3.PIK was in the way: one name already taken
    // moves the other page's file on as well.
    for (const char* name : {"RESCUE11.PIK", "RESCUE31.PIK"}) EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_FALSE(std::filesystem::exists("RESCUE21.PIK")) << "page 2 is empty";
}

TEST_F(ErrorRecoveryTest, AMainStepGoesOnAfterAHandledFailure) {
    int reached = 0;
    // Error 53 is handled inside the step, which answers false instead of letting the exception
    // out. The count rises in the second step alone, and the flag is still 5 after that step
    // succeeds.
    EXPECT_FALSE(core::runMainStep(state, [&] {
        throw platform::DeviceError(53);
        ++reached;
    }));
    EXPECT_TRUE(core::runMainStep(state, [&] { ++reached; }));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(state.errorFlag, 5);
}

}  // namespace
}  // namespace veldris::testing
