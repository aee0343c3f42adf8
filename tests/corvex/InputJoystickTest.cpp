/*
 * Feeds joystick, keyboard, touch, swipe and configuration input straight into the static Input
 * class and checks two results: the calls recorded by a fake host and the state of the named
 * controls. The fixture connects one pad and defines three controls, so a test begins with a
 * mapping or a raw event and then reads both sides. Input keeps its state in statics, so the order
 * of calls within a test matters: many expectations depend on what the previous call left held,
 * mapped or saved. The host log is emptied by reading it, so an expectation covers just the calls
 * made since the last read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "corvex/InputFakes.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace input_joystick_test {
namespace {

using namespace input_fakes;
using runtime::Dynamic;

platform::JoystickPtr pad(int id, const std::string& name, int axes) {
    return std::make_shared<platform::Joystick>(id, name, axes, 8, 1);
}

// A null list and an empty one both come out as an empty vector, so a test that must tell them
// apart has to look at the list itself.
std::vector<int> keyCodes(const runtime::ListPtr& keys) {
    std::vector<int> out;
    if (keys)
        for (const Dynamic& k : *keys) out.push_back(k.toInt());
    return out;
}

// Builds a swipe whose velocity travels as a point in the event's extra value; the other
// coordinates stay 0 because the swipe tests depend on the velocity alone.
TakGestureEventPtr swipe(double vx, double vy) {
    return std::make_shared<TakGestureEvent>(TakGestureEvent::GESTURE_SWIPE, true, false, 0, 0, 0, 0, 0, nullptr,
                                             Dynamic(std::make_shared<platform::Point>(vx, vy)));
}

class Gamepad : public ::testing::Test, public InputFixture {
protected:
    platform::JoystickPtr pad0 = pad(0, "pad", 4);
    // The pad is connected before the controls exist, and the final take() throws away whatever
    // set-up recorded, so the first expectation of a test sees its own calls only. "left" starts
    // with key 37, while "right" and "fire" have no keys and can be pressed only through a
    // mapping.
    Gamepad() {
        Input::onJoystickConnected(pad0);
        Input::define("left", {37});
        Input::define("right", {});
        Input::define("fire", {});
        host->take();
    }
    // Joins the pressed flag and the pressure in one text so that a single comparison checks both.
    // std::to_string writes six decimals, hence "down(0.500000)" for a pressure of 0.5.
    std::string state(const std::string& name) {
        return std::string(Input::check(name) ? "down" : "up") + "(" + std::to_string(Input::getButtonPressure(name)) + ")";
    }
};

// The steps build on each other and cannot be reordered. Going from -0.9 to 0.7 skips the centre,
// so one event must release the negative direction before it presses the positive one; going from
// -0.5 to -0.9 stays in one direction, so the host hears nothing and just the pressure changes.
TEST_F(Gamepad, AxisThroughTheDeadZone) {
    Input::mapJoystickButton("0, -axis 0", "left");
    Input::mapJoystickButton("0, +axis 0", "right");
    struct Step {
        double value;
        std::vector<std::string> calls;
        const char* left;
        const char* right;
    };
    const Step steps[] = {
        {0.12, {}, "up(0.000000)", "up(0.000000)"},     // equal to the dead zone: centred
        {-0.12, {}, "up(0.000000)", "up(0.000000)"},
        {-0.5, {"padDown 0, -axis 0"}, "down(0.500000)", "up(0.000000)"},
        {-0.9, {}, "down(0.900000)", "up(0.000000)"},   // further: only the pressure
        {0.7, {"padUp 0, -axis 0", "padDown 0, +axis 0"}, "up(0.000000)", "down(0.700000)"},
        {0.0, {"padUp 0, +axis 0"}, "up(0.000000)", "up(0.000000)"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        Input::onJoyAxisMove(pad0, 0, s.value);
        EXPECT_EQ(host->take(), s.calls);
        EXPECT_EQ(state("left"), s.left);
        EXPECT_EQ(state("right"), s.right);
        Input::update();
    }
    // Neither a value that is not a number nor a negative axis index may disturb the centred state
    // left by the last step.
    Input::onJoyAxisMove(pad0, 0, std::nan(""));
    Input::onJoyAxisMove(pad0, -1, 1.0);
    EXPECT_EQ(state("right"), "up(0.000000)");
}

// The hat index does not select a separate state: the move of hat 1 releases what hat 0 had
// pressed. The four flags read left, right, up, down, and the horizontal change is reported before
// the vertical one. The pad ends with the pair 1, 0: right on the horizontal, centred on the
// vertical.
TEST_F(Gamepad, HatsShareOneStateAndDiagonalsPressBoth) {
    Input::mapJoystickButton("0, up hat", "fire");
    Input::onJoyHatMove(pad0, 0, {true, false, true, false});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padDown 0, left hat", "padDown 0, up hat"}));
    EXPECT_TRUE(Input::check("fire"));
    Input::onJoyHatMove(pad0, 1, {false, true, false, false});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padUp 0, left hat", "padDown 0, right hat", "padUp 0, up hat"}));
    EXPECT_FALSE(Input::check("fire"));
    EXPECT_EQ(Input::_joyHatState[0], (std::vector<int>{1, 0}));
}

TEST_F(Gamepad, ButtonsWithAndWithoutControls) {
    Input::onJoyButtonDown(pad0, 5);
    EXPECT_EQ(host->take(), std::vector<std::string>{"padDown 0, 5"});
    Input::mapJoystickButton("0, 5", "fire");
    EXPECT_TRUE(Input::check("fire")) << "a held input presses the control it is mapped to at once";
    // An input feeds one control at a time. Mapping the held button again moves the press from
    // "fire" to "right" and removes the button from the list of "fire", so the later release has
    // one control to let go.
    Input::mapJoystickButton("0, 5", "right");
    EXPECT_FALSE(Input::check("fire"));
    EXPECT_TRUE(Input::check("right"));
    EXPECT_TRUE(Input::_controlMap["fire"]->buttons.empty());
    Input::onJoyButtonUp(pad0, 5);
    EXPECT_FALSE(Input::check("right"));
    // Out-of-range button indices, negative or huge, are dropped before they reach the host; the
    // log holds just the release of button 5 made earlier.
    Input::onJoyButtonDown(pad0, -1);
    Input::onJoyButtonDown(pad0, 1 << 30);
    EXPECT_TRUE(host->take() == (std::vector<std::string>{"padUp 0, 5"}));
}

// Two sources drive one control here. Centring the axis releases "left" although key 37 is still
// down, because that path does not look at the other sources. Removing the mapping does look, and
// so presses the control again.
TEST_F(Gamepad, KeyAndAxisOnOneControl) {
    Input::mapJoystickButton("0, -axis 1", "left");
    Input::onKeyDown(key(37));
    Input::onJoyAxisMove(pad0, 1, -0.8);
    EXPECT_EQ(state("left"), "down(0.800000)");
    Input::onJoyAxisMove(pad0, 1, 0.0);
    EXPECT_FALSE(Input::check("left")) << "a joystick release releases directly";
    Input::unmapJoystickFromControl("left");
    EXPECT_TRUE(Input::check("left")) << "a recomputation finds the key still held";
    EXPECT_TRUE(Input::_joyControlMap.empty());
}

TEST_F(Gamepad, SaveClearAndLoadRestoreTheMapping) {
    Input::mapJoystickButton("0, 1", "fire");
    Input::mapJoystickButton("0, +axis 0", "right");
    Input::setJoySensitivity(0.3);
    Input::saveJoystickConfig("p1");
    auto& saves = platform::SharedObjectStore::get();
    // The file is looked for only after the store has settled. The entry name is the configuration
    // name with "_jc-" in front, and the mapping is stored as text, identifier to control name.
    saves.settle();
    EXPECT_TRUE(std::filesystem::exists(saves.fileFor("_jc-p1")));
    auto saved = saves.getLocal("_jc-p1")->data();
    EXPECT_EQ(saved->at("_joyControlMap").textMap()->at("0, 1").toText(), "fire");
    Input::clearJoystickConfig();
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);
    saves.setDirectory(store.dir);  // forget what is open: read back from the file
    Input::loadJoystickConfig("p1");
    EXPECT_EQ(Input::_joyControlMap.at("0, 1")->name, "fire");
    EXPECT_EQ(Input::_joyControlMap.at("0, +axis 0")->name, "right");
    EXPECT_EQ(Input::_controlMap["fire"]->buttons.front(), JoystickButton::fromID("0, 1"));
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.3);

    // Loading a name with nothing stored does not keep the current mapping: it ends in the same
    // state as a clear, with no mappings and a sensitivity of 0.12.
    Input::loadJoystickConfig("never-saved");
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);

    TraceCapture trace;
    // The stored mapping names "ghost", which is no defined control. That entry is traced and
    // skipped while its neighbour for "fire" still loads, which leaves one mapping.
    auto map = std::make_shared<runtime::TextMap>();
    (*map)["0, 2"] = Dynamic("ghost");
    (*map)["0, 3"] = Dynamic("fire");
    (*saves.getLocal("_jc-odd")->data())["_joyControlMap"] = Dynamic(map);
    Input::loadJoystickConfig("odd");
    EXPECT_EQ(Input::_joyControlMap.size(), 1u);
    EXPECT_TRUE(trace.contains("ghost"));
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.0) << "a stored entry without a sensitivity gives 0";
    // Values of the wrong type count as no configuration. The sensitivity returns to 0.12, unlike
    // the previous entry, whose valid mapping without a sensitivity gave 0.
    auto bad = saves.getLocal("_jc-bad")->data();
    (*bad)["_joyControlMap"] = Dynamic(5);
    (*bad)["_joySensitivity"] = Dynamic("high");
    Input::loadJoystickConfig("bad");
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);
}

// Connecting id 0 again with two axes replaces the old state, so the 0.9 held on axis 2 is gone
// and two centred axes remain. After a reset the pads come back through enable(), which reads the
// host's list of known devices.
TEST_F(Gamepad, ReconnectionStartsFreshAndResetForgetsEverything) {
    TraceCapture trace;
    Input::onJoyAxisMove(pad0, 2, 0.9);
    Input::onJoystickConnected(pad(0, "pad", 2));
    EXPECT_EQ(Input::_joyAxisState[0], (std::vector<int>{0, 0}));
    EXPECT_TRUE(trace.contains("Connected Joystick: pad"));
    host->known = {pad(3, "other", 1)};
    Input::resetStatics();
    EXPECT_TRUE(Input::_joyAxisState.empty());
    Input::enable();
    EXPECT_EQ(Input::_joyAxisState.count(3), 1u) << "enable connects the devices already listed";
}

// Key "A" stands under both "left" and "right". Both controls list code 65, but a code leads to
// one control, and here "right" gets it. Of the three "jump" entries two codes remain, 32 and 0,
// and a number where a list belongs gives an empty list rather than a null one.
TEST_F(Gamepad, LoadInputConfigBuildsControlsFromTheConfiguration) {
    TraceCapture trace;
    Config::loadFromString(R"({"keys":{"left":["LEFT","A"],"right":["RIGHT","A"],"jump":["SPACE", 7, "SPCE"],"odd":5}})",
                           false);
    Input::loadInputConfig();
    EXPECT_EQ(keyCodes(Input::getKeys("left")), (std::vector<int>{37, 65}));
    EXPECT_EQ(keyCodes(Input::getKeys("right")), (std::vector<int>{39, 65}));
    EXPECT_EQ(Input::_keyControlMap.at(65)->name, "right");
    EXPECT_EQ(keyCodes(Input::getKeys("jump")), (std::vector<int>{32, 0}));
    EXPECT_TRUE(Input::getKeys("odd")->empty());
    EXPECT_TRUE(trace.contains("SPCE"));
    // Holding the old control keeps it alive during the second run, so its address cannot be
    // reused and the pointer comparison proves that a new object was made.
    auto first = Input::_controlMap.at("left");
    Input::loadInputConfig();
    EXPECT_NE(Input::_controlMap.at("left"), first) << "a second run replaces the controls";
    Input::onKeyDown(key(37));
    EXPECT_TRUE(Input::check("left"));
}

TEST_F(Gamepad, TouchesAndSwipes) {
    auto t = touchEvent("touchBegin", 4, 10, 10);
    Input::onTouchBegin(t);
    Input::onTouchMove(t);
    EXPECT_EQ(Input::numTouches, 1);
    EXPECT_EQ(Input::multiTouchPoints->at("4"), t);
    Input::onTouchEnd(t);
    // A second end for the same touch is still passed to the host, but the count stays at 0
    // instead of going negative.
    Input::onTouchEnd(t);
    EXPECT_EQ(Input::numTouches, 0);
    EXPECT_EQ(host->take(), (std::vector<std::string>{"mtStart 4", "mtDrag 4", "mtEnd 4", "mtEnd 4"}));

    Input::enable();
    struct Case {
        platform::Point v;
        bool left, right, up, down;
    };
    // The horizontal wins only when it is strictly larger: -5, 1 is left, while 3, -3 is a tie and
    // goes to the vertical. A negative or zero vertical speed means up, so 0, 0 also reads as up.
    const Case cases[] = {
        {{-5, 1}, true, false, false, false}, {{5, -1}, false, true, false, false},
        {{3, -3}, false, false, true, false}, {{3, 3}, false, false, false, true},
        {{0, 0}, false, false, true, false},
    };
    for (const auto& c : cases) {
        Input::onSwipe(swipe(c.v.x, c.v.y));
        Input::update();
        EXPECT_EQ(Input::swipedLeft, c.left);
        EXPECT_EQ(Input::swipedRight, c.right);
        EXPECT_EQ(Input::swipedUp, c.up);
        EXPECT_EQ(Input::swipedDown, c.down);
        EXPECT_EQ(host->take(), std::vector<std::string>{"swiped"});
        // A swipe flag lasts from one update to the next; the second update without a new swipe
        // clears it.
        Input::update();
        EXPECT_FALSE(Input::swipedLeft || Input::swipedRight || Input::swipedUp || Input::swipedDown);
    }
    // Two swipes before one update do not add up: the later one replaces the earlier.
    Input::onSwipe(swipe(-1, 0));
    Input::onSwipe(swipe(1, 0));
    Input::update();
    EXPECT_TRUE(Input::swipedRight && !Input::swipedLeft);
    Input::onSwipe(nullptr);
    Input::onSwipe(std::make_shared<TakGestureEvent>(TakGestureEvent::GESTURE_SWIPE, true, false, 0, 0, 0, 0, 0,
                                                     nullptr, Dynamic(3.0)));
    EXPECT_EQ(Input::_swipeDirection, -1) << "a swipe without a velocity point is no swipe";
}

// Drives the same handlers through the class registry, where arguments arrive as dynamic values.
// The hat value 4 | 8 = 12 means down and left together, which is stored as -1, 1 and reported
// horizontal first. The ball handler can be called but leaves no trace in the host log.
TEST_F(Gamepad, HandlersAnswerByName) {
    const runtime::ClassInfo* input = runtime::classes::find("com.corvex.Input");
    ASSERT_NE(input, nullptr);
    auto call = [&](const char* name, runtime::List args) { return input->getStaticByName(name).second.call(args); };
    call("mapJoystickButton", {Dynamic("0, down hat"), Dynamic("fire")});
    // A hat position by name: up 1, right 2, down 4, left 8.
    call("onJoyHatMove", {Dynamic(pad0), Dynamic(0), Dynamic(4 | 8)});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padDown 0, left hat", "padDown 0, down hat"}));
    EXPECT_TRUE(Input::check("fire"));
    call("onJoyButtonDown", {Dynamic(pad0), Dynamic(2)});
    call("onJoyBallMove", {Dynamic(pad0), Dynamic(0), Dynamic(1.0), Dynamic(1.0)});
    EXPECT_EQ(host->take(), std::vector<std::string>{"padDown 0, 2"});
    Dynamic hats = input->getStaticByName("_joyHatState").second;
    ASSERT_TRUE(hats.isIntMap());
    EXPECT_EQ(hats.intMap()->at(0).toText(), "[-1,1]");
    EXPECT_TRUE(input->getStaticByName("_joyButtonState").second.intMap()->at(0).list()->at(2).toBool());
    call("onJoyAxisMove", {Dynamic(), Dynamic(0), Dynamic(1.0)});  // no joystick: nothing
    EXPECT_TRUE(host->take().empty());
}

}  // namespace
}  // namespace input_joystick_test
