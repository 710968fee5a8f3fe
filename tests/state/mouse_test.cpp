#include <gtest/gtest.h>

#include "state/mouse.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

TEST(PollMouseTest, RightPressWinsOverLeftAndBothAreCleared) {
    HeadlessHost host;
    host.click(MouseButton::left, 10, 20);
    host.click(MouseButton::right, 30, 40);
    InputEvent e;
    pollMouse(host, e);
    EXPECT_EQ(e.kind, kRightButton);
    EXPECT_EQ(e.x, 30);  // the pointer where it is now
    EXPECT_EQ(e.y, 40);
    InputEvent again;
    pollMouse(host, again);
    EXPECT_EQ(again.kind, kNoInput);  // the left press was read with the right one
}

TEST(PollMouseTest, DriverXIsHalvedAndMiddleIsIgnored) {
    HeadlessHost host;
    host.click(MouseButton::left, 319, 199);  // driver x 638
    InputEvent e;
    pollMouse(host, e);
    EXPECT_EQ(e.kind, kLeftButton);
    EXPECT_EQ(e.x, 319);
    EXPECT_EQ(e.y, 199);

    // Driver step 639, the far right edge, is still pixel 319.
    struct OddStep : HeadlessHost {
        MousePosition position() override { return {639, 5}; }
    } odd;
    odd.click(MouseButton::left, 0, 0);
    InputEvent edge;
    pollMouse(odd, edge);
    EXPECT_EQ(edge.x, 319);

    host.click(MouseButton::middle, 5, 5);
    InputEvent middle{kOrdinaryKey, 8, 9, 10};
    pollMouse(host, middle);
    EXPECT_EQ(middle.kind, kOrdinaryKey);  // left as it was
    EXPECT_EQ(host.takePresses(MouseButton::middle), 0);
}

TEST(DetectMouseTest, PresenceFromTheReset) {
    HeadlessHost host;
    EXPECT_EQ(detectMouse(host), 2);
    host.setMousePresent(true);
    EXPECT_EQ(detectMouse(host), 1);
}

}  // namespace
}  // namespace tolimbo
