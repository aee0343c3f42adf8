/*
 * Checks how joystick, configuration and touch input become named controls and flags on the static
 * Input class. Device events go in through the onJoy functions, the engine calls they cause are
 * read from the fake host with take(), and controls are asked for state and pressure. A text such
 * as 0, -axis 1, made of device id and part, names an input and is its key in the mapping, both in
 * memory and when saved. Two later tests work without the fixture, on the file store and on a
 * joystick link, so they reset Input themselves.
 */
#include <gtest/gtest.h>

#include "input_fakes.h"

namespace input_test {
namespace {

class Gamepad : public ::testing::Test, public InputFixture {
protected:
    // The device has id 0 and four axes. Only left has a key, so right and fire start with nothing
    // that could press them, and take() discards whatever the setup logged.
    Gamepad() {
        Input::onJoystickConnected({0, "pad", 4});
        Input::define("left", {37});
        Input::define("right", {});
        Input::define("fire", {});
        host->take();
    }
    std::string state(const std::string& name) {
        return std::string(Input::check(name) ? "down" : "up") + "(" + std::to_string(Input::getButtonPressure(name)) + ")";
    }
};

TEST_F(Gamepad, AxisThroughTheDeadZone) {
    Input::mapJoystickButton("0, -axis 0", "left");
    Input::mapJoystickButton("0, +axis 0", "right");
    struct Step {
        double value;
        std::vector<std::string> calls;
        const char* left;
        const char* right;
    };
    // The steps build on each other, as each starts from the position the one before left. From
    // -0.9 to 0.7 the axis crosses the centre in one move, so the negative side is released before
    // the positive side is pressed.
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
        Input::onJoyAxisMove(0, 0, s.value);
        EXPECT_EQ(host->take(), s.calls);
        EXPECT_EQ(state("left"), s.left);
        EXPECT_EQ(state("right"), s.right);
        Input::update();
    }
    // A value that is not a number and a negative axis index change nothing, so right stays up
    // although the second call carries full deflection.
    Input::onJoyAxisMove(0, 0, std::nan(""));
    Input::onJoyAxisMove(0, -1, 1.0);
    EXPECT_EQ(state("right"), "up(0.000000)");
}

TEST_F(Gamepad, HatsShareOneStateAndDiagonalsPressBoth) {
    Input::mapJoystickButton("0, up hat", "fire");
    Input::onJoyHatMove(0, 0, {true, false, true, false});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padDown 0, left hat", "padDown 0, up hat"}));
    EXPECT_TRUE(Input::check("fire"));
    // Hat 1 reports right alone, yet left and up from hat 0 are released, because the device has
    // one pair of hat values whatever the index. The pair ends as 1 for right and 0 for centred.
    Input::onJoyHatMove(0, 1, {false, true, false, false});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padUp 0, left hat", "padDown 0, right hat", "padUp 0, up hat"}));
    EXPECT_FALSE(Input::check("fire"));
    EXPECT_EQ(Input::_joyHatState[0], (std::vector<int>{1, 0}));
}

TEST_F(Gamepad, ButtonsWithAndWithoutControls) {
    Input::onJoyButtonDown(0, 5);
    EXPECT_EQ(host->take(), std::vector<std::string>{"padDown 0, 5"});
    Input::mapJoystickButton("0, 5", "fire");
    EXPECT_TRUE(Input::check("fire")) << "a held input presses the control it is mapped to at once";
    // An input drives one control at a time. Mapping it to right takes it from fire, which is
    // released and loses the button from its list, while right goes down because the button is
    // still held.
    Input::mapJoystickButton("0, 5", "right");
    EXPECT_FALSE(Input::check("fire"));
    EXPECT_TRUE(Input::check("right"));
    EXPECT_TRUE(Input::_controlMap["fire"]->buttons.empty());
    Input::onJoyButtonUp(0, 5);
    EXPECT_FALSE(Input::check("right"));
    Input::onJoyButtonDown(0, -1);
    Input::onJoyButtonDown(0, 1 << 30);
    EXPECT_TRUE(host->take() == (std::vector<std::string>{"padUp 0, 5"}));
}

TEST_F(Gamepad, KeyAndAxisOnOneControl) {
    Input::mapJoystickButton("0, -axis 1", "left");
    Input::onKeyDown(key(37));
    Input::onJoyAxisMove(0, 1, -0.8);
    EXPECT_EQ(state("left"), "down(0.800000)");
    Input::onJoyAxisMove(0, 1, 0.0);
    EXPECT_FALSE(Input::check("left")) << "a joystick release releases directly";
    // Unmapping works the state out again from what is still held. Key 37 was never released, so
    // left is down once more.
    Input::unmapJoystickFromControl("left");
    EXPECT_TRUE(Input::check("left")) << "a recomputation finds the key still held";
    EXPECT_TRUE(Input::_joyControlMap.empty());
}

TEST_F(Gamepad, SaveClearAndLoadRestoreTheMapping) {
    Input::mapJoystickButton("0, 1", "fire");
    Input::mapJoystickButton("0, +axis 0", "right");
    Input::setJoySensitivity(0.3);
    Input::saveJoystickConfig("p1");
    ASSERT_EQ(host->store.count("_jc-p1"), 1u);
    EXPECT_EQ(host->store["_jc-p1"]["_joyControlMap"]["0, 1"], "fire");
    // Clearing empties the mapping and restores the dead zone of 0.12, so what the next load shows
    // comes from the store. The controls stay, and loading needs them because it looks them up by
    // name.
    Input::clearJoystickConfig();
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);
    Input::loadJoystickConfig("p1");
    EXPECT_EQ(Input::_joyControlMap.at("0, 1")->name, "fire");
    EXPECT_EQ(Input::_joyControlMap.at("0, +axis 0")->name, "right");
    EXPECT_EQ(Input::_controlMap["fire"]->buttons.front(), JoystickButton::fromID("0, 1"));
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.3);

    Input::loadJoystickConfig("never-saved");
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);

    TraceCapture trace;
    // No control is called ghost, so its entry is traced and skipped while the one for fire is
    // kept.
    host->store["_jc-odd"] = {{"_joyControlMap", {{"0, 2", "ghost"}, {"0, 3", "fire"}}}};
    Input::loadJoystickConfig("odd");
    EXPECT_EQ(Input::_joyControlMap.size(), 1u);
    EXPECT_TRUE(trace.contains("ghost"));
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.0) << "a stored entry without a sensitivity gives 0";
    // With both fields of the wrong type the load ends in the defaults, 0.12 included, unlike the
    // absent sensitivity above.
    host->store["_jc-bad"] = {{"_joyControlMap", 5}, {"_joySensitivity", "high"}};
    Input::loadJoystickConfig("bad");
    EXPECT_TRUE(Input::_joyControlMap.empty());
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.12);
}

TEST_F(Gamepad, ReconnectionStartsFreshAndResetForgetsEverything) {
    TraceCapture trace;
    Input::onJoyAxisMove(0, 2, 0.9);
    Input::onJoystickConnected({0, "pad", 2});
    EXPECT_EQ(Input::_joyAxisState[0], (std::vector<int>{0, 0}));
    EXPECT_TRUE(trace.contains("Connected Joystick: pad"));
    Input::onJoystickDisconnected({0, "pad", 2});
    EXPECT_TRUE(trace.contains("Disconnected Joystick: pad"));
    // Disconnecting leaves the axis state in place. A new connection replaces it, and a reset
    // clears it.
    EXPECT_EQ(Input::_joyAxisState.count(0), 1u);
    host->known = {{3, "other", 1}};
    Input::resetStatics();
    EXPECT_TRUE(Input::_joyAxisState.empty());
    Input::enable();
    EXPECT_EQ(Input::_joyAxisState.count(3), 1u) << "enable connects the devices already listed";
}

TEST_F(Gamepad, LoadInputConfigBuildsControlsFromTheConfiguration) {
    TraceCapture trace;
    Config::loadFromString(R"({"keys":{"left":["LEFT","A"],"right":["RIGHT","A"],"jump":["SPACE", 7, "SPCE"],"odd":5}})",
                           false);
    Input::loadInputConfig();
    EXPECT_EQ(*Input::getKeys("left"), (std::vector<int>{37, 65}));
    EXPECT_EQ(*Input::getKeys("right"), (std::vector<int>{39, 65}));
    // Both controls keep 65 in their key lists, but a key code leads to one control, here the one
    // defined last.
    EXPECT_EQ(Input::_keyControlMap.at(65)->name, "right");
    // Three entries become two codes, 32 for SPACE and a single 0, and the unknown name turns up
    // in the trace.
    EXPECT_EQ(*Input::getKeys("jump"), (std::vector<int>{32, 0}));
    EXPECT_TRUE(Input::getKeys("odd")->empty());
    EXPECT_TRUE(trace.contains("SPCE"));
    auto first = Input::_controlMap.at("left");
    Input::loadInputConfig();
    EXPECT_NE(Input::_controlMap.at("left"), first) << "a second run replaces the controls";
    Input::onKeyDown(key(37));
    EXPECT_TRUE(Input::check("left"));
}

TEST_F(Gamepad, TouchesAndSwipes) {
    PointerEvent t;
    t.touchPointID = 4;
    Input::onTouchBegin(t);
    Input::onTouchMove(t);
    EXPECT_EQ(Input::numTouches, 1);
    EXPECT_EQ(Input::multiTouchPoints->count("4"), 1u);
    Input::onTouchEnd(t);
    // A second end for the same touch leaves the count at 0 instead of taking it below, though the
    // listeners are called both times.
    Input::onTouchEnd(t);
    EXPECT_EQ(Input::numTouches, 0);
    EXPECT_EQ(host->take(), (std::vector<std::string>{"mtStart 4", "mtEnd 4", "mtEnd 4"}));

    Input::enable();
    struct Case {
        GesturePoint v;
        bool left, right, up, down;
    };
    // The larger part of the vector decides the direction, and y grows downwards. Equal parts
    // count as vertical, so 3, -3 is up, and a vector of zero length also ends as up.
    const Case cases[] = {
        {{-5, 1}, true, false, false, false}, {{5, -1}, false, true, false, false},
        {{3, -3}, false, false, true, false}, {{3, 3}, false, false, false, true},
        {{0, 0}, false, false, true, false},
    };
    for (const auto& c : cases) {
        TakGestureEvent e(TakGestureEvent::GESTURE_SWIPE);
        e.extra = c.v;
        Input::onSwipe(e);
        Input::update();
        EXPECT_EQ(Input::swipedLeft, c.left);
        EXPECT_EQ(Input::swipedRight, c.right);
        EXPECT_EQ(Input::swipedUp, c.up);
        EXPECT_EQ(Input::swipedDown, c.down);
        EXPECT_EQ(host->take(), std::vector<std::string>{"swiped"});
        Input::update();
        EXPECT_FALSE(Input::swipedLeft || Input::swipedRight || Input::swipedUp || Input::swipedDown);
    }
    TakGestureEvent a(TakGestureEvent::GESTURE_SWIPE), b(TakGestureEvent::GESTURE_SWIPE);
    a.extra = GesturePoint{-1, 0};
    b.extra = GesturePoint{1, 0};
    // Two swipes before one update do not add up: the later one replaces the first.
    Input::onSwipe(a);
    Input::onSwipe(b);
    Input::update();
    EXPECT_TRUE(Input::swipedRight && !Input::swipedLeft);
}

}  // namespace
}  // namespace input_test

#include <filesystem>
#include <unistd.h>

#include "platform/storage/SharedObject.h"

namespace input_test {
namespace {

TEST(InputGamepadStore, JoystickMapsPersistInTheSharedObjectStore) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("input_store_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto& store = platform::SharedObjectStore::get();
    fs::path before = store.directory();
    store.setDirectory(dir);
    TraceCapture quiet;
    Input::resetStatics();
    // The base InputHost saves through the shared object store, so this test reaches a real file
    // where the fixture's fake would keep the map in memory.
    Input::setHost(std::make_shared<InputHost>());
    Input::define("fire", {});
    Input::mapJoystickButton("1, +axis 2", "fire");
    Input::setJoySensitivity(0.25);
    Input::saveJoystickConfig("pad one");
    EXPECT_TRUE(fs::exists(store.fileFor("_jc-pad one")));

    store.setDirectory(dir);  // forget what is open: read back from the file
    Input::clearJoystickConfig();
    Input::loadJoystickConfig("pad one");
    ASSERT_EQ(Input::_joyControlMap.count("1, +axis 2"), 1u);
    EXPECT_EQ(Input::_joyControlMap["1, +axis 2"]->name, "fire");
    EXPECT_DOUBLE_EQ(Input::_joySensitivity, 0.25);

    Input::resetStatics();
    Input::setHost(nullptr);
    // The store is shared by the whole process, so it gets its former directory back before the
    // temporary one is deleted.
    store.setDirectory(before);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace input_test

#include "com/corvex/JoystickLink.h"

namespace input_test {
namespace {

/// Shaped like the platform's joystick service.
struct PadHat {
    bool left = false, right = false, up = false, down = false;
};

// The lists hold the callbacks a JoystickLink adds. fire() calls every entry, so a callback added
// twice would be heard twice.
struct FakePad {
    int id_ = 0;
    int id() const { return id_; }
    std::string name() const { return "pad" + std::to_string(id_); }
    int numAxes() const { return 2; }
    std::vector<std::function<void(int, double)>> onAxisMove;
    std::vector<std::function<void(int)>> onButtonDown, onButtonUp;
    std::vector<std::function<void(int, PadHat)>> onHatMove;
    std::vector<std::function<void(int, double, double)>> onTrackballMove;
    std::vector<std::function<void()>> onDisconnect;
    template <class L, class... A>
    static void fire(L& list, A... a) {
        for (auto& f : list) f(a...);
    }
};

struct FakePads {
    std::vector<std::shared_ptr<FakePad>> list;
    std::vector<std::function<void(const std::shared_ptr<FakePad>&)>> onConnect;
    std::vector<std::shared_ptr<FakePad>> devices() const { return list; }
    std::shared_ptr<FakePad> connect(int id) {
        auto p = std::make_shared<FakePad>();
        p->id_ = id;
        list.push_back(p);
        for (auto& f : onConnect) f(p);
        return p;
    }
};

// Gives Input the device list of the link instead of a fixed one. The link must be set before
// Input::enable(), which asks for that list.
class LinkedHost : public FakeInputHost {
public:
    JoystickLink<FakePads>* link = nullptr;
    std::vector<JoystickInfo> joysticks() const override { return link->joysticks(); }
};

TEST(InputGamepadLink, DeviceEventsReachInputOnceAcrossReloads) {
    TraceCapture quiet;
    FakePads pads;
    // This device is there before the link exists, so the link must find it through devices(). The
    // later one arrives through onConnect.
    auto early = pads.connect(0);
    JoystickLink<FakePads> link(pads);
    auto host = std::make_shared<LinkedHost>();
    host->link = &link;
    Input::resetStatics();
    Input::setHost(host);
    for (int reload = 0; reload < 3; ++reload) {
        Input::resetStatics();
        Input::enable();
        Input::define("fire", {});
        Input::mapJoystickButton("0, 1", "fire");
        host->take();
        // No release is sent between rounds. The press counts anew because the reset forgets that
        // the button was held, and the single log entry shows that enabling again added no second
        // callback.
        FakePad::fire(early->onButtonDown, 1);
        EXPECT_EQ(host->take(), std::vector<std::string>{"padDown 0, 1"}) << "reload " << reload;
        EXPECT_TRUE(Input::check("fire"));
    }
    auto late = pads.connect(4);
    EXPECT_EQ(Input::_joyAxisState[4].size(), 2u);
    FakePad::fire(late->onAxisMove, 1, -0.9);
    FakePad::fire(late->onHatMove, 0, PadHat{false, false, false, true});
    EXPECT_EQ(host->take(), (std::vector<std::string>{"padDown 4, -axis 1", "padDown 4, down hat"}));
    EXPECT_EQ(late->onAxisMove.size(), 1u);
    Input::resetStatics();
    Input::setHost(nullptr);
}

}  // namespace
}  // namespace input_test
