/*
 * Drives the static Input class through stage events: tests feed key, mouse and wheel input into a
 * Stage, and a StageInputHost passes it on to Input. The fixture sets up one control and records
 * what reaches the any-key and swipe listeners. Control states and mouse flags are read straight
 * after an event, the mouse position and the swipe flags after Input::update(). Input is static,
 * so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "com/corvex/host/StageInputHost.h"
#include "corvex/InputFakes.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace stage_input_host_test {
namespace {

using namespace input_fakes;
using com::corvex::host::StageInputHost;

class StageInput : public ::testing::Test {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(480, 432);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    // Time in milliseconds as the host sees it. The host's clock lambda reads this member, so a
    // test moves time by changing it.
    double ms = 1000;
    std::shared_ptr<StageInputHost> host;
    std::vector<int> anyDown;
    int swipes = 0;
    TraceCapture quiet;

    StageInput() {
        // The filled rectangle makes the root as large as the 480 by 432 stage, so the points the
        // tests press all lie on it.
        root->graphics()->beginFill(0x000000, 1);
        root->graphics()->drawRect(0, 0, 480, 432);
        root->graphics()->endFill();
        stage->addChild(root);
        host = std::make_shared<StageInputHost>(stage, root, [this] { return ms; });
        host->listeners.whenAnyKeyPressedListeners = std::make_shared<runtime::List>();
        host->listeners.whenAnyKeyPressedListeners->push_back(runtime::makeFunction([this](const runtime::List& a) {
            auto k = a.at(0).objectAs<platform::KeyboardEvent>();
            anyDown.push_back(k ? k->keyCode : -1);
        }));
        host->listeners.whenSwipedListeners = std::make_shared<runtime::List>();
        host->listeners.whenSwipedListeners->push_back(
            runtime::makeFunction([this](const runtime::List&) { ++swipes; }));
        clearGestureClass();
        utils::motion::TweenManager::resetStatics();
        Input::resetStatics();
        Input::setHost(host);
        Input::enable();
        Input::define("left", {37});
    }
    // Input has to let go of the host here, because the host's clock and listeners capture this
    // fixture.
    ~StageInput() override {
        Input::resetStatics();
        Input::setHost(nullptr);
        utils::motion::TweenManager::resetStatics();
    }
    void key(int code, bool down) {
        platform::KeyInput k;
        k.keyCode = code;
        k.down = down;
        stage->dispatchInput(k);
    }
    void button(bool down, double x, double y) {
        stage->dispatchInput(platform::MouseButtonInput{down, platform::MouseButton::Left, x, y, 1});
    }
    void move(double x, double y) { stage->dispatchInput(platform::MouseMoveInput{x, y}); }
};

TEST_F(StageInput, StageEventsDriveControlsAndTheMouse) {
    key(37, true);
    EXPECT_TRUE(Input::check("left"));
    EXPECT_TRUE(Input::pressed("left"));
    EXPECT_EQ(anyDown, std::vector<int>{37}) << "the any-key listeners get the stage's keyboard event";
    key(7001, true);
    EXPECT_EQ(anyDown, std::vector<int>{37}) << "codes above 7000 go nowhere";
    key(37, false);
    EXPECT_FALSE(Input::check("left"));
    button(true, 200, 100);
    EXPECT_TRUE(Input::mouseDown && Input::mousePressed);
    host->offsetX = 40;
    host->scaleX = 2;
    // The update works the position out with the new offset and scale: x is (200 - 40) / 2 = 80,
    // while y keeps its 100.
    Input::update();
    EXPECT_DOUBLE_EQ(Input::mouseX, 80);
    EXPECT_DOUBLE_EQ(Input::mouseY, 100);
    button(false, 200, 100);
    EXPECT_TRUE(Input::mouseReleased);
    stage->dispatchInput(platform::MouseButtonInput{true, platform::MouseButton::Right, 1, 1, 1});
    EXPECT_TRUE(Input::rightMouseDown);
    stage->dispatchInput(platform::MouseWheelInput{1, 1, -3});
    EXPECT_EQ(Input::mouseWheelDelta, -3);
}

TEST_F(StageInput, ListenersInstalledAgainAfterAResetDoNotDouble) {
    for (int reload = 0; reload < 3; ++reload) {
        Input::resetStatics();
        key(37, true);  // nobody listens between the reset and the next enable
        key(37, false);
        Input::enable();
        Input::define("left", {37});
        // Empties the record of the round before, so a size of 1 means that this one press was
        // reported once.
        anyDown.clear();
        key(37, true);
        EXPECT_EQ(anyDown.size(), 1u) << "reload " << reload;
        key(37, false);
    }
}

TEST_F(StageInput, ASwipeOnTheRootBecomesASwipedFlag) {
    for (int reload = 0; reload < 2; ++reload) {  // one recogniser on the root, however often enabled
        Input::resetStatics();
        Input::enable();
    }
    int rootSwipes = 0;
    root->addEventListener(TakGestureEvent::GESTURE_SWIPE, [&](platform::Event& e) {
        ++rootSwipes;
        EXPECT_NE(dynamic_cast<TakGestureEvent*>(&e), nullptr);
    });
    button(true, 100, 200);
    // Four moves of 30 pixels, 16 ms apart, take the pointer from 100 to 220. Time has to pass
    // between them, since a swipe is judged by its speed.
    for (int i = 1; i <= 4; ++i) {
        ms += 16;
        move(100 + 30 * i, 200);
    }
    ms += 8;
    button(false, 220, 200);
    EXPECT_EQ(rootSwipes, 1) << "dispatched on the root through the display list";
    // The flag lasts for one update: it is up after this call and down after the next.
    Input::update();
    EXPECT_TRUE(Input::swipedRight);
    EXPECT_EQ(swipes, 1);
    Input::update();
    EXPECT_FALSE(Input::swipedRight);
}

}  // namespace
}  // namespace stage_input_host_test
