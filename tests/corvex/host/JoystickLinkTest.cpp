/*
 * Checks that gamepad events pass through JoystickLink to Input exactly once, however often Input
 * is reset and enabled. The link stays in place across the reloads, and the fake host records what
 * Input reports. One device is connected before the link is made and one after, since they become
 * known in different ways.
 */
#include <gtest/gtest.h>

#include "com/corvex/host/JoystickLink.h"
#include "corvex/InputFakes.h"

namespace joystick_link_test {
namespace {

using namespace input_fakes;
// Named here: a unit batched with the behaviour tests also sees theirs.
using input_fakes::TraceCapture;
using com::corvex::host::JoystickLink;

// The link is not owned and must be set before joysticks() is called, as the pointer is used
// unchecked.
class LinkedHost : public FakeInputHost {
public:
    JoystickLink* link = nullptr;
    std::vector<platform::JoystickPtr> joysticks() const override { return link->joysticks(); }
};

TEST(JoystickLink, DeviceEventsReachInputOnceAcrossReloads) {
    TraceCapture trace;
    utils::motion::TweenManager::resetStatics();
    platform::Joysticks pads;
    auto early = pads.connect(0, "early", 2, 4, 1);
    JoystickLink link(pads);
    auto host = std::make_shared<LinkedHost>();
    host->link = &link;
    Input::resetStatics();
    Input::setHost(host);
    for (int reload = 0; reload < 3; ++reload) {
        Input::resetStatics();
        Input::enable();
        Input::define("fire", {});
        Input::mapJoystickButton("0, 1", "fire");
        // Discards whatever the setup recorded, so the next take holds only the button press. A
        // listener added twice would show as a second entry.
        host->take();
        pads.button(0, 1, true);
        EXPECT_EQ(host->take(), std::vector<std::string>{"padDown 0, 1"}) << "reload " << reload;
        EXPECT_TRUE(Input::check("fire"));
        pads.button(0, 1, false);
        EXPECT_EQ(host->take(), std::vector<std::string>{"padUp 0, 1"});
    }
    EXPECT_TRUE(trace.contains("Connected Joystick: early"));
    auto late = pads.connect(4, "late", 2, 4, 1);
    EXPECT_EQ(Input::_joyAxisState[4].size(), 2u);
    pads.axis(4, 1, -0.9);
    pads.hat(4, 0, platform::HatPosition{false, false, false, true});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padDown 4, -axis 1", "padDown 4, down hat"}));
    // Still a single listener after three reloads.
    EXPECT_EQ(late->onAxisMove.size(), 1u);
    pads.disconnect(4);
    EXPECT_TRUE(trace.contains("Disconnected Joystick: late"));
    EXPECT_EQ(Input::_joyAxisState.count(4), 1u) << "a disconnection leaves the device's state";
    Input::resetStatics();
    Input::setHost(nullptr);
    utils::motion::TweenManager::resetStatics();
}

}  // namespace
}  // namespace joystick_link_test
