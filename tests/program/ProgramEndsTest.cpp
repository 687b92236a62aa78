// The ends the program does not choose: memory running out and the signals that ask it to stop
// both rescue the pages first.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <new>
#include <string>

#include "platform/Clock.h"
#include "platform/Machine.h"
#include "platform/Signals.h"
#include "platform/Tone.h"
#include "program/Program.h"
#include "tests/platform/Unprivileged.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {
namespace {

// Typed in full; whatever `atTheEnd` does then happens at the program's next look at the keys.
struct EndingRun {
    platform::VirtualClock clock{36000.0};
    // The host is built from the clock, so the clock has to be declared before it.
    FakeHost host = listHost(clock);
    platform::SilentTone tone;

    int run(const std::string& keys, const std::function<void()>& atTheEnd) {
        host.type(keys);
        // The callback keeps a pointer to this object, which must therefore stay in place while
        // the host can still pump. It waits for the last key to be taken, so the whole drawing has
        // been typed before the ending strikes.
        host.onPump = [this, atTheEnd] {
            if (host.keysLeft() == 0) atTheEnd();
        };
        platform::Machine machine(host, clock, tone, "LPT1.PRN");
        return program::runProgram(machine, {"\xff"});
    }
};

// A line break follows each row, so a search for a text between two breaks matches only a complete
// row, and a sentence is found only if it stands within one row.
std::string screenText(const platform::ScreenDevice& screen) {
    std::string text;
    for (int row = 1; row <= 25; ++row) text += rowText(screen, row) + "\n";
    return text;
}

using ProgramEndsTest = ProgramTest;

TEST_F(ProgramEndsTest, MemoryRunningOutRescuesThePagesAndEndsWithStatusOne) {
    // The same keys in an ordinary run give the bytes that the rescued file must match.
    const auto drawn = drawnPicture("d66662222");
    EndingRun ending;
    EXPECT_EQ(ending.run("d66662222", [] { throw std::bad_alloc(); }), 1);
    ASSERT_TRUE(fileExists("RESCUE1.PIK"));
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawn);
}

TEST_F(ProgramEndsTest, MemoryRunningOutShowsErrorSevenAndWhereThePagesWent) {
    EndingRun ending;
    ending.host.type("d6666");
    ending.host.onPump = [&] {
        if (ending.host.keysLeft() == 0) throw std::bad_alloc();
    };
    // The machine is built here and not through EndingRun::run, whose own machine is gone when it
    // returns; this test reads the screen after the program has ended.
    platform::Machine machine(ending.host, ending.clock, ending.tone, "LPT1.PRN");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(program::runProgram(machine, {"\xff"}), 1);
    const std::string told = ::testing::internal::GetCapturedStderr();
    const std::string shown = screenText(machine.screen);
    EXPECT_NE(shown.find("\n 7\n"), std::string::npos) << "the number as every fatal error shows it:\n" << shown;
    EXPECT_NE(shown.find("The pages were saved as " + (folder() / "RESCUE1.PIK").string() + "."), std::string::npos)
        << shown;
    EXPECT_NE(told.find("VELDRIS ran out of memory (error 7). The pages were saved as"), std::string::npos) << told;
}

// The handlers stay in the process and the signal stays recorded: each run is a child of its own.
TEST_F(ProgramEndsTest, EverySignalThatAsksTheProgramToStopRescuesThePages) {
    // Made in the parent, where no program signal handler has been installed.
    const auto drawn = drawnPicture("d66662222");
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        // Without this, a file left by the previous signal would let the next one pass with
        // nothing rescued.
        std::filesystem::remove(folder() / "RESCUE1.PIK");
        VELDRIS_EXPECT_IN_CHILD(false, [signal] {
            // The handlers must be in place before the raise, since the default action of these
            // signals would end the child with no rescue.
            platform::installProgramSignals();
            EndingRun ending;
            const int status = ending.run("d66662222", [signal] { ::raise(signal); });
            // The status tells the signals apart, and the text returned carries the failure out of
            // the child; an empty string means success.
            if (status != platform::kSignalStatusBase + signal)
                return "signal " + std::to_string(signal) + " ended with status " + std::to_string(status);
            return std::string();
        });
        ASSERT_TRUE(fileExists("RESCUE1.PIK")) << "signal " << signal;
        EXPECT_EQ(readFile("RESCUE1.PIK"), drawn) << "signal " << signal;
    }
}

}  // namespace
}  // namespace veldris::testing
