/*
 * Checks that a clock moved by hand returns to 0 at 86400 seconds, that the time between two
 * readings is right across midnight, and that the real clock stays within one day.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace veldris::platform {
namespace {

TEST(VirtualClock, MovesOnlyWhenAdvancedAndWrapsAtMidnight) {
    VirtualClock clock(86399.0);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.0);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    clock.advance(2.0);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 1.5);
    // Both whole days must be dropped, not just one.
    clock.advance(86400.0 * 2);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 1.5);
}

TEST(SecondsBetween, CountsAcrossMidnight) {
    // An end below its start means midnight has passed: 86000 to 100 is 400 + 100 = 500.
    const struct {
        double from, to, seconds;
    } cases[] = {{10, 15, 5}, {5, 5, 0}, {86399, 1, 2}, {86000, 100, 500}, {0.25, 86399.75, 86399.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(secondsBetween(c.from, c.to), c.seconds) << c.from << " " << c.to;
}

TEST(RealClock, GivesSecondsOfTheCurrentDay) {
    const double now = RealClock().secondsSinceMidnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
}

}  // namespace
}  // namespace veldris::platform
