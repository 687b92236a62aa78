// The window's frame slot: when a frame may go on the display, and how long a key wait sleeps.
#include "host/window/FrameSlot.h"

#include <gtest/gtest.h>

namespace veldris::host {
namespace {

TEST(FrameSlotTest, IsOpenUntilAFrameTakesItAndAgainAFrameLater) {
    FrameSlot slot;
    EXPECT_TRUE(slot.open(0));
    slot.take(100'000);
    struct Case {
        std::uint64_t atUs;
        bool open;
        std::uint64_t waitMs;
    };
    // Half a millisecond early counts: the waits sleep whole milliseconds.
    const Case cases[] = {{100'000, false, 16}, {101'900, false, 14}, {113'000, false, 3}, {114'100, false, 1},
                          {115'400, false, 1},  {115'500, true, 1},   {116'000, true, 1},  {900'000, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atUs);
        EXPECT_EQ(slot.open(c.atUs), c.open);
        EXPECT_EQ(slot.waitMs(c.atUs), c.waitMs);
    }
    slot.free();
    EXPECT_TRUE(slot.open(100'001)) << "freed for a message that must be seen";
}

}  // namespace
}  // namespace veldris::host
