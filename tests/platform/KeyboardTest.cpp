/*
 * Checks the order in which the keyboard hands out input and which readers get to see the mouse.
 * Pushed keys and events from the fake host meet in one stream: pollKey, waitKey and takeWaiting
 * look for keys and pass the mouse over, while pollInput returns both. The host's counters tell
 * whether a call idled. What a key reader discards matters later, since the rest of a stroke is
 * heard only if its press was.
 */
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/FakeHost.h"

namespace veldris::platform {
namespace {

using veldris::testing::FakeHost;

TEST(Keyboard, PollAsksTheHostFirstAndNeverBlocks) {
    FakeHost host;
    Keyboard keyboard(host);
    EXPECT_EQ(keyboard.pollKey(), "");
    EXPECT_EQ(host.pumps, 1);
    host.press(extendedKey(scan::F3));
    // The length is given because an extended key starts with a NUL, at which a plain literal
    // would end.
    EXPECT_EQ(keyboard.pollKey(), std::string("\0\x3d", 2));
    EXPECT_EQ(host.keyIdles, 0);
}

TEST(Keyboard, KeysComeOutInTheOrderTheyWereTyped) {
    FakeHost host;
    Keyboard keyboard(host);
    keyboard.push("a");
    keyboard.push(extendedKey(scan::Up));
    host.type("b");
    EXPECT_EQ(keyboard.pollKey(), "a");
    EXPECT_EQ(keyboard.pollKey(), extendedKey(scan::Up));
    EXPECT_EQ(keyboard.pollKey(), "b");
    EXPECT_FALSE(keyboard.hasInput());
}

TEST(Keyboard, AWaitCanBeCutShortButNotBeforeTheWaitingKeys) {
    FakeHost host;
    Keyboard keyboard(host);
    host.type("ab");
    bool stop = true;
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "a") << "a key already typed comes first";
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "b");
    // The stop condition held from the start, yet it takes effect only now that both keys are
    // gone, and without a single idle.
    EXPECT_EQ(keyboard.waitKey([&] { return stop; }), "");
    EXPECT_EQ(host.keyIdles, 0);
}

TEST(Keyboard, WaitKeyIdlesUntilAKeyArrives) {
    FakeHost host;
    host.idlesBeforeKeys = 3;
    host.type("x");
    Keyboard keyboard(host);
    EXPECT_EQ(keyboard.waitKey(), "x");
    EXPECT_EQ(host.keyIdles, 3);
    EXPECT_EQ(host.timeIdles, 0);
}

using Kind = MouseEvent::Kind;

MouseEvent mouse(Kind kind, int x = 100, int y = 50) { return {kind, x, y}; }

TEST(Keyboard, TheMouseReachesOnlyTheReadersThatAskForIt) {
    FakeHost host;
    // Everything is there at once, so a key reader meets the mouse events queued around the keys.
    host.arrival = FakeHost::Arrival::AllTypedAhead;
    Keyboard keyboard(host);
    host.press(mouse(Kind::Press));
    host.press(mouse(Kind::Drag, 110));
    host.type("a");
    host.press(mouse(Kind::Release, 110));
    host.press(mouse(Kind::RightPress));
    host.type("b");
    EXPECT_EQ(keyboard.pollKey(), "a") << "the mouse before the key is passed over";
    EXPECT_EQ(keyboard.pollKey(), "b");
    EXPECT_FALSE(keyboard.hasInput());

    host.press(mouse(Kind::Press));
    host.type("c");
    host.press(mouse(Kind::Drag, 120));
    const Input first = keyboard.pollInput();
    ASSERT_TRUE(first.mouse);
    EXPECT_EQ(*first.mouse, mouse(Kind::Press));
    EXPECT_EQ(keyboard.pollInput().key, "c");
    // This drag is delivered because pollInput returned its press; the key read in between does
    // not break the stroke.
    const Input drag = keyboard.pollInput();
    ASSERT_TRUE(drag.mouse);
    EXPECT_EQ(*drag.mouse, mouse(Kind::Drag, 120));
    EXPECT_TRUE(keyboard.pollInput().empty());
}

TEST(Keyboard, AStrokeWhosePressWentUnheardStaysUnheard) {
    FakeHost host;
    host.arrival = FakeHost::Arrival::AllTypedAhead;
    Keyboard keyboard(host);
    // The press reaches a reader of keys only; the drags after its key must not move the pen
    // from wherever it stands.
    host.press(mouse(Kind::Press));
    host.type("k");
    host.press(mouse(Kind::Drag, 130));
    host.press(mouse(Kind::RightPress));
    host.press(mouse(Kind::Drag, 140));
    host.press(mouse(Kind::Release, 140));
    // Only a new press ends the silence: the right press is delivered but does not revive the
    // stroke, so the drag to 140 and the release are dropped as well.
    host.press(mouse(Kind::Press, 200, 60));
    EXPECT_EQ(keyboard.pollKey(), "k");
    const Input right = keyboard.pollInput();
    ASSERT_TRUE(right.mouse) << "the drag is passed over";
    EXPECT_EQ(right.mouse->kind, Kind::RightPress) << "a right press belongs to no stroke";
    const Input next = keyboard.pollInput();
    ASSERT_TRUE(next.mouse);
    EXPECT_EQ(*next.mouse, mouse(Kind::Press, 200, 60)) << "the next stroke is heard whole";
}

TEST(Keyboard, AWaitForOneKeyPassesTheMouseOver) {
    FakeHost host;
    host.arrival = FakeHost::Arrival::AllTypedAhead;
    Keyboard keyboard(host);
    host.press(mouse(Kind::Press));
    host.type("x");
    host.press(mouse(Kind::Drag, 150));
    host.type("\x1b");
    // Escape is taken from behind x, which stays queued. The press ahead of x is gone, or the next
    // pollInput would return it instead of the key.
    EXPECT_TRUE(keyboard.takeWaiting("\x1b"));
    EXPECT_EQ(keyboard.pollInput().key, "x");
    EXPECT_FALSE(keyboard.hasInput());
}

}  // namespace
}  // namespace veldris::platform
