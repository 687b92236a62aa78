/*
 * Checks the text form of a list of tones, and that a recorded tone is kept and moves the virtual
 * clock on.
 */
#include "host/headless/ToneLog.h"

#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"

namespace veldris::host {
namespace {

TEST(ToneLog, OneLineOfFrequencyAndTicksPerTone) {
    EXPECT_EQ(toneLines({{999, 1}, {440, 0.5}, {37, 18}}), "999 1\n440 0.5\n37 18\n");
    EXPECT_EQ(toneLines({}), "");
}

TEST(RecordedTone, WritesTheToneDownAndLetsItsTimePass) {
    platform::VirtualClock clock(100.0);
    RecordedTone tone(clock);
    tone.playTone(999, 1);
    tone.playTone(500, 9.1);
    ASSERT_EQ(tone.tones().size(), 2u);
    EXPECT_EQ(tone.tones()[1].frequency, 500);
    EXPECT_EQ(tone.tones()[1].ticks, 9.1);
    // 1 + 9.1 = 10.1 ticks at 18.2 a second, about 0.555 seconds.
    EXPECT_NEAR(clock.secondsSinceMidnight(), 100.0 + 10.1 / 18.2, 1e-9);
}

}  // namespace
}  // namespace veldris::host
